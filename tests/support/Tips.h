#pragma once

#include <string>

#include "Sources/TipsDialog.h"

// Puts the tips dialog back as the program starts with it: hidden, empty, no finger down.
inline void closeTips() {
    Framework::TipsDialog* tips = Framework::TipsDialog::getInstance();
    tips->clearTips();
    tips->shown = tips->active = false;
    tips->tipIndex = 0;
    Framework::gWaitTouchRelease = false;
}

// The queued lines' style flags, one group of four digits a line: mentor, bird, right, bottom.
inline std::string tipFlags() {
    std::string flags;
    for (const Framework::Tip& tip : Framework::TipsDialog::getInstance()->tips) {
        if (!flags.empty()) flags += ' ';
        for (bool flag : {tip.mentorSpeaks, tip.tolvoSpeaks, tip.textOnRight, tip.boxAtBottom}) flags += flag ? '1' : '0';
    }
    return flags;
}

// A tap: the finger goes down and comes up again.
inline void tapTips() {
    Framework::TipsDialog* tips = Framework::TipsDialog::getInstance();
    tips->onTouchBegin(true, 0, Framework::_TPoint<float>(240, 160));
    tips->onTouchEnd(true, 0, Framework::_TPoint<float>(240, 160));
}
