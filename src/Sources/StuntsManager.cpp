#include "Sources/StuntsManager.h"

#include "Framework/ResourceHUB.h"

namespace Framework {

namespace {

int gFinalScoreShow = 0;     // the combo money shown
float gFinalScoreTimer = 0;  // seconds the combo money stays on screen

}  // namespace

StuntsManager* StuntsManager::getInstance() {
    static StuntsManager* spInstance = new StuntsManager();
    return spInstance;
}

void StuntsManager::initialize() {
    gFinalScoreShow = 0;
    gFinalScoreTimer = 0;
    praiseAnimator = AnimatorFL(SPRITE_CAPTIONS, -1, 60);
}

void StuntsManager::reset() {
    currentStunt = Stunt();
    std::vector<Stunt>().swap(pendingStunts);
    gFinalScoreTimer = 0;
    gFinalScoreShow = 0;
}

void StuntsManager::update() {}

void StuntsManager::render(RenderManager&) {}

}  // namespace Framework
