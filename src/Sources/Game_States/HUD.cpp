/*
 * Draws the flight overlay: the toolbar's buttons first, then a cluster of gauges whose readings
 * come afresh from the protagonist and the game data at each drawing. A reading becomes a time
 * within an animation of the captions sprite, so a gauge is posed by its value instead of being
 * played. The constructor picks the skin once, and render chooses the matching layout from that
 * skin and the tour. The skin animator and the needle's time are globals, shared by every HUD.
 */
#include "Sources/Game_States/HUD.h"

#include <algorithm>
#include <string>

#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/Render_Manager/SpriteFL.h"
#include "Framework/ResourceHUB.h"
#include "Framework/Utils.h"
#include "Sources/GameData.h"
#include "Sources/Tolvo.h"
#include "Sources/TourData.h"

namespace Framework {

AnimatorFL gSkin;
float gSpeedTime = 0;

namespace {

constexpr unsigned int GAUGE_COLOR = 0xFF996633u;
constexpr float GAUGE_SCALE = 1.1f;
// Every gauge animation runs over this time from the start of its range to its end.
constexpr float GAUGE_TIME = 2.0f;
// A value at or above its full mark holds its gauge at the end. An altitude of 250 gives 2 x 250 /
// 1000 = 0.5 s, and 35 of fuel gives 1 s.
constexpr float FULL_ALTITUDE = 1000, FULL_FUEL = 70, FULL_SPEED = 200;
// The needle closes this part of its gap each drawing.
constexpr float NEEDLE_EASE = 20;
constexpr int FIXED_OVERLAY = 42;
constexpr int FUTURE_ALTITUDE = 64, FUTURE_FUEL = 63, FUTURE_NEEDLE = 62, FUTURE_DISTANCE = 56, FUTURE_SPEED = 53;

// The gauge time of a value over its full range, held at both ends.
float gaugeTime(float value, float full) { return std::clamp(GAUGE_TIME * value / full, 0.0f, GAUGE_TIME); }

void drawAt(RenderManager& renderer, int anim, float time) {
    renderer.drawAnim(SPRITE_CAPTIONS, anim, time, 0, 0, _TPoint<float>(0, 0));
}

// Each character of a zero-padded number as one digit animation, the last one first.
void drawDigits(RenderManager& renderer, const std::string& text, int count, int firstAnim) {
    for (int i = count - 1; i >= 0; --i) {
        const AnimFL* a = SPRITE_CAPTIONS ? SPRITE_CAPTIONS->getAnim(firstAnim + i) : nullptr;
        const int d = text[i] - '0';
        // Digit d is shown at (d + 1) tenths of the animation: 0 at one tenth, 7 at eight tenths,
        // 9 at the very end. A missing animation gives time 0.
        drawAt(renderer, firstAnim + i, (d + 1) * (a ? a->duration : 0) / 10);
    }
}

void drawDistance(RenderManager& renderer, int firstAnim) {
    drawDigits(renderer, strFormat("%.6i", static_cast<int>(Tolvo::getInstance()->distance)), 6, firstAnim);
}

void drawAltitude(RenderManager& renderer, Rect clip, int anim) {
    renderer.pushState();
    // The clip is set between push and pop so that it cuts only the altitude gauge, not what is
    // drawn after it.
    renderer.setClip(clip);
    drawAt(renderer, anim, gaugeTime(Tolvo::getInstance()->altitude, FULL_ALTITUDE));
    renderer.popState();
}

float fuelTime() { return gaugeTime(GameData::getInstance()->fuel, FULL_FUEL); }

// Moves the needle a part of the way to the bird's speed.
float needleTime() {
    // The step is taken per call, so each layout calls this once per drawing; a second call would
    // make the needle faster. At a speed of 100 the target is 1 s, and a needle at 0 goes to 0.05,
    // then 0.0975.
    gSpeedTime += (gaugeTime(Tolvo::getInstance()->displaySpeed, FULL_SPEED) - gSpeedTime) / NEEDLE_EASE;
    return gSpeedTime;
}

}  // namespace

HUD::HUD() {
    gSkin = AnimatorFL(SPRITE_CAPTIONS, -1, 60);
    gSkin.setAnim(HUD_SKIN_BASIC, -1);
    showGauges = true;
    const GameData& data = *GameData::getInstance();
    const int levels[] = {data.rocketLevel, data.gliderLevel, data.launcherLevel};
    const auto owns = [&levels](int level) {
        return std::find(std::begin(levels), std::end(levels), level) != std::end(levels);
    };
    if (std::all_of(std::begin(levels), std::end(levels), [](int level) { return level == -1; })) {
        showGauges = false;
        return;
    }
    // The lowest level owned decides: levels 2, 1, -1 give the advanced skin, and 2, -1, 0 the
    // basic one. The future skin is left for gear with neither a 0 nor a 1.
    gSkin.setAnim(owns(0) ? HUD_SKIN_BASIC : owns(1) ? HUD_SKIN_ADVANCED : HUD_SKIN_FUTURE, -1);
    gSkin.play();
}

void HUD::update() {
    ToolBar::update();
    gSkin.update();
}

void HUD::render(RenderManager& renderer) {
    ToolBar::render(renderer);
    if (!showGauges) return;
    renderer.pushMatrix();
    renderer.scaleMatrix(GAUGE_SCALE, GAUGE_SCALE, 1);
    renderer.pushState();
    // Only the advanced skin has a layout of its own for this tour; the basic one looks the same
    // on every tour.
    const bool usa = GetTour()->getType() == TOUR_USA;
    if (gSkin.currentAnim == HUD_SKIN_FUTURE)
        drawFutureHUD(renderer);
    else if (usa && gSkin.currentAnim == HUD_SKIN_ADVANCED)
        drawNormalHUD(89, 81, 82, 83, 64, renderer);
    else
        drawNormalHUD(41, 40, 39, 47, 46, renderer);
    renderer.popState();
    renderer.popMatrix();
}

// Draw order is the layering: distance and altitude lie under the skin, the needle, fuel and front
// over it.
void drawNormalHUD(int speedAnim, int fuelAnim, int frontAnim, int digitBase, int altitudeAnim,
                   RenderManager& renderer) {
    renderer.setColor(GAUGE_COLOR);
    drawDistance(renderer, digitBase);
    drawAltitude(renderer, Rect(0, 13.2f, 30.4f, 96.9f), altitudeAnim);
    gSkin.render(renderer);
    drawAt(renderer, FIXED_OVERLAY, 0);
    drawAt(renderer, speedAnim, needleTime());
    drawAt(renderer, fuelAnim, fuelTime());
    drawAt(renderer, frontAnim, 0);
}

// Here the needle and fuel lie under the skin, and the digits come last, on top.
void drawFutureHUD(RenderManager& renderer) {
    renderer.setColor(GAUGE_COLOR);
    drawAltitude(renderer, Rect(2.2f, 8.8f, 27.5f, 84.5f), FUTURE_ALTITUDE);
    drawAt(renderer, FUTURE_FUEL, fuelTime());
    drawAt(renderer, FUTURE_NEEDLE, needleTime());
    gSkin.render(renderer);
    drawDistance(renderer, FUTURE_DISTANCE);
    drawDigits(renderer, strFormat("%.3i", static_cast<int>(Tolvo::getInstance()->displaySpeed)), 3, FUTURE_SPEED);
}

}  // namespace Framework
