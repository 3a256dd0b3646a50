#pragma once

#include <string>
#include <vector>

#include "Framework/Render_Manager/AnimatorFL.h"
#include "Framework/Utils.h"
#include "Sources/Tip.h"

namespace Framework {

class RenderManager;

// Set by a touch that began, cleared when it ends: one tap advances the dialog by one line only.
extern bool gWaitTouchRelease;

// The speech-box dialog through which the game talks to the player, drawn over every screen. It
// types the current line one character a frame and shows the next line at each tap; while shown
// it is modal: the application object freezes the screens and gives every touch to it.
//
// A script calls clearTips(), then for each line sets the four style flags and calls pushTip(),
// and finally showTips().
class TipsDialog {
public:
    static TipsDialog* getInstance();

    void pushTip(std::string text);
    // Empties the queue and clears the style flags; an open dialog stays open.
    void clearTips();
    // Opens the dialog on the first queued line; does nothing when the queue is empty.
    void showTips();

    void update();
    void render(RenderManager& renderer);
    // The position and id are not used.
    void onTouchBegin(bool inside, int id, _TPoint<float> point);
    void onTouchMove(bool inside, int id, _TPoint<float> point);
    void onTouchEnd(bool inside, int id, _TPoint<float> point);

    bool shown = false;   // on screen: the screens are frozen and see no touch
    bool active = false;  // updates and draws; set and cleared with shown
    int tipIndex = 0;     // the current line
    int charsShown = 0;   // characters of the current line typed so far
    float typeTimer = 0;  // seconds since the last character was typed
    std::vector<Tip> tips;
    AnimatorFL boxAnim;         // 0 opens the box, 1 closes it
    AnimatorFL tolvoPortrait;   // 5 speaking, 4 silent
    AnimatorFL mentorPortrait;  // 2 speaking, 3 silent
    AnimatorFL tapAnim;         // 6, the looping tap marker
    // The style of the next pushTip.
    bool mentorSpeaks = false;
    bool tolvoSpeaks = false;
    bool textOnRight = false;
    bool boxAtBottom = false;

private:
    TipsDialog() = default;
    bool hasCurrentTip() const { return tipIndex >= 0 && tipIndex < static_cast<int>(tips.size()); }
};

}  // namespace Framework
