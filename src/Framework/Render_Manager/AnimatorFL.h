#pragma once

namespace Framework {

class RenderManager;
class SpriteFL;

// Play states of an animator.
enum AnimPlayState {
    ANIM_IDLE = 0,
    ANIM_PLAYING = 1,
    ANIM_PAUSED = 2,
    ANIM_STOPPED = 3,
    ANIM_ENDED = 4,
};

// Plays the animations of one FL sprite for one object.
class AnimatorFL {
public:
    AnimatorFL() = default;
    AnimatorFL(SpriteFL* sprite, int const& anim, int const& fps)
        : sprite(sprite), fps(static_cast<float>(fps)) {
        if (anim != -1) setAnim(anim, -1);
    }

    void setAnim(int anim, int next) {
        if (anim != currentAnim) {
            currentAnim = anim;
            playState = ANIM_PLAYING;
            animTime = 0;
        }
        nextAnim = next;
    }
    void play() { playState = ANIM_PLAYING; }
    void stop() { playState = ANIM_STOPPED; }
    void setLooped(bool loop) { looped = loop; }
    void update() {}
    void render(RenderManager&) {}

    SpriteFL* sprite = nullptr;
    int currentAnim = -1;
    int nextAnim = -1;
    float animTime = 0;
    float fps = 60;
    bool looped = false;
    int playState = ANIM_IDLE;
};

}  // namespace Framework
