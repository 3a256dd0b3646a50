/*
 * Draws one drifting cloud whose random depth, fixed in the constructor, sets its scale, parallax,
 * z-order and wrapping distance together. Update wraps the cloud around the bird, while the drift
 * happens in the render.
 */
#include "Sources/Cloud.h"

#include <algorithm>
#include <cstdlib>

#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/ResourceHUB.h"
#include "Sources/BGTile.h"
#include "Sources/Game_States/Game.h"
#include "Sources/Tolvo.h"
#include "Sources/TourData.h"

namespace Framework {

namespace {

constexpr int CLASSIC_KINDS[] = {6, 7};
constexpr int USA_KINDS[] = {6, 7, 33, 34, 35};
// Half the wrapping window as it shows on the screen, whatever the depth.
constexpr float WINDOW = 2000.0f;

}  // namespace

Cloud::Cloud(_TPoint<float> pos, float nearLimit, float farLimit) {
    cullLeft = 500;
    cullTop = 250;
    cullWidth = 1000;
    cullHeight = 250;
    touchable = false;
    x = pos.x;
    y = pos.y;
    animator = AnimatorFL(SPRITE_WORLD, -1, 60);
    const bool usa = GetTour()->getType() == TOUR_USA;
    animator.setAnim(usa ? USA_KINDS[std::rand() % 5] : CLASSIC_KINDS[std::rand() % 2], -1);
    animator.setLooped(true);
    animator.setFPS(static_cast<float>(std::rand() % 45 + 5));
    // nearLimit must exceed farLimit by at least 0.001, since n is a divisor below. Limits of 1.0
    // and 0.5 give 500 steps, from 0.5 to 0.999.
    const int n = static_cast<int>((nearLimit - farLimit) * 1000.0f);
    const float s = farLimit + static_cast<float>(std::rand() % n) / 1000.0f;
    const float p = easeQuadraticIn(0, 1, std::min(s, 3.0f), 1);
    parallax = p;
    transform.scaleX = transform.scaleY = p;
    transform.applyScale = true;
    // Undoes the parallax: at 0.5, a cloud wanted at 300 is stored at 600.
    x = pos.x / p;
}

void Cloud::initialize() {
    // A scale of 0.5 gives z-order 50 on the classic tour and 100 on others.
    const double depth = (1.0 - static_cast<double>(transform.scaleX)) * 100.0;
    setZOrder(static_cast<int>(GetTour()->getType() == TOUR_CLASSIC ? depth : 50.0 + depth));
}

void Cloud::update() {
    // At parallax 0.5 the cloud wraps 4000 from the bird and jumps 8000.
    const float w = WINDOW / parallax;
    const float bird = Tolvo::getInstance()->x;
    if (x < bird - w)
        x += 2 * w;
    else if (x > bird + w)
        x -= 2 * w;
    animator.update();
}

void Cloud::render(RenderManager& renderer) {
    x -= 1;
    // The added 0.1 lets clouds blur from a scale of about 0.7.
    const float k = std::min(transform.scaleX + 0.1f, 1.0f);
    const bool blurred = Game::sCameraSpeed.x > BLUR_CAMERA_SPEED && k >= 0.8f;
    animator.sprite = blurred ? SPRITE_WORLDFF : SPRITE_WORLD;
    renderer.setBlendingMode(blurred ? BLEND_NORMAL_UNTINTED : BLEND_NORMAL);
    renderer.enableColorMultiply();
    renderer.setColor(0xFFFFFFFF);
    animator.render(renderer, transform);
    renderer.disableColorMultiply();
}

}  // namespace Framework
