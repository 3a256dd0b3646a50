#pragma once

#include <string>
#include <vector>

#include "Framework/Transform.h"

namespace Framework {

class RenderManager;
class SpriteFL;
struct AnimFL;

// Play states of an animator.
enum AnimPlayState {
    ANIM_IDLE = 0,     // not updated, not drawn
    ANIM_PLAYING = 1,  // updated and drawn
    ANIM_PAUSED = 2,   // drawn with its time frozen
    ANIM_STOPPED = 3,  // not updated, not drawn
    ANIM_ENDED = 4,    // drawn at the animation's end
};

// A layer parameter: shows or hides layers of the current animation at every draw.
struct Param {
    enum eParams {
        PARAM_ALL_BUT_LAYER = -3,  // every layer visible, then the given one hidden
        PARAM_HIDE_LAYER = -2,
        PARAM_HIDE_ALL = -1,
        PARAM_SHOW_ALL = 1,
        PARAM_SHOW_LAYER = 2,
        PARAM_ONLY_LAYER = 3,  // every layer hidden, then the given one visible
    };
    int type = 0;   // an eParams value; 0 has no effect
    int layer = 0;  // a layer index of the current animation
};

// Plays the animations of one FL sprite for one object: the current and the queued animation, the
// time, speed and loop switch, a default transform and layer parameters. The sprite is shared and
// never copied: the loop switch and the parameters are written into the shared animation just for
// the length of this animator's draw.
class AnimatorFL {
public:
    AnimatorFL() = default;
    // Starts anim at once (-1: none) at the given speed (60 is real time).
    AnimatorFL(SpriteFL* sprite, int const& anim, int const& speed);

    // A different animation starts from time 0, playing, with its own loop flag; the same one keeps
    // its time and state. Either way next is queued and the layer parameters are dropped.
    void setAnim(int anim, int next);
    AnimFL* getAnim();
    void play();
    void pause();
    void stop();
    void reset();
    void setLooped(bool looped);
    void setFPS(float const& speed);
    // Moves the time to the end; a playing animator ends or chains at its next update.
    void end();
    // One frame of time, in ANIM_PLAYING only.
    void update();
    void render(RenderManager& renderer, Transform const& transform);
    void render(RenderManager& renderer);

    // Parameters that name a layer the current animation does not have are dropped.
    void addParam(Param::eParams type, int layer);
    void applyParam(AnimFL* anim, Param const& param);
    void cleanParams();
    // Nothing happens for a name the current animation lacks.
    void hideLayerByName(std::string name);
    void showLayerByName(std::string name);

    std::vector<Param> params;
    SpriteFL* sprite = nullptr;
    int currentAnim = -1;
    int nextAnim = -1;
    float animTime = 0;
    float fps = 60;
    bool looped = false;
    Transform defaultTransform;
    int playState = ANIM_IDLE;
};

}  // namespace Framework
