/*
 * Draws a window frame on a rectangle from nine consecutive tiles of one shared sprite. drawWindow
 * places the four corners, measures how far they reach inward, stretches each edge tile over the
 * gap left between its two corners, and adds the centre last. The free functions turn coordinates
 * into points and hand them to the renderer, corners unscaled and borders scaled.
 */
#include "Framework/GUI_Manager/GuiWindow.h"

#include <cmath>

#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/Render_Manager/Sprite.h"
#include "Framework/Resource_Manager/ResourceManager.h"

namespace Framework {

namespace {

// A tile's width and height; 0 for a tile the sprite does not have.
_TPoint<float> sizeOf(Sprite* sprite, int tile) {
    const TileIMGZ* art = sprite->getTile(tile);
    return art ? _TPoint<float>(static_cast<float>(art->w), static_cast<float>(art->h)) : _TPoint<float>();
}

// Drops the fraction toward zero: 12.7 becomes 12 and -3.5 becomes -3.
float whole(float v) { return std::trunc(v); }

}  // namespace

GuiWindow::GuiWindow(std::string const& spriteName, int firstTile)
    : GuiItem("WINDOW"),
      sprite(static_cast<Sprite*>(ResourceManager::getInstance()->getResource("SPRITE", spriteName))),
      firstTile(firstTile) {}

void GuiWindow::drawWindow(RenderManager& renderer, Rect const& r) {
    // The pivot and size lookups below dereference the sprite, so a window without one draws
    // nothing.
    if (!sprite) return;
    const float x = whole(r.x), y = whole(r.y), w = whole(r.w), h = whole(r.h);
    const int t = firstTile;
    auto pivot = [this](int tile) { return sprite->getPivot(tile); };
    drawCorner(renderer, sprite, t, x, y);
    drawCorner(renderer, sprite, t + 1, x + w, y);
    drawCorner(renderer, sprite, t + 2, x, y + h);
    drawCorner(renderer, sprite, t + 3, x + w, y + h);
    // Each edge runs between the parts of its two corners that reach into the rectangle.
    float a = whole(sizeOf(sprite, t).x - pivot(t).x), b = whole(pivot(t + 1).x);
    // With a top-left tile 16 wide and its pivot at 6, a is 10; with the top-right pivot at 9, b
    // is 9. A width of 100 then gives an edge 81 long, starting at x + 10.
    drawBorder(renderer, sprite, t + 4, x + a, y, w - a - b, 1);
    a = whole(sizeOf(sprite, t + 2).x - pivot(t + 2).x), b = whole(pivot(t + 3).x);
    drawBorder(renderer, sprite, t + 5, x + a, y + h, w - a - b, 1);
    // The side edges do the same sum vertically: c is the part of the upper corner below its
    // pivot, d the part of the lower corner above its pivot.
    float c = whole(sizeOf(sprite, t).y - pivot(t).y), d = whole(pivot(t + 2).y);
    drawBorder(renderer, sprite, t + 6, x, y + c, 1, h - c - d);
    c = whole(sizeOf(sprite, t + 1).y - pivot(t + 1).y), d = whole(pivot(t + 3).y);
    drawBorder(renderer, sprite, t + 7, x + w, y + c, 1, h - c - d);
    drawBorder(renderer, sprite, t + 8, x, y, w, h);
}

void drawCorner(RenderManager& renderer, Sprite* sprite, int tile, _TPoint<float> p) {
    renderer.drawTilePivotIMGZ(sprite, tile, p.x, p.y);
}

void drawCorner(RenderManager& renderer, Sprite* sprite, int tile, float x, float y) {
    drawCorner(renderer, sprite, tile, _TPoint<float>(x, y));
}

void drawBorder(RenderManager& renderer, Sprite* sprite, int tile, _TPoint<float> p, float scaleX, float scaleY) {
    renderer.drawTileScaled(sprite, tile, p, _TPoint<float>(scaleX, scaleY));
}

void drawBorder(RenderManager& renderer, Sprite* sprite, int tile, float x, float y, float scaleX, float scaleY) {
    drawBorder(renderer, sprite, tile, _TPoint<float>(x, y), scaleX, scaleY);
}

}  // namespace Framework
