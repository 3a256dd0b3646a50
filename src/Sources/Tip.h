#pragma once

#include <string>

namespace Framework {

// One line queued in the tips dialog: its text (drawn unchanged) and who speaks and where it stands.
struct Tip {
    std::string text;
    bool tolvoSpeaks = false;   // the bird's portrait speaks
    bool mentorSpeaks = false;  // the mentor's portrait speaks
    bool textOnRight = false;   // with a speaker, the text is right-aligned at x 342
    bool boxAtBottom = false;   // else the whole dialog stands 180 units higher
};

}  // namespace Framework
