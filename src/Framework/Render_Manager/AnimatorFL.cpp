/*
 * Keeps one object's playback state over an animation shared with other objects. setAnim picks the
 * animation, update adds time and decides what follows at the end, and render lends the loop
 * switch and layer parameters to the shared animation for one draw. The play state decides which
 * of these calls have an effect. Lookups go through getAnim, which gives null without a sprite,
 * and its callers then do nothing with the animation.
 */
#include "Framework/Render_Manager/AnimatorFL.h"

#include "Framework/Debug_Helpers/SystemOut.h"
#include "Framework/Render_Manager/RenderManager.h"
#include "Framework/Render_Manager/SpriteFL.h"
#include "Framework/Utils.h"

namespace Framework {

AnimatorFL::AnimatorFL(SpriteFL* sprite, int const& anim, int const& speed)
    : sprite(sprite), fps(static_cast<float>(speed)) {
    if (!sprite) {
        SystemOut::getInstance()->write(
            strFormat("ERROR in line %i - file %s", 388, "../src/Framework/Render_Manager/SpriteFL"));
        SystemOut::getInstance()->write("*** WARNING!!!: Initializing animatorFL with a NULL sprite ***");
    }
    // With -1 the animator stays idle, neither updated nor drawn, until setAnim or play changes
    // its state.
    if (anim == -1) return;
    setAnim(anim, -1);
    playState = ANIM_PLAYING;
}

void AnimatorFL::setAnim(int anim, int next) {
    if (anim != currentAnim) {
        currentAnim = anim;
        playState = ANIM_PLAYING;
        animTime = 0;
        const AnimFL* a = getAnim();
        looped = a && a->looped;
    }
    nextAnim = next;
    // Parameters hold layer indices checked against the animation current when they were added, so
    // they are dropped here. Callers must add theirs after setAnim, not before.
    params.clear();
}

AnimFL* AnimatorFL::getAnim() { return sprite ? sprite->getAnim(currentAnim) : nullptr; }

void AnimatorFL::play() { playState = ANIM_PLAYING; }

void AnimatorFL::pause() { playState = ANIM_PAUSED; }

void AnimatorFL::stop() { playState = ANIM_STOPPED; }

void AnimatorFL::reset() { animTime = 0; }

void AnimatorFL::setLooped(bool loop) { looped = loop; }

void AnimatorFL::setFPS(float const& speed) { fps = speed; }

void AnimatorFL::end() {
    if (const AnimFL* a = getAnim()) animTime = a->duration;
}

void AnimatorFL::update() {
    if (playState != ANIM_PLAYING || currentAnim == -1) return;
    const AnimFL* a = getAnim();
    if (!a) return;  // a sprite without animations never advances
    // The speed is relative to 60: at 30 each update adds half of FRAME_TIME, at 120 twice as
    // much.
    animTime += (fps / 60.0f) * FRAME_TIME;
    if (animTime < a->duration) return;
    // A queued animation takes over even from a looped one. Without a queue, a looped animation
    // keeps playing and animTime goes on growing past the duration; it is not wrapped here.
    if (nextAnim != -1)
        setAnim(nextAnim, -1);
    else if (!looped)
        playState = ANIM_ENDED;
}

void AnimatorFL::render(RenderManager& renderer, Transform const& transform) {
    if (playState == ANIM_IDLE || playState == ANIM_STOPPED) return;
    AnimFL* a = getAnim();
    if (!a) return;
    // The loop flag belongs to the shared animation, so its own value is kept and put back after
    // the draw.
    const bool ownLoop = a->looped;
    a->looped = looped;
    // Parameters act in the order they were added: PARAM_HIDE_ALL followed by PARAM_SHOW_LAYER 2
    // leaves layer 2 alone visible, while the reverse order hides everything.
    for (const Param& p : params) applyParam(a, p);
    renderer.drawAnimTransform(sprite, currentAnim, animTime, transform);
    // The next animator drawing this animation must not see our parameters.
    if (!params.empty())
        for (LayerFL& layer : a->layers) layer.visible = true;
    a->looped = ownLoop;
}

void AnimatorFL::render(RenderManager& renderer) { render(renderer, defaultTransform); }

void AnimatorFL::addParam(Param::eParams type, int layer) {
    // These four kinds use the layer index, so it is checked against the current animation; the
    // hide-all and show-all kinds ignore it.
    const bool namesLayer = type == Param::PARAM_HIDE_LAYER || type == Param::PARAM_SHOW_LAYER ||
                            type == Param::PARAM_ALL_BUT_LAYER || type == Param::PARAM_ONLY_LAYER;
    if (namesLayer) {
        const AnimFL* a = getAnim();
        if (layer < 0 || !a || layer >= static_cast<int>(a->layers.size())) return;
    }
    params.push_back(Param{type, layer});
}

void AnimatorFL::applyParam(AnimFL* anim, Param const& param) {
    if (!anim) return;
    auto all = [anim](bool visible) {
        for (LayerFL& layer : anim->layers) layer.visible = visible;
    };
    auto one = [anim, &param](bool visible) {
        if (param.layer >= 0 && param.layer < static_cast<int>(anim->layers.size()))
            anim->layers[param.layer].visible = visible;
    };
    switch (param.type) {
        case Param::PARAM_ALL_BUT_LAYER: all(true); one(false); break;
        case Param::PARAM_HIDE_LAYER: one(false); break;
        case Param::PARAM_HIDE_ALL: all(false); break;
        case Param::PARAM_SHOW_ALL: all(true); break;
        case Param::PARAM_SHOW_LAYER: one(true); break;
        case Param::PARAM_ONLY_LAYER: all(false); one(true); break;
        default: break;
    }
}

void AnimatorFL::cleanParams() { params.clear(); }

void AnimatorFL::hideLayerByName(std::string name) {
    if (const AnimFL* a = getAnim()) addParam(Param::PARAM_HIDE_LAYER, a->getLayerIDByName(name));
}

void AnimatorFL::showLayerByName(std::string name) {
    if (const AnimFL* a = getAnim()) addParam(Param::PARAM_SHOW_LAYER, a->getLayerIDByName(name));
}

}  // namespace Framework
