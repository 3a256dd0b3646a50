#include "Sources/CatapultGameplay.h"

#include <string>

#include "Framework/Debug_Helpers/SystemOut.h"
#include "Framework/Render_Manager/AnimatorFL.h"
#include "Framework/Render_Manager/SpriteFL.h"
#include "Framework/Utils.h"
#include "Sources/GameData.h"
#include "Sources/TourData.h"

namespace Framework {

namespace {

// Layers of the same piece carry an index suffix 0 to 6.
constexpr int LAYER_VARIANTS = 7;

// The costume sets, by glider-class level.
const char* const COSTUME_LAYERS[] = {"White %i", "Vorlak Costume %i", "Cannon Costume %i"};

// Shows or hides a layer of the animation that the container layer of the animator's current
// animation nests (the index of its first keyframe). The flag lives in the sprite, so every animator
// of it sees the change until it is written again. A container without a keyframe, or naming no
// animation of the sprite, changes nothing.
void switchNestedLayer(bool show, AnimatorFL& animator, const std::string& layerName,
                       const std::string& containerName) {
    AnimFL* anim = animator.getAnim();
    const int container = anim ? anim->getLayerIDByName(containerName) : -1;
    if (container < 0) return;
    const LayerFL& layer = anim->layers[container];
    const int nested = layer.frames.empty() ? -1 : layer.frames.front().index;
    if (nested < 0 || nested >= static_cast<int>(animator.sprite->mAnims.size())) {
        SystemOut::getInstance()->write("-> " + containerName + " nests no animation of the sprite");
        return;
    }
    AnimFL& inside = animator.sprite->mAnims[nested];
    const int target = inside.getLayerIDByName(layerName);
    if (target >= 0) inside.layers[target].visible = show;
}

}  // namespace

void CatapultGameplay::updateCatapultLayers(AnimatorFL& animator) { updateCostumeLayers(animator, "LayerContainer"); }

void CatapultGameplay::updateCostumeLayers(AnimatorFL& animator, const std::string& containerName) {
    if (GetTour()->getType() == TOUR_CLASSIC) return;
    const int level = GameData::getInstance()->gliderLevel;
    const bool costumeOwned = level >= 0 && level < static_cast<int>(std::size(COSTUME_LAYERS));
    for (int i = 0; i < LAYER_VARIANTS; ++i) {
        for (const char* pattern : COSTUME_LAYERS)
            switchNestedLayer(false, animator, strFormat(pattern, i), containerName);
        if (!costumeOwned) continue;
        const std::string chosen = strFormat(COSTUME_LAYERS[level], i);
        animator.showLayerByName(chosen);
        switchNestedLayer(true, animator, chosen, containerName);
    }
}

}  // namespace Framework
