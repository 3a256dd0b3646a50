/*
 * Small helpers that build menu sprites: art becomes a tile in a SpriteBuilder, and the returned
 * tile number goes into keyframes of a numbered animation. The check functions look at finished
 * animations and report to the AssetFolder instead of stopping the run.
 */
#include "Widgets.h"

#include <cmath>

namespace AssetGen {

int plateTile(SpriteBuilder& s, float w, float h, const std::string& words, const Look& look, float textSize) {
    // Units become whole pixels here: a width of 100 units is painted 200 pixels wide. The text
    // size is scaled alike.
    return widgetTile(s, plate(int(std::lround(w * kWidgetRes)), int(std::lround(h * kWidgetRes)), words, look,
                               textSize * kWidgetRes));
}

int widgetTile(SpriteBuilder& s, Canvas art) { return s.tile(std::move(art), Origin::Centre, kWidgetRes); }

void still(SpriteBuilder& s, int number, int tile, float x, float y) {
    s.anim(number).layer("Look", {show(tile, x, y)});
}

void pulse(SpriteBuilder& s, int number, int tile, float amount) {
    Anim& a = s.anim(number);
    a.looped = true;
    // The last key equals the first, so the loop closes without a jump.
    a.layer("Look", {show(tile), show(tile).at(0.4f).scale(1 + amount), show(tile).at(0.8f)});
}

void popIn(SpriteBuilder& s, int number, int tile, float seconds) {
    // With the default 0.35 s the tile overshoots to 1.1 at 0.245 s and settles at its normal size
    // at the end.
    s.anim(number).layer("Look", {show(tile).scale(0.2f).alpha(0).eased(Ease::Out),
                                  show(tile).at(seconds * 0.7f).scale(1.1f), show(tile).at(seconds)});
}

void place(Anim& layout, const std::string& name, int id, float x, float y) { layout.layer(name, {nest(id, x, y)}); }

void checkLayout(AssetFolder& folder, const std::string& name, const SpriteBuilder& s, int layout) {
    for (const std::string& p : s.checkLayout(layout)) folder.problem(name + ": " + p);
}

void expectEnds(AssetFolder& folder, const std::string& name, const SpriteBuilder& s, int number) {
    // The range test comes first, so that a missing animation is reported and not looked up.
    if (number >= s.animCount() || s.anim(number).looped || s.anim(number).duration() <= 0)
        folder.problem(name + ": animation " + std::to_string(number) + " must play once and end");
}

void expectDuration(AssetFolder& folder, const std::string& name, const SpriteBuilder& s, int number, float atLeast,
                    float atMost) {
    // A missing animation counts as -1 s, which fails for any lower limit of zero or more. Both
    // limits are inclusive.
    float d = number < s.animCount() ? s.anim(number).duration() : -1;
    if (d < atLeast || d > atMost)
        folder.problem(name + ": animation " + std::to_string(number) + " lasts " + std::to_string(d) + " s");
}

}  // namespace AssetGen
