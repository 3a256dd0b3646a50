#include "Sources/CatapultGameplay.h"

#include <string>

#include "Framework/Render_Manager/AnimatorFL.h"
#include "Framework/Utils.h"
#include "Sources/GameData.h"
#include "Sources/Game_States/Game.h"
#include "Sources/Tolvo.h"
#include "Sources/TourData.h"

namespace Framework {

CatapultGameplay::CatapultGameplay(Tolvo* protagonist) : protagonist(protagonist) {}

void CatapultGameplay::update() {
    alive = false;
    Game::getInstance()->initHUDFlyingButtons();
}

void CatapultGameplay::updateCatapultLayers(AnimatorFL& animator) { updateCostumeLayers(animator, "LayerContainer"); }

void CatapultGameplay::updateCostumeLayers(AnimatorFL& animator, const std::string& containerName) {
    if (GetTour()->getType() == TOUR_CLASSIC) return;
    const int level = GameData::getInstance()->gliderLevel;
    const bool costumeOwned = level >= 0 && level < static_cast<int>(std::size(Tolvo::COSTUME_LAYERS));
    for (int i = 0; i < Tolvo::LAYER_VARIANTS; ++i) {
        for (const char* pattern : Tolvo::COSTUME_LAYERS)
            Tolvo::switchLayersOfSecondLevel(false, animator, strFormat(pattern, i), containerName);
        if (!costumeOwned) continue;
        const std::string chosen = strFormat(Tolvo::COSTUME_LAYERS[level], i);
        animator.showLayerByName(chosen);
        Tolvo::switchLayersOfSecondLevel(true, animator, chosen, containerName);
    }
}

}  // namespace Framework
