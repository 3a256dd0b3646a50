#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Framework {

class Font;
class Image;
class LoadEvent;
class Music;
class PauseEvent;
class Sound;
class SpriteFL;

// An ordered list of load steps, run one step at a time behind a loading screen.
class Loader {
public:
    Loader();
    ~Loader();

    // Each appends a step that fills the handle from the registry when it is still empty.
    void addLoadEvent(Font** target, std::string name);
    void addLoadEvent(Image** target, std::string name);
    void addLoadEvent(SpriteFL** target, std::string name);
    void addLoadEvent(Sound** target, std::string name);
    void addLoadEvent(Music** target, std::string name);
    void addPauseEvent();

    // Runs the next step, if any is left.
    void doLoading();
    // Percent done: 100 once only the last step is left to run, and for an empty list.
    int getLoadingRatio();
    int getLoadIndex();
    int getLoadEventsCount();
    // Whether a pause step holds the list: the next step, or the last one once the list has run.
    bool isPaused();
    // Releases that hold; nothing when no pause step holds.
    void resume();
    // Deletes every step; what they loaded stays loaded and their handles stay set.
    void clearAndUnloadEvents();

    std::vector<std::unique_ptr<LoadEvent>> mLoadEvents;  // in running order
    int mLoadIndex = 0;                                   // the next step to run

private:
    // The pause step that the index stands on, or the last step once the list has run; null when
    // that step is of another kind.
    PauseEvent* holdingStep();
};

}  // namespace Framework
