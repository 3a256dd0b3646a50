// The scenery of a flight: the cliff by Cliff Height level, what the world hands the entity manager,
// the rings of tiles and the clouds wrapping around the bird, new mountain kinds and landmarks, the
// blurred looks at speed, the sky and the stars.
#include <GLES/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "Framework/Render_Manager/Image.h"
#include "Framework/ResourceHUB.h"
#include "Sources/BGTile.h"
#include "Sources/Cloud.h"
#include "Sources/CommonData.h"
#include "Sources/EntityManager.h"
#include "Sources/GameData.h"
#include "Sources/Game_States/Game.h"
#include "Sources/Tolvo.h"
#include "Sources/TourData.h"
#include "Sources/Trampoline.h"
#include "Sources/World.h"
#include "support/Captured.h"
#include "support/MemorySprite.h"
#include "support/RunFolder.h"
#include "support/SpriteScene.h"

using namespace Framework;

namespace {

// The world's scenery as it waits in the entity manager's pending list, by kind, in order.
struct Scenery {
    std::vector<Cloud*> clouds;
    std::vector<BGTile*> tiles;
    std::vector<Trampoline*> trampolines;
};

// A new game of a tour, the bird at the cliff, the world's sprites in memory; the world is built by
// each test and deleted with the manager's entities afterwards.
class WorldSetUp {
protected:
    void newGame(TourType tour) {
        printedBy([tour] {
            SwitchTourData(tour);
            CommonData::getInstance()->initialize();
        });
    }
    void setUpWorld() {
        newGame(TOUR_CLASSIC);
        // The globals point at members of this fixture, so they are valid only while the test
        // object lives; tearDownWorld clears them for that reason.
        SPRITE_WORLD = &mWorld;
        SPRITE_WORLDFF = &mBlurred;
        // The camera's speed picks between the sharp and the blurred sprite, and the bird's
        // position decides when tiles and clouds wrap, so values left by an earlier test would
        // change the results.
        Game::sCameraSpeed = _TPoint<float>(0, 0);
        Game::sCamera = _TPoint<float>(0, 0);
        bird().x = 0;
        bird().y = 0;
    }
    void tearDownWorld() {
        printedBy([] { EntityManager::getInstance()->removeAllEntities(); });
        // A test may already have called demolish. This relies on spInstance being null again
        // after a World is deleted, in which case the delete does nothing.
        delete World::spInstance;
        delete Tolvo::spInstance;
        SPRITE_WORLD = SPRITE_WORLDFF = nullptr;
        printedBy([] { SwitchTourData(TOUR_CLASSIC); });
    }

    static GameData& data() { return *GameData::getInstance(); }
    static Tolvo& bird() { return *Tolvo::getInstance(); }

    // Builds the world; what it made waits in the manager, which does not own the world itself.
    static Scenery build() {
        // getInstance builds the scenery only when no world exists, so each build needs a demolish
        // before the next. The collected pointers belong to the manager and are dead once demolish
        // has run.
        printedBy([] { World::getInstance(); });
        Scenery s;
        for (Entity* e : EntityManager::getInstance()->pendingList) {
            if (auto* c = dynamic_cast<Cloud*>(e)) s.clouds.push_back(c);
            if (auto* t = dynamic_cast<BGTile*>(e)) s.tiles.push_back(t);
            if (auto* t = dynamic_cast<Trampoline*>(e)) s.trampolines.push_back(t);
        }
        return s;
    }
    // Deletes the world and what it made.
    static void demolish() {
        // build() collects the whole pending list, so entities left waiting here would be counted
        // again as part of the next world.
        printedBy([] { EntityManager::getInstance()->removeAllEntities(); });
        delete World::spInstance;
    }

    SpriteFL mWorld = memorySprite(36);
    SpriteFL mBlurred = memorySprite(36);
};

class WorldScenery : public testing::Test, protected WorldSetUp {
protected:
    void SetUp() override { setUpWorld(); }
    void TearDown() override { tearDownWorld(); }

    RunFolder mFolder;
};

struct TileSeen {
    float x, y, parallax;
    int zOrder, anim;
    float wrapWidth;
    bool wraps;
    // Floats are compared exactly. That works because the expected values repeat the same simple
    // sums, such as 1498 * i, with no rounding left to chance.
    bool operator==(const TileSeen& o) const {
        return x == o.x && y == o.y && parallax == o.parallax && zOrder == o.zOrder && anim == o.anim &&
               wrapWidth == o.wrapWidth && wraps == o.wraps;
    }
};

std::ostream& operator<<(std::ostream& out, const TileSeen& t) {
    return out << "{" << t.x << ", " << t.y << " parallax " << t.parallax << " z " << t.zOrder << " anim " << t.anim
               << " ring " << t.wrapWidth << (t.wraps ? " wraps" : "") << "}";
}

TileSeen seen(BGTile* t) {
    // A tile that is still pending has not been through the manager, so initialize() is called by
    // hand before its fields are read.
    t->initialize();
    return {t->x, t->y, t->parallax, static_cast<int>(t->zOrder), t->animator.currentAnim, t->wrapWidth, t->wraps};
}

}  // namespace

TEST_F(WorldScenery, TheCliffTopFollowsTheCliffHeightLevelAndItsFaceReachesDownToTheGround) {
    struct Case {
        int level;
        float cliffY;
        size_t faceTiles;
    };
    // Cliff faces start 870 below the cliff top and repeat every 550 as long as they start above
    // 5000. Level 0 has its top at 1500, so they stand at 2370, 2920, 3470, 4020 and 4570, which
    // makes five; the next would be at 5120.
    const Case cases[] = {{0, 1500, 5},   {1, 0, 8},      {2, -1000, 10}, {3, -2000, 12},
                          {4, -3000, 13}, {5, -4000, 15}, {6, -5000, 17}, {7, -6000, 19}};
    for (const Case& c : cases) {
        data().cliffHeightLevel = c.level;
        const Scenery s = build();
        EXPECT_EQ(World::sCliffY, c.cliffY) << c.level;
        std::vector<float> faces;
        for (BGTile* t : s.tiles)
            if (t->animator.currentAnim == 31) {
                // Animation 31 marks a face of the cliff, and all faces stand in one column at x
                // 15.
                EXPECT_EQ(t->x, 15) << c.level;
                faces.push_back(t->y);
            }
        EXPECT_EQ(faces.size(), c.faceTiles) << c.level;
        if (c.level == 1) {
            EXPECT_EQ(faces, (std::vector<float>{870, 1420, 1970, 2520, 3070, 3620, 4170, 4720}));
        }
        demolish();
    }

    // A level the table does not know keeps the cliff where it was.
    for (int level : {-1, 8}) {
        // The -6000 expected below is what level 7, the last case above, left in the static
        // sCliffY. The value outlives the world, so this loop must follow the other one.
        data().cliffHeightLevel = level;
        build();
        EXPECT_EQ(World::sCliffY, -6000) << level;
        demolish();
    }
}

TEST_F(WorldScenery, TheWorldHandsTheManagerItsCloudsThenTheRingsTheCliffAndTheTrampoline) {
    data().cliffHeightLevel = 1;
    // With no launcher owned there is no trampoline, so the pending list holds clouds and tiles
    // only.
    data().launcherLevel = -1;
    const Scenery s = build();
    const std::vector<Entity*>& pending = EntityManager::getInstance()->pendingList;
    ASSERT_EQ(s.clouds.size(), 110u);
    for (size_t i = 0; i < 110; ++i) EXPECT_EQ(pending[i], s.clouds[i]) << "clouds first";

    std::vector<TileSeen> tiles;
    for (BGTile* t : s.tiles) tiles.push_back(seen(t));
    std::vector<TileSeen> expected;
    // A ring is as wide as its tiles together, which leaves no gap after a jump: seven mountains
    // of 1498 make 10486, and four ground tiles of 749 make 2996.
    for (int i = 0; i < 7; ++i) expected.push_back({1498.0f * i, 4400, 0.5f, 11, 16, 10486, true});
    for (float x : {0, 749, 1498, 2247}) expected.push_back({x, 5000, 1, 9, 1, 2996, true});
    // The two tiles of the cliff top and the faces carry the wrap flag but a ring of 0, and that
    // width is what keeps them in place.
    expected.push_back({-749, 0, 1, -2, 1, 0, true});
    expected.push_back({0, 0, 1, -2, 0, 0, true});
    for (float y = 870; y < 5000; y += 550) expected.push_back({15, y, 1, -2, 31, 0, true});
    EXPECT_EQ(tiles, expected);
    // Seven mountains, four ground tiles, two top tiles and eight faces make 21, so 131 entities
    // wait in all. Anything the world added beyond these would show up here.
    EXPECT_EQ(pending.size(), 110 + expected.size());
    ASSERT_EQ(World::spInstance->mountainTiles.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        // The world keeps pointers to the same tiles the manager holds, not copies, so that
        // setMountains can reach them later.
        EXPECT_EQ(World::spInstance->mountainTiles[i], s.tiles[i]);
        EXPECT_EQ(s.tiles[i]->pendingAnim, 16) << "the start kind, pending too";
    }
    for (BGTile* t : s.tiles) EXPECT_FALSE(t->touchable);

    // The sky itself is drawn in screen space, unculled, behind everything.
    World::spInstance->initialize();
    EXPECT_FALSE(World::spInstance->worldSpace || World::spInstance->zoomed || World::spInstance->cullable ||
                 World::spInstance->touchable);
    EXPECT_EQ(World::spInstance->zOrder, 100);
    demolish();

    // Only the trampoline's owner gets one, below the cliff edge, after the cliff.
    for (int launcher : {-1, 0, 1, 2}) {
        // Level 0 is the only one of these that brings a trampoline; levels 1 and 2 stand for
        // other launchers and leave the scenery without one.
        data().launcherLevel = launcher;
        const Scenery withLauncher = build();
        ASSERT_EQ(withLauncher.trampolines.size(), launcher == 0 ? 1u : 0u) << launcher;
        if (launcher == 0) {
            const Trampoline* t = withLauncher.trampolines[0];
            EXPECT_EQ(t->x, 580);
            EXPECT_EQ(t->y, -50);
            EXPECT_EQ(EntityManager::getInstance()->pendingList.back(), t);
        }
        demolish();
    }
}

TEST_F(WorldScenery, NewMountainKindsWaitForEachTilesNextJumpForward) {
    struct Case {
        int a, b, c, d;
        std::vector<int> kinds;
    };
    // Tile i takes kind i % 4, and a kind of -1 is filled in from another: b and c fall back to a,
    // and d falls back to b. So {13, 14, -1, -1} alternates 13 and 14, while {13, -1, 15, -1}
    // repeats 13, 13, 15, 13.
    const Case cases[] = {
        {13, -1, -1, -1, {13, 13, 13, 13, 13, 13, 13}},
        {13, 14, -1, -1, {13, 14, 13, 14, 13, 14, 13}},
        {13, -1, 15, -1, {13, 13, 15, 13, 13, 13, 15}},
        {13, 14, 15, 17, {13, 14, 15, 17, 13, 14, 15}},
    };
    build();
    World& world = *World::spInstance;
    for (const Case& c : cases) {
        // The same tiles serve every case. No update runs in between, so the kind on show stays 16
        // and each call simply overwrites the pending one.
        world.setMountains(c.a, c.b, c.c, c.d);
        std::vector<int> kinds;
        for (BGTile* t : world.mountainTiles) {
            kinds.push_back(t->pendingAnim);
            EXPECT_EQ(t->animator.currentAnim, 16) << "shown only at the next jump forward";
        }
        EXPECT_EQ(kinds, c.kinds) << c.a << " " << c.b << " " << c.c << " " << c.d;
    }

    // Without tiles there is nothing to change.
    World bare;
    bare.mountainTiles.clear();
    bare.setMountains(13, 14, 15, 17);
}

TEST_F(WorldScenery, RingTilesJumpAWholeRingToStayWithinHalfARingOfTheBird) {
    BGTile ground(_TPoint<float>(0, 5000), 1, 9, 1, 2996, true);
    // Half of the 2996 ring is 1498, and only a greater distance makes a tile jump. At 1499 it
    // moves a full ring to 2996 and is then 1497 ahead of the bird.
    bird().x = 1498;
    ground.update();
    EXPECT_EQ(ground.x, 0) << "at exactly half a ring it stays";
    bird().x = 1499;
    ground.update();
    EXPECT_EQ(ground.x, 2996);

    // A jump back keeps the pending kind; the next jump forward shows it and clears it.
    BGTile mountain(_TPoint<float>(0, 4400), 0.5f, 11, 16, 10486, true);
    mountain.pendingAnim = 13;
    // Half of this ring is 5243, so at -5244 the tile is just too far ahead and jumps back.
    bird().x = -5244;
    mountain.update();
    EXPECT_EQ(mountain.x, -10486);
    EXPECT_EQ(mountain.animator.currentAnim, 16);
    EXPECT_EQ(mountain.pendingAnim, 13);
    bird().x = 0;
    mountain.update();
    EXPECT_EQ(mountain.x, 0);
    EXPECT_EQ(mountain.animator.currentAnim, 13);
    EXPECT_EQ(mountain.pendingAnim, -1);
    // One jump an update, however far the bird is.
    bird().x = 30000;
    // From 0 the tile goes to 10486 and then to 20972, still 9028 behind the bird. After a long
    // leap the ring therefore needs several updates to catch up. With nothing pending, the jumps
    // leave the kind at 13.
    mountain.update();
    EXPECT_EQ(mountain.x, 10486);
    mountain.update();
    EXPECT_EQ(mountain.x, 20972);
    EXPECT_EQ(mountain.animator.currentAnim, 13);

    // Tiles of no ring, or that do not wrap, never move.
    BGTile cliff(_TPoint<float>(15, 870), 1, -2, 31, 0, true);
    BGTile landmark(_TPoint<float>(100, 7500), 0.12f, 99, 20, 0, false);
    bird().x = 90000;
    cliff.update();
    landmark.update();
    EXPECT_EQ(cliff.x, 15);
    EXPECT_EQ(landmark.x, 100);

    // A whole ring keeps its spacing around a bird that flies forward, then back.
    bird().x = 0;
    const Scenery s = build();
    // The first seven tiles are the mountains; the next four are the ground ring.
    std::vector<BGTile*> ring(s.tiles.begin() + 7, s.tiles.begin() + 11);
    for (int frame = 0; frame < 2000; ++frame) {
        // 1500 steps of 37.5 take the bird to 56250, and 500 steps of -61 bring it back to 25750.
        // Each step is far smaller than a ring, so a single jump per update is enough to keep up.
        bird().x += frame < 1500 ? 37.5f : -61.0f;
        for (BGTile* t : ring) t->update();
        std::vector<float> offsets;
        for (BGTile* t : ring) {
            ASSERT_GE(t->x, bird().x - 1498) << frame;
            ASSERT_LE(t->x, bird().x + 1498) << frame;
            // fmod keeps the sign of its first argument, so 100 rings are added to make x
            // positive. A jump of a whole ring does not change the remainder, hence the offsets
            // stay in their first order.
            offsets.push_back(std::fmod(t->x + 2996 * 100, 2996));
        }
        ASSERT_EQ(offsets, (std::vector<float>{0, 749, 1498, 2247})) << frame;
    }
}

TEST_F(WorldScenery, ACloudTakesItsKindSpeedAndDepthFromThreeDrawsInTurn) {
    struct Case {
        TourType tour;
        float nearLimit, farLimit;
        // The number of possible draws for the depth. With limits 1.0 and 0.6 it is 399 and not
        // 400: 0.6f lies slightly above 0.6, so the difference times 1000 falls just short of 400
        // and is cut.
        int kinds, depths;
    };
    const Case cases[] = {
        {TOUR_CLASSIC, 1.0f, 0.6f, 2, 399},
        {TOUR_CLASSIC, 1.1f, 0.8f, 2, 300},
        {TOUR_CLASSIC, 0.6f, 0.5f, 2, 100},
        {TOUR_USA, 1.0f, 0.6f, 5, 399},
    };
    // The classic tour draws from the first two kinds only, the USA tour from all five.
    const int usaKinds[] = {6, 7, 33, 34, 35};
    for (const Case& c : cases) {
        newGame(c.tour);
        for (unsigned seed : {1u, 2u, 77u}) {
            std::srand(seed);
            // These draws must keep the constructor's order of kind, frame rate and depth.
            // Swapping two would give each a different number of the sequence, and the comparison
            // below would fail.
            const int kind = std::rand() % c.kinds;
            const int fps = std::rand() % 45 + 5;
            const float s = c.farLimit + static_cast<float>(std::rand() % c.depths) / 1000;
            std::srand(seed);
            Cloud cloud(_TPoint<float>(300, 40), c.nearLimit, c.farLimit);
            EXPECT_EQ(cloud.animator.currentAnim, usaKinds[kind]) << seed;
            EXPECT_TRUE(cloud.animator.looped);
            EXPECT_EQ(cloud.animator.fps, fps);
            EXPECT_FLOAT_EQ(cloud.parallax, s * s);
            EXPECT_EQ(cloud.transform.scaleX, cloud.parallax);
            EXPECT_EQ(cloud.transform.scaleY, cloud.parallax);
            EXPECT_TRUE(cloud.transform.applyScale);
            // The start x is divided by the parallax, because drawing multiplies by it again. With
            // s = 0.6 the parallax is 0.36, and a cloud asked for at 300 gets x 833.33.
            EXPECT_FLOAT_EQ(cloud.x * cloud.parallax, 300) << "drawn where asked with the camera at x 0";
            EXPECT_EQ(cloud.y, 40);
            EXPECT_FALSE(cloud.touchable);
            EXPECT_EQ(cloud.cullLeft, 500);
            EXPECT_EQ(cloud.cullTop, 250);
            EXPECT_EQ(cloud.cullWidth, 1000);
            EXPECT_EQ(cloud.cullHeight, 250);
        }
    }
}

TEST_F(WorldScenery, NearerCloudsAreDrawnLaterAndTheUsaToursAllBehindTheMountains) {
    struct Case {
        float scale;
        int classic, usa;
    };
    // The order is (1 - scale) * 100 cut towards zero, with 50 added before the cut in the USA
    // tour. Scale 1.208 gives -20.8, so -20, and 29.2, so 29. As a float 0.36 lies slightly above
    // its decimal value, which gives 63 instead of 64. Mountains have 11, so 29 is still behind
    // them.
    const Case cases[] = {{0.996004f, 0, 50}, {1.208f, -20, 29}, {0.25f, 75, 125},
                          {0.359f, 64, 114},  {0.36f, 63, 113},  {1.0f, 0, 50}};
    for (TourType tour : {TOUR_CLASSIC, TOUR_USA}) {
        newGame(tour);
        for (const Case& c : cases) {
            Cloud cloud(_TPoint<float>(0, 0), 1.0f, 0.6f);
            cloud.transform.scaleX = c.scale;
            cloud.initialize();
            EXPECT_EQ(cloud.zOrder, tour == TOUR_CLASSIC ? c.classic : c.usa) << tour << " " << c.scale;
        }
    }
}

TEST_F(WorldScenery, CloudsWrapWithinAWindowThatWidensWithTheirDistance) {
    Cloud cloud(_TPoint<float>(0, 0), 1.0f, 0.6f);
    cloud.parallax = 0.5f;  // a window of 4000 either side
    struct Case {
        float birdX, x, after;
    };
    // The limit itself still counts as inside. Past it a cloud moves by the full width of 8000:
    // 4001 becomes -3999. With the bird at 10000, a cloud at 0 is 10000 behind and lands at 8000,
    // while one at 14000 sits exactly on the limit.
    const Case cases[] = {
        {0, 4000, 4000}, {0, 4001, -3999}, {0, -4000, -4000}, {0, -4001, 3999}, {10000, 0, 8000}, {10000, 14000, 14000},
    };
    for (const Case& c : cases) {
        bird().x = c.birdX;
        cloud.x = c.x;
        cloud.update();
        EXPECT_EQ(cloud.x, c.after) << c.birdX << " " << c.x;
    }
}

TEST_F(WorldScenery, LandmarksStandFarAheadOnTheHorizonAndAllStay) {
    build();
    // Counted after the build, so the new landmarks are found at the positions from here on. The
    // second call must append another tile and not replace the first.
    const size_t before = EntityManager::getInstance()->pendingList.size();
    bird().x = 1000;
    const std::string log = stdoutOf([] {
        World::spInstance->setLandmark(20);
        World::spInstance->setLandmark(21);
    });
    EXPECT_EQ(log, "-> Setting Landmark 20\n-> Setting Landmark 21\n");
    const std::vector<Entity*>& pending = EntityManager::getInstance()->pendingList;
    ASSERT_EQ(pending.size(), before + 2);
    for (int i = 0; i < 2; ++i) {
        auto* landmark = dynamic_cast<BGTile*>(pending[before + i]);
        ASSERT_NE(landmark, nullptr);
        // 12483.334 times the parallax of 0.12 is 1498, so that is how far ahead the landmark
        // appears on the screen despite its much larger world distance.
        EXPECT_EQ(seen(landmark), (TileSeen{1000 + 12483.334f, 7500, 0.12f, 99, 20 + i, 0, false}));
        EXPECT_EQ(landmark->cullLeft, 2000);
        EXPECT_EQ(landmark->cullWidth, 4000);
        EXPECT_EQ(landmark->cullTop, 1000);
        EXPECT_EQ(landmark->cullHeight, 1000);
    }
}

namespace {

// The world drawn: a GL buffer, the renderer and the world set-up.
class WorldDrawing : public SpriteScene, protected WorldSetUp {
protected:
    void SetUp() override {
        // The GL buffer and the renderer are set up before the world, since these tests draw it.
        SpriteScene::SetUp();
        setUpWorld();
    }
    void TearDown() override {
        tearDownWorld();
        // Without this the next drawing test would start with a star picture already set.
        IMAGE_STARS_BG = nullptr;
    }
    void drawSky() {
        glClear(GL_COLOR_BUFFER_BIT);
        printedBy([this] { World::getInstance()->render(renderer); });
    }
    // The sky colour at the top and the bottom row of the screen.
    Pixel top() const { return gl.pixel(512, 0); }
    Pixel bottom() const { return gl.pixel(512, GlContext::HEIGHT - 1); }
};

Pixel scaled(int r, int g, int b, float factor) {
    return {static_cast<int>(std::lround(r * factor)), static_cast<int>(std::lround(g * factor)),
            static_cast<int>(std::lround(b * factor)), 255};
}

}  // namespace

TEST_F(WorldDrawing, TheSkyDarkensAsTheCameraClimbsUntilItIsBlack) {
    struct Case {
        float cameraY;
        float factor;
    };
    // The brightness is 1 - (-3000 - y) / 15000, with y taken as -5000 at the lowest camera
    // positions, so 3000, -4000 and -5000 look alike. At -10000 it is 1 - 7000 / 15000, about
    // 0.53. It reaches 0 at -18000 and stays there instead of going negative.
    const Case cases[] = {{3000, 1 - 2000 / 15000.0f},
                          {-4000, 1 - 2000 / 15000.0f},
                          {-5000, 1 - 2000 / 15000.0f},
                          {-10000, 1 - 7000 / 15000.0f},
                          {-18000, 0},
                          {-20000, 0}};
    for (TourType tour : {TOUR_CLASSIC, TOUR_USA}) {
        newGame(tour);
        const bool usa = tour == TOUR_USA;
        for (const Case& c : cases) {
            Game::sCamera.y = c.cameraY;
            drawSky();
            EXPECT_TRUE(top().near(usa ? scaled(126, 242, 255, c.factor) : scaled(155, 180, 255, c.factor)))
                << tour << " " << c.cameraY << " " << top();
            EXPECT_TRUE(bottom().near(usa ? scaled(74, 165, 255, c.factor) : scaled(89, 131, 255, c.factor)))
                << tour << " " << c.cameraY << " " << bottom();
        }
    }
}

TEST_F(WorldDrawing, StarsFadeInAdditivelyAsTheBirdClimbsHigh) {
    ASSERT_TRUE(writePicture("Common/StarsBG",
                             PngPicture{64, 64, PNG_COLOR_TYPE_RGB, 8, [](int, int) { return 0xFF404040u; }}));
    printedBy([] {
        IMAGE_STARS_BG = static_cast<Image*>(ResourceManager::getInstance()->getResource("IMAGE", "Common/StarsBG"));
    });
    ASSERT_NE(IMAGE_STARS_BG, nullptr);
    Game::sCamera.y = -20000;  // a black sky shows the stars alone
    struct Case {
        float birdY;
        int grey;
    };
    // Alpha (2000 + y) / -7000, not limited: nothing below -2000, full at -9000 and above.
    const Case cases[] = {{-1400, 0}, {-1600, 0}, {-5500, 32}, {-9000, 64}, {-12000, 64}};
    // The picture's grey is 0x40 = 64. At -5500 the alpha is -3500 / -7000 = 0.5, which adds 32 to
    // the black sky. At -12000 it would be about 1.43, but GL limits it to 1 and the grey stays at
    // 64.
    for (const Case& c : cases) {
        bird().y = c.birdY;
        drawSky();
        // The points lie far apart, so the stars have to reach across the screen and not sit in
        // one place.
        for (float x : {10.0f, 240.0f, 470.0f})
            EXPECT_TRUE(gl.at(x, 160).near(Pixel{c.grey, c.grey, c.grey, 255})) << c.birdY << " " << gl.at(x, 160);
    }
}

TEST_F(WorldDrawing, ACameraRunningFastToTheRightBlursTheWrappingTilesAndTheNearClouds) {
    BGTile ground(_TPoint<float>(0, 5000), 1, 9, 1, 2996, true);
    BGTile landmark(_TPoint<float>(0, 7500), 0.12f, 99, 20, 0, false);
    Cloud nearCloud(_TPoint<float>(0, 0), 1.0f, 0.6f), farCloud(_TPoint<float>(0, 0), 1.0f, 0.6f);
    // 0.7 is the smallest scale that counts as near, so 0.69 must stay sharp at any speed.
    nearCloud.transform.scaleX = 0.7f;
    farCloud.transform.scaleX = 0.69f;
    // A value other than zero, so that a blur which restarted the animation would be noticed.
    ground.animator.animTime = 0.25f;
    struct Case {
        float speed;
        bool blurred;
    };
    // The speed must exceed 22, and only to the right: -40 is faster but stays sharp. Because it
    // follows 22.01, that case also shows the sharp sprite coming back.
    for (const Case& c : {Case{22, false}, Case{22.01f, true}, Case{-40, false}, Case{0, false}}) {
        Game::sCameraSpeed.x = c.speed;
        printedBy([&] {
            for (Entity* e : std::vector<Entity*>{&ground, &landmark, &nearCloud, &farCloud}) e->render(renderer);
        });
        SpriteFL* expected = c.blurred ? &mBlurred : &mWorld;
        EXPECT_EQ(ground.animator.sprite, expected) << c.speed;
        EXPECT_EQ(nearCloud.animator.sprite, expected) << c.speed;
        EXPECT_EQ(landmark.animator.sprite, &mWorld) << c.speed;
        EXPECT_EQ(farCloud.animator.sprite, &mWorld) << c.speed;
        // Only the sprite changes.
        EXPECT_EQ(ground.animator.currentAnim, 1);
        EXPECT_EQ(ground.animator.animTime, 0.25f);
    }
}

TEST_F(WorldDrawing, CloudsDriftLeftAsTheyAreDrawnAndNotWhileCulled) {
    EntityManager manager;
    Cloud* shown = new Cloud(_TPoint<float>(100, 100), 1.0f, 0.6f);
    Cloud* culled = new Cloud(_TPoint<float>(100, 100), 1.0f, 0.6f);
    // So far from the camera that the manager culls it and never calls its render, where the drift
    // happens.
    culled->x = 1e6f;
    for (Cloud* c : {shown, culled}) {
        // The clouds go straight into the live list, so the flag and the manager pointer are set
        // by hand.
        c->needsInit = false;
        c->manager = &manager;
        manager.liveList.push_back(c);
    }
    const float start = shown->x;
    printedBy([&] {
        for (int frame = 0; frame < 3; ++frame) manager.render(renderer);
    });
    EXPECT_TRUE(shown->visible);
    // Each draw moves the cloud one unit to the left, so three frames make three. No update runs
    // here, which shows that the drift depends on drawing alone.
    EXPECT_EQ(shown->x, start - 3);
    EXPECT_FALSE(culled->visible);
    EXPECT_EQ(culled->x, 1e6f);
}
