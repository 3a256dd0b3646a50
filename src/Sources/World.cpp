#include "Sources/World.h"

#include <algorithm>

#include "Framework/Debug_Helpers/SystemOut.h"
#include "Framework/Render_Manager/Image.h"
#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/ResourceHUB.h"
#include "Framework/Utils.h"
#include "Sources/BGTile.h"
#include "Sources/Cloud.h"
#include "Sources/EntityManager.h"
#include "Sources/GameData.h"
#include "Sources/Game_States/Game.h"
#include "Sources/Tolvo.h"
#include "Sources/TourData.h"
#include "Sources/Trampoline.h"

namespace Framework {

namespace {

// The cliff top by Cliff Height level: each level raises it.
constexpr float CLIFF_Y[] = {1500, 0, -1000, -2000, -3000, -4000, -5000, -6000};

// Scenery animations.
constexpr int ANIM_CLIFF_TOP = 0, ANIM_GROUND = 1, ANIM_CLIFF_FACE = 31, ANIM_START_MOUNTAINS = 16;

constexpr float GROUND_Y = 5000, MOUNTAINS_Y = 4400;
constexpr float MOUNTAIN_WIDTH = 1498, GROUND_WIDTH = 749;
constexpr int MOUNTAIN_TILES = 7, GROUND_TILES = 4;
// The cliff face below the cliff top, in tiles of this height.
constexpr float CLIFF_FACE_START = 870, CLIFF_FACE_STEP = 550;

// A grid of clouds: columns from x0 to x1 and rows from y0 to y1, both inclusive.
struct CloudLayer {
    float x0, x1, xStep;
    float y0, y1, yStep;
    float nearLimit, farLimit;
};
constexpr CloudLayer CLASSIC_CLOUDS[] = {
    {-1000, 1600, 650, -2000, 4000, 600, 1.0f, 0.6f},
    {-1000, 1400, 800, -1500, 2400, 650, 1.1f, 0.8f},
    {-1000, 1800, 350, 3000, 4000, 500, 0.6f, 0.5f},
};

// The sky by tour, as bytes: top and bottom colours.
struct Sky {
    int top[3], bottom[3];
};
constexpr Sky CLASSIC_SKY{{155, 180, 255}, {89, 131, 255}};
constexpr Sky USA_SKY{{126, 242, 255}, {74, 165, 255}};
// How far up the camera must be before the sky darkens at all, and where it is black.
constexpr float SKY_DARK_FROM = 2000, SKY_DARK_RANGE = 15000;

// Stars are drawn once the bird is above STARS_FROM; they fade in from STARS_FADE_START to STARS_LIT.
constexpr float STARS_FROM = -1500, STARS_FADE_START = -2000, STARS_LIT = -9000;

// The landmark stands this far ahead of the bird on the horizon.
constexpr float LANDMARK_AHEAD = 12483.334f, LANDMARK_Y = 7500, LANDMARK_PARALLAX = 0.12f;

void add(Entity* e) { EntityManager::getInstance()->addEntity(e); }

Color darkened(const int (&rgb)[3], float t) {
    Color c;
    c.r = easeLinear(rgb[0] / 255.0f, 0, t, SKY_DARK_RANGE);
    c.g = easeLinear(rgb[1] / 255.0f, 0, t, SKY_DARK_RANGE);
    c.b = easeLinear(rgb[2] / 255.0f, 0, t, SKY_DARK_RANGE);
    c.a = 1;
    c.argb = 0xFF000000u | colorByte(c.r) << 16 | colorByte(c.g) << 8 | colorByte(c.b);
    return c;
}

}  // namespace

float World::sCliffY = 200.0f;
World* World::spInstance = nullptr;

World* World::getInstance() {
    if (!spInstance) spInstance = new World();
    return spInstance;
}

World::World() {
    const GameData& data = *GameData::getInstance();
    const int level = data.cliffHeightLevel;
    if (level >= 0 && level < 8) sCliffY = CLIFF_Y[level];

    createClassicClouds();
    for (int i = 0; i < MOUNTAIN_TILES; ++i) {
        BGTile* tile = new BGTile(_TPoint<float>(MOUNTAIN_WIDTH * i, MOUNTAINS_Y), 0.5f, 11, ANIM_START_MOUNTAINS,
                                  MOUNTAIN_WIDTH * MOUNTAIN_TILES, true);
        add(tile);
        mountainTiles.push_back(tile);
    }
    for (int i = 0; i < GROUND_TILES; ++i)
        add(new BGTile(_TPoint<float>(GROUND_WIDTH * i, GROUND_Y), 1, 9, ANIM_GROUND, GROUND_WIDTH * GROUND_TILES,
                       true));
    // The cliff never moves; it wraps only to blur at speed.
    add(new BGTile(_TPoint<float>(-GROUND_WIDTH, sCliffY), 1, -2, ANIM_GROUND, 0, true));
    add(new BGTile(_TPoint<float>(0, sCliffY), 1, -2, ANIM_CLIFF_TOP, 0, true));
    for (float y = sCliffY + CLIFF_FACE_START; y < GROUND_Y; y += CLIFF_FACE_STEP)
        add(new BGTile(_TPoint<float>(15, y), 1, -2, ANIM_CLIFF_FACE, 0, true));
    if (data.launcherLevel == 0) add(new Trampoline(_TPoint<float>(580, sCliffY - 50)));
    setMountains(ANIM_START_MOUNTAINS, ANIM_START_MOUNTAINS, ANIM_START_MOUNTAINS, ANIM_START_MOUNTAINS);
}

World::~World() {
    if (spInstance == this) spInstance = nullptr;
}

void World::initialize() {
    touchable = worldSpace = zoomed = cullable = false;
    setZOrder(100);
}

void World::createClassicClouds() {
    for (const CloudLayer& layer : CLASSIC_CLOUDS)
        for (float x = layer.x0; x <= layer.x1; x += layer.xStep)
            for (float y = layer.y0; y <= layer.y1; y += layer.yStep) {
                // The x jitter is drawn first.
                const int jitterX = getRand(-12, 12);
                const int jitterY = getRand(-12, 12);
                add(new Cloud(_TPoint<float>(x + jitterX, y + jitterY), layer.nearLimit, layer.farLimit));
            }
}

void World::render(RenderManager& renderer) {
    const Sky& sky = GetTour()->getType() == TOUR_USA ? USA_SKY : CLASSIC_SKY;
    const float t = std::clamp(-3000 - Game::sCamera.y, SKY_DARK_FROM, SKY_DARK_RANGE);
    const Color top = darkened(sky.top, t), bottom = darkened(sky.bottom, t);
    renderer.fillRectVertexColored(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, bottom, bottom, top, top);
    if (Tolvo::getInstance()->y < STARS_FROM) renderStars(renderer);
}

void World::renderStars(RenderManager& renderer) {
    Image* stars = IMAGE_STARS_BG;
    if (!stars) return;
    Quad quad = *stars->getQuad();
    quad.setDestFromRect(Rect(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT));
    const _TPoint<float> camera = Game::sCamera;
    quad.setSrc(camera.x / SCREEN_WIDTH, camera.y / SCREEN_HEIGHT, (camera.x + 2.0f * stars->getWidth()) / SCREEN_WIDTH,
                (camera.y + stars->getHeight()) / SCREEN_HEIGHT);
    renderer.pushState();
    // Not limited: below the fade's start the alpha is negative and nothing shows.
    Color white;
    white.a = (Tolvo::getInstance()->y - STARS_FADE_START) / (STARS_LIT - STARS_FADE_START);
    white.argb = colorByte(white.a) << 24 | 0xFFFFFFu;
    renderer.setColor(white);
    renderer.enableColorMultiply();
    renderer.setBlendingMode(BLEND_ADDITIVE);
    renderer.drawImage(stars, 0, 0, quad, _TPoint<float>(0, 0));
    renderer.popState();
}

void World::setMountains(int a, int b, int c, int d) {
    if (b == -1) b = a;
    if (c == -1) c = a;
    if (d == -1) d = b;
    const int kinds[4] = {a, b, c, d};
    for (size_t i = 0; i < mountainTiles.size(); ++i) mountainTiles[i]->pendingAnim = kinds[i % 4];
}

void World::setLandmark(int id) {
    SystemOut::getInstance()->write(strFormat("-> Setting Landmark %i", id));
    BGTile* landmark = new BGTile(_TPoint<float>(Tolvo::getInstance()->x + LANDMARK_AHEAD, LANDMARK_Y),
                                  LANDMARK_PARALLAX, 99, id, 0, false);
    landmark->cullLeft = 2000;
    landmark->cullWidth = 4000;
    add(landmark);
}

}  // namespace Framework
