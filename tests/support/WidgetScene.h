#pragma once

// GL tests of drawn widgets: the sprite scene with a widget sprite and a one-glyph font.
//
// The widget sprite has the four atlas colours as tiles 0-3 (red, green, blue, white), each 16 x 16
// units centred on its origin, and animations 0 to 31, animation k showing tile k % 4 at its origin.
// The font draws "I" as an opaque white box of 4 x 8 units (line height 8) and nothing else.

#include <string>

#include "Framework/GUI_Manager/GuiItem.h"
#include "Framework/Render_Manager/Font.h"
#include "Framework/Render_Manager/SpriteFL.h"
#include "SpriteScene.h"

class WidgetScene : public SpriteScene {
protected:
    static constexpr int ANIMS = 32;

    void SetUp() override {
        SpriteScene::SetUp();
        TtrFile file;
        for (TtrTile tile : atlasTiles()) {
            tile.pivotX = tile.pivotY = 8;
            file.tiles.push_back(tile);
        }
        for (int k = 0; k < ANIMS; ++k) file.anims.push_back(TtrAnim{false, {{"art", {keyAt(0, k % 4 + 1)}}}});
        widgets = loadSprite(file);
        ASSERT_NE(widgets, nullptr);
        ASSERT_EQ(widgets->mAnims.size(), static_cast<size_t>(ANIMS));

        font = loadFont({{'I', 0, 0, 8, 16}, {'*', 0, 0, 8, 16}},
                        PngPicture{16, 16, PNG_COLOR_TYPE_RGB_ALPHA, 8, [](int, int) { return 0xFFFFFFFFu; }});
        ASSERT_NE(font, nullptr);
    }

    // Clears the screen, then draws the item as its container would.
    void draw(Framework::GuiItem& item) {
        renderer.clearScreen();
        renderer.pushState();
        item.render(renderer);
        renderer.popState();
    }

    Framework::SpriteFL* widgets = nullptr;
    Framework::Font* font = nullptr;
};
