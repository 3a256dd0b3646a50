#pragma once

#include <string>

#include "AssetFiles.h"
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

// A tips sprite on a 64 x 64 atlas of four 16 x 16 cells (red, green, blue, white along the top),
// each animation one cell: the box red at (0, 300), opening and closing in 0.25 s; the mentor green
// at (20, 300); the bird blue at (40, 300); the tap marker white at (60, 300), looped.
inline TtrFile tipsSprite() {
    auto still = [](int cell, int x, int frames, bool looped) {
        TtrKey first, last;
        first.content = last.content = cell + 1;
        first.x = last.x = x;
        first.y = last.y = 300;
        last.frame = frames;
        TtrAnim anim;
        anim.looped = looped;
        anim.layers = {{"Layer", {first, last}}};
        return anim;
    };
    TtrFile file;
    file.tiles = {{0, 0, 16, 16}, {16, 0, 16, 16}, {32, 0, 16, 16}, {48, 0, 16, 16}};
    file.anims = {still(0, 0, 15, false), still(0, 0, 15, false), still(1, 20, 20, true), still(1, 20, 0, false),
                  still(2, 40, 0, false), still(2, 40, 20, true),  still(3, 60, 30, true)};
    return file;
}

// Writes the tips sprite, without its picture, into the working directory's assets.
inline void writeTipsSprite() { writeAsset("Common/PopUp_Tips.ttr", tipsSprite().text()); }
