#pragma once

// The input script of script mode: one command a line, each at a frame number.
//
//   <frame> down <x> <y>        a finger touches the screen at pixel (x, y)
//   <frame> move <x> <y>        the finger moves there
//   <frame> up <x> <y>          the finger is released there
//   <frame> tilt <x> <y> <z>    the accelerometer reads (x, y, z) in m/s^2 from then on
//   <frame> screenshot <path>   the frame, once presented, is written to a PNG file
//   <frame> exit                the navigator asks the program to exit
//
// Frames count from 1 and never go back; blank lines and lines starting with '#' are skipped.
// A script has exactly one exit and nothing after its frame.

#include <string>
#include <vector>

namespace standin {

struct ScriptCommand {
    enum Kind { DOWN, MOVE, UP, TILT, SCREENSHOT, EXIT };
    long frame = 0;
    Kind kind = EXIT;
    int x = 0, y = 0;
    float xyz[3] = {0, 0, 0};
    std::string path;
};

// Parses a whole script; on error returns false with "line N: reason" (or just the reason when it
// concerns no single line) in error.
bool parseScript(const std::string& text, std::vector<ScriptCommand>& commands, std::string& error);

}  // namespace standin
