#include <gtest/gtest.h>

#include "Framework/GUI_Manager/GuiWindow.h"
#include "Framework/Render_Manager/Sprite.h"
#include "support/SpriteScene.h"

using namespace Framework;

namespace {

// A window frame whose drawing is the frame on its own rectangle.
class Framed : public GuiWindow {
public:
    using GuiWindow::GuiWindow;
    void update() override {}
    void render(RenderManager& renderer) override { drawWindow(renderer, rect); }
};

// Nine tiles from tile 1 on (tile 0 unused), cut from the middle of the atlas cells: red 4 x 4
// corners, green edges 4 units across and 1 along, a blue 1 x 1 centre. Every corner and edge has
// its pivot in its middle across, so that it reaches 2 units into the rectangle and 2 out of it.
class WindowFrame : public SpriteScene {
protected:
    void SetUp() override {
        SpriteScene::SetUp();
        const ImgzTile corner{0, 4, 4, 4, 4, 2, 2}, across{0, 20, 4, 1, 4, 0, 2}, down{0, 20, 4, 4, 1, 2, 0},
            centre{0, 40, 8, 1, 1, 0, 0};
        ImgzEntry entry{"WFRM", 4, {centre, corner, corner, corner, corner, across, across, down, down, centre}, {}};
        writeAsset("IMGZ.bin", imgzBank({entry}));
        writePicture("WFRM", PngPicture{64, 64, PNG_COLOR_TYPE_RGB_ALPHA, 8, atlasTexel});
        unloadBankEntry("WFRM");
    }
};

}  // namespace

TEST_F(WindowFrame, CornersEdgesAndCentreStandOnTheRectangleTruncatedToWholeUnits) {
    Framed* window = nullptr;
    printedBy([&] { window = new Framed("WFRM", 1); });
    ASSERT_EQ(window->sprite->mTileCount, 10);
    EXPECT_EQ(window->typeName, "WINDOW");
    window->setPosition(10.7f, 20.2f, 0);
    window->setSize(100.9f, 50.5f);  // drawn on (10, 20, 100, 50)
    renderer.clearScreen();
    window->render(renderer);
    expectPixels({
        {60, 45, BLUE},   {11, 21, BLUE},   {109, 69, BLUE},                       // the centre over the rectangle
        {9, 19, RED},     {111, 19, RED},   {9, 71, RED},     {111, 71, RED},      // corners
        {60, 19, GREEN},  {60, 70.5f, GREEN}, {9, 45, GREEN}, {110.5f, 45, GREEN},  // edges, right and bottom cut
        {13, 18.5f, GREEN}, {107, 71.5f, GREEN},                                    // top and bottom from corner to corner
        {9, 21, RED},     {9, 23, GREEN},   {9, 67, GREEN},   {111, 67, GREEN},    // sides from corner to corner
        {7, 45, BLACK},   {60, 17, BLACK},  {113, 45, BLACK}, {60, 73, BLACK},
    });
    delete window;
}
