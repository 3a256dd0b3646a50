#pragma once

#include <string>

#include "Framework/GUI_Manager/GuiItem.h"

namespace Framework {

class Sprite;

// A base for items that draw a window frame stretched from nine tiles of an IMGZ sprite. The tiles
// are numbered from firstTile: +0 to +3 the corners (top-left, top-right, bottom-left, bottom-right),
// +4 to +7 the edges (top, bottom, left, right), +8 the centre. Edge tiles are one unit long in the
// direction they are stretched, so that the stretch is the drawn length.
class GuiWindow : public GuiItem {
public:
    // The sprite is the IMGZ bank's entry of that name.
    GuiWindow(std::string const& spriteName, int firstTile);

    // The frame on the rectangle, its values truncated to whole units: the corners with their pivots
    // on the rectangle's corners, the edges between them, the centre over the whole rectangle.
    void drawWindow(RenderManager& renderer, Rect const& r);

    Sprite* sprite;  // shared
    int firstTile;
};

// A tile with its own pivot on the point, unscaled.
void drawCorner(RenderManager& renderer, Sprite* sprite, int tile, _TPoint<float> p);
void drawCorner(RenderManager& renderer, Sprite* sprite, int tile, float x, float y);
// A tile with its own pivot on the point, stretched by the two factors.
void drawBorder(RenderManager& renderer, Sprite* sprite, int tile, _TPoint<float> p, float scaleX, float scaleY);
void drawBorder(RenderManager& renderer, Sprite* sprite, int tile, float x, float y, float scaleX, float scaleY);

}  // namespace Framework
