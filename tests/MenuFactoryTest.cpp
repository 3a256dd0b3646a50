/*
 * Builds a menu factory from a layout written here and checks which widgets come out of the layer
 * names, how they are found by title, and which messages pass in either direction. The fixture
 * loads the layout as a sprite, captures what the factory logs while it is built, and puts it
 * under a screen that records messages. A click therefore goes from the widget to the factory and
 * on to the screen. The tests address widgets by position, so adding or moving a layer in the
 * layout changes the indices they must use.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <typeinfo>
#include <vector>

#include "Framework/GUI_Manager/AnimatedButton.h"
#include "Framework/GUI_Manager/AnimatedButtonToggle.h"
#include "Framework/GUI_Manager/ButtonMultiToggle.h"
#include "Framework/GUI_Manager/Picture.h"
#include "Framework/State_Manager/AppState.h"
#include "Sources/Game_States/MenuFactory.h"
#include "support/Captured.h"
#include "support/GuiJournal.h"
#include "support/SpriteScene.h"

using namespace Framework;

namespace {

// The pivot is turned by the rotation and added to the position to give the widget's centre. Fly
// at (100, 50) with pivot (10, 5) is centred on (110, 55). The multi-toggle at (300, 200) with
// pivot (10, 0) and a rotation of 90000, a quarter turn, is centred on (300, 190).
TtrKey placedKey(int content, int x, int y, int pivotX = 0, int pivotY = 0, int rotation = 0) {
    TtrKey k = keyAt(0, content, x, y);
    k.pivotX = pivotX;
    k.pivotY = pivotY;
    k.rotation = rotation;
    return k;
}

// A menu layout. Tiles 0-3 the atlas cells, 4 is 75 x 41, 5 is 20 x 10. Animation 0 is the layout;
// the widgets' animations: 1 shows tile 4, 2-4 tile 4, 5-7 tile 5, 8-9 tile 4, 10 a nested one.
// A keyframe's content names tile n + 1 or animation -(n + 1): the widget takes the number n either way.
TtrFile menuLayout() {
    TtrFile file;
    file.tiles = atlasTiles();
    // Odd sizes on purpose: a widget takes half of each, rounded down, so 75 x 41 gives 37 x 20.
    file.tiles.push_back({0, 0, 75, 41, 0, 0});
    file.tiles.push_back({0, 0, 20, 10, 0, 0});
    TtrAnim layout;
    // Twelve layers give nine widgets. MyButton and Decor have no prefix at the start, and
    // CheckBoxBare has no keyframe to place it. In the numbering, content 3 and content -3 would
    // both mean animation 2, the first of Fly's three.
    layout.layers = {
        {"PictureBackdrop", {placedKey(-2, 240, 160)}},
        {"CheckBoxFly", {placedKey(3, 100, 50, 10, 5)}},
        {"MultiToggle3Sensitivity", {placedKey(-6, 300, 200, 10, 0, 90000)}},  // the pivot turns with it
        {"Button-Back", {placedKey(-9, 400, 280)}},
        {"Button", {placedKey(-9, 50, 280)}},
        {"Button--Twice", {placedKey(-9, 150, 280)}},
        {"MyButton", {placedKey(-9, 200, 200)}},  // the prefix is not at the start
        {"ButtonDup", {placedKey(-9, 50, 100)}},
        {"ButtonDup", {placedKey(-9, 150, 100)}},
        {"CheckBoxBare", {}},
        {"ButtonOdd", {placedKey(-11, 250, 250)}},
        {"Decor", {placedKey(4, 20, 20)}},  // the layout itself is never drawn
    };
    file.anims.push_back(layout);
    const int sizingTile[] = {4, 4, 4, 4, 5, 5, 5, 4, 4};  // animations 1 to 9
    for (int tile : sizingTile) file.anims.push_back(TtrAnim{false, {{"art", {keyAt(0, tile + 1)}}}});
    // Animation 10 only refers to animation 1 and holds no tile of its own, so ButtonOdd gets no
    // size.
    file.anims.push_back(TtrAnim{false, {{"nested", {keyAt(0, -2)}}}});
    return file;
}

class MenuFactoryScene : public SpriteScene {
protected:
    void SetUp() override {
        SpriteScene::SetUp();
        SpriteFL* sprite = loadSprite(menuLayout());
        ASSERT_EQ(sprite->mAnims.size(), 11u);
        // Built inside the capture because the layers are read, and their problems logged, during
        // construction.
        buildLog = stdoutOf([&] { factory = new MenuFactory(sprite, 0); });
        screen.addChildItem(factory);
    }

    // The index counts widgets, not layers. MyButton makes none, so the two Dup buttons are 6 and
    // 7.
    GuiItem* child(int index) {
        GuiItem* item = nullptr;
        factory->enumChildItems(index, &item);
        return item;
    }

    MessageLog screen;
    MenuFactory* factory = nullptr;
    std::string buildLog;
};

}  // namespace

// A dash right after the prefix is removed and turns the title's drawing off; only one is taken,
// so Button--Twice becomes "-Twice". The digit of MultiToggle3Sensitivity is not part of the title
// either. The rectangles are centred: 37 wide around x 240 starts at 221.5.
TEST_F(MenuFactoryScene, BuildsOneWidgetPerPrefixedLayerCentredOnItsKeyframe) {
    struct Expected {
        const std::type_info& kind;
        std::string title;
        bool drawTitle;
        Rect rect;
    };
    const Expected expected[] = {
        {typeid(Picture), "Backdrop", true, {221.5f, 150, 37, 20}},
        {typeid(AnimatedButtonToggle), "Fly", true, {91.5f, 45, 37, 20}},
        {typeid(ButtonMultiToggle), "Sensitivity", true, {295, 187.5f, 10, 5}},
        {typeid(AnimatedButton), "Back", false, {381.5f, 270, 37, 20}},
        {typeid(AnimatedButton), "", true, {31.5f, 270, 37, 20}},
        {typeid(AnimatedButton), "-Twice", false, {131.5f, 270, 37, 20}},
        {typeid(AnimatedButton), "Dup", true, {31.5f, 90, 37, 20}},
        {typeid(AnimatedButton), "Dup", true, {131.5f, 90, 37, 20}},
        {typeid(AnimatedButton), "Odd", true, {250, 250, 0, 0}},  // its art shows no tile
    };
    ASSERT_EQ(factory->getChildCount(), 9);
    for (int i = 0; i < 9; ++i) {
        const Expected& e = expected[i];
        GuiItem* item = child(i);
        EXPECT_EQ(typeid(*item), e.kind) << i;
        EXPECT_EQ(item->getTitle(), e.title) << i;
        EXPECT_EQ(item->drawTitle, e.drawTitle) << i;
        EXPECT_EQ(item->getParent(), factory);
        const Rect r = item->getRect();
        for (auto [got, want] : {std::pair{r.x, e.rect.x}, {r.y, e.rect.y}, {r.w, e.rect.w}, {r.h, e.rect.h}})
            EXPECT_NEAR(got, want, 1e-3) << i << " " << e.title;
    }
    // The widgets do not widen the factory's own rectangle.
    EXPECT_EQ(factory->getRect().w, 0.0f);

    // The animations of each kind, numbered from the keyframe's index.
    auto* fly = static_cast<AnimatedButtonToggle*>(child(1));
    // From its first number 2, a check box takes on, off and disabled as 2, 3 and 4. It starts
    // switched off, so 3 is current.
    EXPECT_EQ((std::vector<int>{fly->animOn, fly->animOff, fly->animDisable, fly->animator.currentAnim}),
              (std::vector<int>{2, 3, 4, 3}));
    EXPECT_FALSE(fly->getActive());
    auto* sensitivity = static_cast<ButtonMultiToggle*>(child(2));
    EXPECT_EQ((std::vector<int>{sensitivity->states[0].anim, sensitivity->states[2].anim}), (std::vector<int>{5, 7}));
    auto* back = static_cast<AnimatedButton*>(child(3));
    // A button uses two animations: 8 for normal and release, 9 for disabled and press.
    EXPECT_EQ((std::vector<int>{back->animNormal, back->animDisable, back->animPress, back->animRelease}),
              (std::vector<int>{8, 9, 9, 8}));
    EXPECT_EQ(static_cast<Picture*>(child(0))->animator->currentAnim, 1);

    EXPECT_NE(buildLog.find("MenuFactory -> layer CheckBoxBare has no keyframe: no widget\n"), std::string::npos)
        << buildLog;
    EXPECT_NE(buildLog.find("MenuFactory -> animation 10 of layer ButtonOdd shows no tile: widget not sized\n"),
              std::string::npos)
        << buildLog;
}

TEST_F(MenuFactoryScene, FindsTheFirstWidgetOfATitleOrLogsItsAbsence) {
    EXPECT_EQ(factory->findChildItem("Dup"), child(6));
    EXPECT_EQ(factory->findChildItem(""), child(4));
    EXPECT_EQ(factory->findChildItem("Back"), child(3));
    // Starts as a real widget, so the null checked below must come from the call. The search tells
    // upper from lower case.
    GuiItem* found = child(0);
    const std::string log = stdoutOf([&] { found = factory->findChildItem("back"); });
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(log, "MenuFactory -> back not found! \n");
}

TEST_F(MenuFactoryScene, ACheckBoxIsFoundByItsTitleWhicheverStateItIsSwitchedTo) {
    auto* fly = static_cast<AnimatedButtonToggle*>(child(1));
    for (bool active : {true, false, true}) {
        fly->setActive(active);
        EXPECT_EQ(factory->findChildItem("Fly"), fly) << active;
    }
    // The loop ends with the box switched on, so this tap at its centre switches it off.
    screen.tap(_TPoint<float>(110, 55));
    EXPECT_FALSE(fly->getActive());
    EXPECT_EQ(factory->findChild<ButtonToggle>("Fly"), fly);
}

// The factory appears as the sender and the widget travels as data, which is how the screen tells
// the two buttons titled Dup apart. The check box sends a press before its click, the plain
// buttons a click alone.
TEST_F(MenuFactoryScene, ClicksAndPressesReachTheScreenWithTheWidgetAsData) {
    GuiItem* fly = child(1);
    screen.tap(_TPoint<float>(110, 55));
    EXPECT_EQ(screen.seen, (std::vector<GuiMessageSeen>{{factory, GUI_MSG_PRESS, 0, fly}, {factory, GUI_MSG_CLICK, 0, fly}}));
    EXPECT_TRUE(static_cast<AnimatedButtonToggle*>(fly)->getActive());

    screen.seen.clear();
    screen.tap(_TPoint<float>(50, 100));
    screen.tap(_TPoint<float>(150, 100));
    EXPECT_EQ(screen.seen, (std::vector<GuiMessageSeen>{{factory, GUI_MSG_CLICK, 0, child(6)},
                                                        {factory, GUI_MSG_CLICK, 0, child(7)}}));

    // The param goes with it; other messages of the widgets stop at the factory.
    screen.seen.clear();
    child(3)->sendToParent(GUI_MSG_CLICK, 7, nullptr);
    child(3)->setSize(10, 10);
    EXPECT_EQ(screen.seen, (std::vector<GuiMessageSeen>{{factory, GUI_MSG_CLICK, 7, child(3)}}));
}

TEST_F(MenuFactoryScene, MessagesFromAboveGoDownWithoutParamOrData) {
    Journal journal;
    auto* listener = new RecordingItem("listener", &journal);
    factory->addChildItem(listener);
    int value = 3;
    screen.sendToChilds(GUI_MSG_VALUE_CHANGED, 5, &value);
    screen.sendToChilds(GUI_MSG_CLICK, 5, &value);
    // The journal shows the value change as 4608 and the click as 4352, in the order sent.
    EXPECT_EQ(journal, (Journal{"listener message 4608", "listener message 4352"}));
    // A click from above goes back up as well, with no widget.
    EXPECT_EQ(screen.seen, (std::vector<GuiMessageSeen>{{factory, GUI_MSG_CLICK, 5, nullptr}}));
    // The listener writes to a journal that is local to this test, so it is taken out before the
    // journal goes.
    factory->deleteChildItem(listener);
}

TEST_F(MenuFactoryScene, DrawsItsWidgetsButNotTheLayout) {
    renderer.clearScreen();
    screen.childsRender(renderer);
    // Content 4 of the Decor layer is tile 3 at (20, 20), so the second point would be coloured if
    // the layout itself were drawn.
    EXPECT_EQ(gl.at(244, 164), RED);  // the picture: tile 4 from the centre of its rectangle
    EXPECT_EQ(gl.at(24, 24), BLACK);
}
