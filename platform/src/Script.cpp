/*
 * Turns a text script into a list of commands in frame order and plays them to the screen, sensor
 * and navigator as frames begin. scriptLoadFromSetting reads the file and gives its text to
 * parseScript, which checks it line by line through parseLine and stops at the first error. The
 * accepted commands stay in one list with a cursor, which scriptBeginPass moves forward;
 * scriptScreenshots searches the same list without moving it. Loading comes first: until it
 * succeeds the list is empty and both do nothing. Both also rely on the frame order that
 * parseScript enforces.
 */
#include "Script.h"

#include <bps/screen.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "Standin.h"

namespace standin {

namespace {

// The error texts in parseLine spell out this limit and the screen size below, so they must change
// together.
constexpr long kMaxFrame = 1000000000;
constexpr int kWidth = 1024, kHeight = 600;

// A number is the whole word: the parse must stop at its end, not at a NUL byte inside it.
bool toLong(const std::string& word, long& value) {
    if (word.empty()) return false;
    char* end = nullptr;
    // strtol reports overflow only through errno and never clears it, so an old error would
    // otherwise reject a good number.
    errno = 0;
    value = std::strtol(word.c_str(), &end, 10);
    return errno == 0 && end == word.c_str() + word.size();
}

bool toFloat(const std::string& word, float& value) {
    if (word.empty()) return false;
    char* end = nullptr;
    errno = 0;
    value = std::strtof(word.c_str(), &end);
    // The words "inf" and "nan" parse without an error, so isfinite is what refuses them.
    return errno == 0 && end == word.c_str() + word.size() && std::isfinite(value);
}

// A word of the script as an error line shows it: in quotes, its first 80 characters, control bytes
// escaped (printable), so that no script can flood or steer the terminal.
std::string inQuotes(const std::string& word) {
    constexpr size_t kShown = 80;
    // The cut comes before the escaping, so no \xNN is split; 80 control bytes can still show as
    // 320 characters.
    return "'" + printable(word.substr(0, kShown)) + (word.size() > kShown ? "'..." : "'");
}

// Why a screenshot cannot be written at this path, or nothing when it can: the file goes into a
// folder of the run folder that exists, and never in place of anything that is there.
std::string screenshotPathProblem(const std::string& path) {
    // This test comes first because the calls below take a C string and would see only the part
    // before the NUL. The path must not be empty, as front() needs a character; parseLine refuses
    // an empty one earlier.
    if (path.find('\0') != std::string::npos) return "the screenshot path holds a NUL byte";
    const std::string shown = "screenshot path " + inQuotes(path);
    if (path.front() == '/') return shown + " is absolute: screenshots go into the run folder";
    for (const auto& part : std::filesystem::path(path))
        if (part == "..") return shown + " leads out of the run folder";
    struct stat info {};
    // lstat looks at a link itself, so even a link that points nowhere counts as being there.
    // writeScreenshot refuses an existing file again when it creates its own, since one may appear
    // after this check.
    if (lstat(path.c_str(), &info) == 0) return shown + " is already there: a screenshot never replaces a file";
    const size_t slash = path.rfind('/');
    // "shots/a.png" gives the folder "shots", and "a.png" gives ".". The slash is never at index
    // 0, because absolute paths were refused above.
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
    if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return shown + ": its folder does not exist";
    return "";
}

// Ties a command's word in the script to its kind. The match is exact, so "Down" is unknown.
struct Keyword {
    const char* name;
    ScriptCommand::Kind kind;
};
const Keyword kKeywords[] = {
    {"down", ScriptCommand::DOWN}, {"move", ScriptCommand::MOVE},
    {"up", ScriptCommand::UP},     {"tilt", ScriptCommand::TILT},
    {"screenshot", ScriptCommand::SCREENSHOT}, {"exit", ScriptCommand::EXIT},
};

// Parses one line that holds a command; false with the reason.
bool parseLine(const std::string& line, ScriptCommand& command, std::string& reason) {
    // The stream is read in stages: frame and name first, then either the rest of the line as a
    // path or the remaining words as arguments. A missing word stays empty and is refused by the
    // checks below.
    std::istringstream in(line);
    std::string frame, name;
    in >> frame >> name;
    if (!toLong(frame, command.frame) || command.frame < 1 || command.frame > kMaxFrame) {
        reason = inQuotes(frame) + " is not a frame number (1 to 1000000000)";
        return false;
    }
    const Keyword* keyword = nullptr;
    for (const Keyword& k : kKeywords)
        if (name == k.name) keyword = &k;
    if (!keyword) {
        reason = name.empty() ? "a command must follow the frame number" : "unknown command " + inQuotes(name);
        return false;
    }
    command.kind = keyword->kind;

    std::vector<std::string> args;
    // The path is the rest of the line without its outer blanks, not one word, so it may hold
    // spaces: "5 screenshot  my shot.png " gives "my shot.png".
    if (command.kind == ScriptCommand::SCREENSHOT) {
        std::string rest;
        std::getline(in, rest);
        size_t first = rest.find_first_not_of(" \t"), last = rest.find_last_not_of(" \t");
        if (first == std::string::npos) {
            reason = "screenshot needs a file path";
            return false;
        }
        command.path = rest.substr(first, last - first + 1);
        reason = screenshotPathProblem(command.path);
        return reason.empty();
    }
    for (std::string word; in >> word;) args.push_back(word);

    switch (command.kind) {
        case ScriptCommand::DOWN:
        case ScriptCommand::MOVE:
        case ScriptCommand::UP: {
            long x = 0, y = 0;
            // The exact count refuses extra words as well as missing ones. The numbers stay long
            // until the range check has passed, so the conversion to int cannot cut them.
            if (args.size() != 2 || !toLong(args[0], x) || !toLong(args[1], y)) {
                reason = name + " needs two whole numbers: x y";
                return false;
            }
            if (x < 0 || x > kWidth || y < 0 || y > kHeight) {
                reason = "position " + std::to_string(x) + " " + std::to_string(y) + " is off the 1024 x 600 screen";
                return false;
            }
            command.x = int(x);
            command.y = int(y);
            return true;
        }
        case ScriptCommand::TILT:
            // The values go straight into the command, so a bad third number leaves the first two
            // set; parseScript drops the command of a failed line.
            if (args.size() != 3 || !toFloat(args[0], command.xyz[0]) || !toFloat(args[1], command.xyz[1]) ||
                !toFloat(args[2], command.xyz[2])) {
                reason = "tilt needs three numbers: x y z in m/s^2";
                return false;
            }
            return true;
        // Only exit gets here, since screenshot has returned above.
        default:
            if (!args.empty()) {
                reason = "unexpected text " + inQuotes(args[0]) + " after exit";
                return false;
            }
            return true;
    }
}

// The script being played, and the next command to play.
std::vector<ScriptCommand> sScript;
size_t sNext = 0;
bool sLoaded = false;

}  // namespace

std::string printable(const std::string& text) {
    static const char kHex[] = "0123456789abcdef";
    std::string shown;
    for (const char byte : text) {
        // Where char is signed, bytes from 0x80 up would be negative, pass the first test and
        // index kHex out of range. ESC (0x1b) comes out as \x1b.
        const unsigned char c = static_cast<unsigned char>(byte);
        if (c < 0x20 || (c >= 0x7f && c <= 0x9f))
            shown += {'\\', 'x', kHex[c >> 4], kHex[c & 0xf]};
        else
            shown += byte;
    }
    return shown;
}

bool parseScript(const std::string& text, std::vector<ScriptCommand>& commands, std::string& error) {
    commands.clear();
    std::istringstream in(text);
    std::string line;
    // 0 means no exit yet, which works because parseLine accepts no frame below 1.
    long exitFrame = 0;
    std::map<std::string, int> shotLines;  // each screenshot's file, by the line that writes it
    for (int number = 1; std::getline(in, line); ++number) {
        // Takes off the carriage return of a CRLF line, which would otherwise end up as the last
        // character of a screenshot path.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        ScriptCommand command;
        std::string reason;
        // The branch is empty because parseLine has already set the reason; being first in the
        // chain, it keeps the later checks from using a half-filled command.
        if (!parseLine(line, command, reason)) {
        } else if (!commands.empty() && command.frame < commands.back().frame) {
            // Equal frames are allowed and keep their order in the script. After "100 exit", a
            // line for frame 100 still passes, one for 101 does not.
            reason = "frame " + std::to_string(command.frame) + " comes after frame " +
                     std::to_string(commands.back().frame);
        } else if (exitFrame && command.frame > exitFrame) {
            reason = "nothing can follow the exit at frame " + std::to_string(exitFrame);
        } else if (exitFrame && command.kind == ScriptCommand::EXIT) {
            reason = "a second exit";
        } else if (command.kind == ScriptCommand::SCREENSHOT) {
            // Normalising makes "shots/./a.png" and "shots/a.png" the same key. emplace leaves an
            // existing entry alone, so the error names the line that took the path first.
            const auto taken =
                shotLines.emplace(std::filesystem::path(command.path).lexically_normal().string(), number);
            if (!taken.second)
                reason = "screenshot path " + inQuotes(command.path) + " is taken by line " +
                         std::to_string(taken.first->second);
        }
        if (!reason.empty()) {
            error = "line " + std::to_string(number) + ": " + reason;
            return false;
        }
        if (command.kind == ScriptCommand::EXIT) exitFrame = command.frame;
        commands.push_back(command);
    }
    if (!exitFrame) {
        error = "the script has no exit command";
        return false;
    }
    return true;
}

bool scriptLoadFromSetting(std::string& error) {
    // Everything is reset before the first return, so a failed load leaves no earlier script to
    // play.
    sScript.clear();
    sNext = 0;
    sLoaded = false;
    // getenv is read directly because setting() gives NULL both for unset and for empty, and the
    // two differ here.
    const char* path = std::getenv("TOLVO_INPUT_SCRIPT");
    if (!path) return true;
    // Set but empty is a mistake, most likely a variable that expanded to nothing: refused rather
    // than taken as no script, which would open an interactive window instead of running a test.
    if (!*path) {
        error =
            "input script: TOLVO_INPUT_SCRIPT is set but empty; name a script file, or unset it to play in a window";
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "input script " + printable(path) + ": cannot be read";
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    if (!parseScript(text.str(), sScript, error)) {
        error = "input script " + printable(path) + ":" + (error.rfind("line ", 0) == 0 ? error.substr(5) : " " + error);
        sScript.clear();
        return false;
    }
    sLoaded = true;
    return true;
}

bool scriptLoaded() { return sLoaded; }

bool scriptScreenshots(long frame) {
    // The binary search finds the first command of the frame, and the loop then walks the others
    // that share it. It does not depend on the cursor, so a frame can be asked about before or
    // after its commands are played.
    auto at = std::lower_bound(sScript.begin(), sScript.end(), frame,
                               [](const ScriptCommand& command, long f) { return command.frame < f; });
    for (; at != sScript.end() && at->frame == frame; ++at)
        if (at->kind == ScriptCommand::SCREENSHOT) return true;
    return false;
}

void scriptBeginPass(long frame) {
    static const int kTouchTypes[] = {SCREEN_EVENT_TOUCH_DOWN, SCREEN_EVENT_TOUCH_MOVE, SCREEN_EVENT_TOUCH_UP};
    // The cursor outlives the call, so each command plays once. Comparing with <= also plays
    // commands of earlier frames that had no pass of their own, in script order.
    for (; sLoaded && sNext < sScript.size() && sScript[sNext].frame <= frame; ++sNext) {
        const ScriptCommand& command = sScript[sNext];
        switch (command.kind) {
            case ScriptCommand::DOWN:
            case ScriptCommand::MOVE:
            case ScriptCommand::UP:
                // The kind is the index into kTouchTypes, so DOWN, MOVE and UP must stay the first
                // three values of Kind, in that order.
                screenPushTouch(kTouchTypes[command.kind], command.x, command.y);
                break;
            case ScriptCommand::TILT:
                sensorSetReading(command.xyz[0], command.xyz[1], command.xyz[2]);
                break;
            case ScriptCommand::SCREENSHOT:
                screenRequestScreenshot(command.path);
                break;
            case ScriptCommand::EXIT:
                navigatorPushExit();
                break;
        }
    }
}

}  // namespace standin
