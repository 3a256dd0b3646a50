#pragma once

#include <string>

#include "Paint.h"
#include "SpriteBuilder.h"

namespace AssetGen {

// Menu widgets are painted at two pixels per unit (see SpriteBuilder::tile) and centred on their origin.
constexpr float kWidgetRes = 2;

// A labelled plate of w x h units as a centred widget tile.
int plateTile(SpriteBuilder& s, float w, float h, const std::string& words, const Look& look, float textSize = 0);
// A tile from a canvas painted at kWidgetRes, centred.
int widgetTile(SpriteBuilder& s, Canvas art);
// Animation number showing one tile at rest.
void still(SpriteBuilder& s, int number, int tile, float x = 0, float y = 0);
// A looped gentle pulse of one tile: the look of a selected item.
void pulse(SpriteBuilder& s, int number, int tile, float amount = 0.06f);
// A tile popping in from small, ending at rest (a button's show-up look).
void popIn(SpriteBuilder& s, int number, int tile, float seconds = 0.35f);
// Adds a layout layer (prefix and title) whose first keyframe names animation id at (x, y).
void place(Anim& layout, const std::string& name, int id, float x, float y);
// Checks the layout rules of animation `layout` and reports problems to the folder.
void checkLayout(AssetFolder& folder, const std::string& name, const SpriteBuilder& s, int layout);
// Reports a problem when animation `number` loops or has not the wanted duration range.
void expectEnds(AssetFolder& folder, const std::string& name, const SpriteBuilder& s, int number);
void expectDuration(AssetFolder& folder, const std::string& name, const SpriteBuilder& s, int number, float atLeast,
                    float atMost);

}  // namespace AssetGen
