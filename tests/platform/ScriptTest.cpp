/*
 * Checks parseScript, which turns the text of an input script into ScriptCommand entries or stops
 * with one error message, and then the program exit that a bad script causes. The first tests hand
 * the text over directly and compare the returned list, or the exact error. Screenshot paths are
 * judged against the file system, so those tests set up a folder and its contents before they
 * parse. The last test goes through the environment instead: screen_create_context finds the
 * script named by TOLVO_INPUT_SCRIPT, and a bad one must end the process with code 2 and the
 * message on stderr.
 */
#include <gtest/gtest.h>

#include <bps/screen.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../support/RunFolder.h"
#include "Passes.h"
#include "Script.h"

using standin::parseScript;
using standin::ScriptCommand;
using namespace std::string_literals;

// The script mixes in what the parser has to tolerate: a comment, an empty line, leading blanks, a
// carriage return before the newline, and blanks around the screenshot path, whose inner space
// must survive. The move to 1024 600 shows that the far edges count as on the screen, and two
// commands may share a frame.
TEST(Script, ReadsEveryCommand) {
    RunFolder folder;  // screenshots go into folders of the run folder that exist
    std::filesystem::create_directory("shots");
    std::vector<ScriptCommand> commands;
    std::string error;
    ASSERT_TRUE(parseScript("# a comment\n"
                            "\n"
                            "  1 down 0 0\r\n"
                            "2 move 1024 600\n"
                            "2 up 512 300\n"
                            "3 tilt -1.5 9.8 0\n"
                            "4 screenshot  shots/title screen.png \n"
                            "4 exit\n",
                            commands, error))
        << error;
    // An ASSERT, because the loop below indexes expected by the size of commands, and the later
    // checks read entries 3 and 4 directly. A wrong count would run past the end of one of them.
    ASSERT_EQ(commands.size(), 6u);
    const struct {
        long frame;
        ScriptCommand::Kind kind;
        // Commands that carry no position, such as tilt, screenshot and exit, must leave both at
        // 0.
        int x, y;
    } expected[] = {{1, ScriptCommand::DOWN, 0, 0}, {2, ScriptCommand::MOVE, 1024, 600}, {2, ScriptCommand::UP, 512, 300},
                    {3, ScriptCommand::TILT, 0, 0}, {4, ScriptCommand::SCREENSHOT, 0, 0}, {4, ScriptCommand::EXIT, 0, 0}};
    for (size_t i = 0; i < commands.size(); ++i) {
        EXPECT_EQ(commands[i].frame, expected[i].frame) << i;
        EXPECT_EQ(commands[i].kind, expected[i].kind) << i;
        EXPECT_EQ(commands[i].x, expected[i].x) << i;
        EXPECT_EQ(commands[i].y, expected[i].y) << i;
    }
    // Exact comparison works here because the expected values are floats too: -1.5 has an exact
    // binary form, while 9.8 matches only if the parsed number was rounded to the same nearest
    // float.
    EXPECT_EQ(commands[3].xyz[0], -1.5f);
    EXPECT_EQ(commands[3].xyz[1], 9.8f);
    EXPECT_EQ(commands[4].path, "shots/title screen.png");
}

TEST(Script, RefusesAMalformedScriptWithTheLineAndTheReason) {
    const struct {
        // A std::string and not a char pointer, since some texts hold a NUL byte. Those literals
        // need the s suffix, which keeps the full length; without it the text would end at the NUL
        // and the case would test something else.
        std::string text;
        std::string error;
    } cases[] = {
        {"0 exit\n", "line 1: '0' is not a frame number (1 to 1000000000)"},
        {"x down 1 2\n1 exit\n", "line 1: 'x' is not a frame number (1 to 1000000000)"},
        {"99999999999999999999 exit\n", "line 1: '99999999999999999999' is not a frame number (1 to 1000000000)"},
        {"# c\n\n1 jump\n1 exit\n", "line 3: unknown command 'jump'"},
        {"1\n", "line 1: a command must follow the frame number"},
        {"1 down 1\n", "line 1: down needs two whole numbers: x y"},
        {"1 up 1 2 3\n", "line 1: up needs two whole numbers: x y"},
        {"1 move 1.5 2\n", "line 1: move needs two whole numbers: x y"},
        {"1 down 1025 0\n", "line 1: position 1025 0 is off the 1024 x 600 screen"},
        {"1 down 0 -1\n", "line 1: position 0 -1 is off the 1024 x 600 screen"},
        {"1 tilt 1 2\n", "line 1: tilt needs three numbers: x y z in m/s^2"},
        {"1 tilt 1 2 nan\n", "line 1: tilt needs three numbers: x y z in m/s^2"},
        {"1 screenshot   \n", "line 1: screenshot needs a file path"},
        {"2 down 1 1\n1 up 1 1\n3 exit\n", "line 2: frame 1 comes after frame 2"},
        {"1 exit\n2 down 1 1\n", "line 2: nothing can follow the exit at frame 1"},
        {"1 exit\n1 exit\n", "line 2: a second exit"},
        {"1 exit now\n", "line 1: unexpected text 'now' after exit"},
        {"1 down 1 1\n", "the script has no exit command"},
        {"", "the script has no exit command"},
        // A number is the whole word, a NUL byte inside it included.
        {"20\0garbage exit\n"s, "line 1: '20\\x00garbage' is not a frame number (1 to 1000000000)"},
        {"1 down 5\0x 1\n1 exit\n"s, "line 1: down needs two whole numbers: x y"},
        {"1 tilt 1 2 3\0x\n1 exit\n"s, "line 1: tilt needs three numbers: x y z in m/s^2"},
        {"1 screenshot a\0b.png\n1 exit\n"s, "line 1: the screenshot path holds a NUL byte"},
        // The words quoted in the error lines: control bytes escaped, at most 80 characters.
        {"1 \x1b[2Jboom\n1 exit\n", "line 1: unknown command '\\x1b[2Jboom'"},
        {"1 exit \x7f\n", "line 1: unexpected text '\\x7f' after exit"},
        // C1 bytes too, which some terminals take as controls; bytes from 0xa0 up stay.
        {"1 \x9b" "2J\x80\xc2\xa0\xff\n1 exit\n", "line 1: unknown command '\\x9b" "2J\\x80\xc2\xa0\xff'"},
        {"1 exit \xc2\x9f\n", "line 1: unexpected text '\xc2\\x9f' after exit"},
        {"1 " + std::string(10000000, 'j') + "\n1 exit\n", "line 1: unknown command '" + std::string(80, 'j') + "'..."},
        {"1 " + std::string(80, 'j') + "\n1 exit\n", "line 1: unknown command '" + std::string(80, 'j') + "'"},
        {std::string(90, '7') + " exit\n", "line 1: '" + std::string(80, '7') + "'... is not a frame number (1 to 1000000000)"},
        {"1 down " + std::string(1000, '0') + "1025 0\n1 exit\n", "line 1: position 1025 0 is off the 1024 x 600 screen"},
    };
    for (const auto& c : cases) {
        std::vector<ScriptCommand> commands;
        std::string error;
        // The label is cut to 100 characters because one of the texts is ten million characters
        // long and would flood the output of a failing run.
        EXPECT_FALSE(parseScript(c.text, commands, error)) << c.text.substr(0, 100);
        EXPECT_EQ(error, c.error) << c.text.substr(0, 100);
    }
}

TEST(Script, RefusesScreenshotsOutsideTheRunFolderOrOverAnythingThere) {
    RunFolder folder;
    std::filesystem::create_directory("shots");
    std::ofstream("shots/kept.png") << "kept";
    std::ofstream("plain") << "a file, not a folder";
    // The link's target does not exist, so an existence check that follows links would call this
    // name free. The case below expects it to be refused as already there.
    ASSERT_EQ(symlink("nowhere.png", "shots/dangling.png"), 0);
    // A link to a folder inside the run folder, through which linked/a.png is expected to be
    // accepted.
    ASSERT_EQ(symlink("shots", "linked"), 0);
    const struct {
        std::string path;
        std::string error;  // empty: taken
    } cases[] = {
        {"a.png", ""},
        {"shots/a.png", ""},
        {"./shots//a..b.png", ""},
        {"linked/a.png", ""},
        {"\x1b[2J.png", ""},  // a name may hold any byte but NUL; the lines that show it escape them
        {"/tmp/a.png", "line 1: screenshot path '/tmp/a.png' is absolute: screenshots go into the run folder"},
        {"/\x1b[2J.png", "line 1: screenshot path '/\\x1b[2J.png' is absolute: screenshots go into the run folder"},
        {"../a.png", "line 1: screenshot path '../a.png' leads out of the run folder"},
        {"shots/../../a.png", "line 1: screenshot path 'shots/../../a.png' leads out of the run folder"},
        {"shots/..", "line 1: screenshot path 'shots/..' leads out of the run folder"},
        {"shots/kept.png", "line 1: screenshot path 'shots/kept.png' is already there: a screenshot never replaces a file"},
        {"shots/dangling.png",
         "line 1: screenshot path 'shots/dangling.png' is already there: a screenshot never replaces a file"},
        {"shots", "line 1: screenshot path 'shots' is already there: a screenshot never replaces a file"},
        {"missing/a.png", "line 1: screenshot path 'missing/a.png': its folder does not exist"},
        {"shots/missing/a.png", "line 1: screenshot path 'shots/missing/a.png': its folder does not exist"},
        {"plain/a.png", "line 1: screenshot path 'plain/a.png': its folder does not exist"},
    };
    for (const auto& c : cases) {
        std::vector<ScriptCommand> commands;
        std::string error;
        // Parsing must not create the picture: shots/a.png and linked/a.png name the same file and
        // both are accepted, one after the other, in separate calls. An accepted path must also
        // leave error empty, as the next line compares it with the case's empty message.
        EXPECT_EQ(parseScript("1 screenshot " + c.path + "\n1 exit\n", commands, error), c.error.empty()) << c.path;
        EXPECT_EQ(error, c.error) << c.path;
    }
    // Peeks at the first byte of the file, the k of "kept". A file that had been emptied or
    // removed would give end of file instead.
    EXPECT_EQ(std::ifstream("shots/kept.png").rdbuf()->sgetc(), 'k');

    // Two screenshots of one script never share a file, however the path is spelled.
    std::vector<ScriptCommand> commands;
    std::string error;
    // The third path differs from the first only by "./" and a doubled slash. The unrelated b.png
    // in between shows that the message names the line that took the file, 1, and not simply the
    // previous one.
    EXPECT_FALSE(parseScript("1 screenshot shots/a.png\n2 screenshot b.png\n3 screenshot ./shots//a.png\n3 exit\n",
                             commands, error));
    EXPECT_EQ(error, "line 3: screenshot path './shots//a.png' is taken by line 1");
}

TEST(ScriptDeathTest, AMalformedScriptEndsTheProgramBeforeItStarts) {
    // Each death runs in a fresh process (in a fork of one with threads left by earlier tests the
    // leak check misfires), which runs this test again up to the death with the settings of this
    // one: there the script is the one this process wrote.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Null in the process that starts the test, given that the variable is not set outside. In the
    // process started for a death it holds whatever setting was in force at that moment, so no
    // second script is written there.
    const char* inherited = std::getenv("TOLVO_INPUT_SCRIPT");
    std::unique_ptr<TempFile> written;
    if (!inherited) written = std::make_unique<TempFile>("1 down 1 1\n2 jump\n3 exit\n");
    // Copied into a string before the setting below changes the environment, after which the
    // pointer from getenv may no longer be valid.
    const std::string bad = inherited ? inherited : written->path();
    ScopedSetting setting("TOLVO_INPUT_SCRIPT", bad);
    screen_context_t context = nullptr;
    // The bad command is on the script's second line, hence ":2:" after the path. The expected
    // text is a pattern searched for in what the dying process wrote to stderr.
    EXPECT_EXIT(screen_create_context(&context, SCREEN_APPLICATION_CONTEXT), testing::ExitedWithCode(2),
                "input script " + bad + ":2: unknown command 'jump'");
    // Each later setting replaces the value that the next call sees, so the order of these blocks
    // matters. The earlier settings stay alive until the test ends and are then destroyed newest
    // first.
    ScopedSetting missing("TOLVO_INPUT_SCRIPT", "/nonexistent/input.script");
    EXPECT_EXIT(screen_create_context(&context, SCREEN_APPLICATION_CONTEXT), testing::ExitedWithCode(2),
                "input script /nonexistent/input.script: cannot be read");
    // The script's own path is shown with its control bytes escaped.
    ScopedSetting steering("TOLVO_INPUT_SCRIPT", "/nonexistent/\x1b[2J\x9b.script");
    // Escaped twice, once for C++ and once for the pattern: four backslashes in the source become
    // two in the pattern, which match the single one printed. The bracket is escaped so that it
    // does not open a character set.
    EXPECT_EXIT(screen_create_context(&context, SCREEN_APPLICATION_CONTEXT), testing::ExitedWithCode(2),
                "input script /nonexistent/\\\\x1b\\[2J\\\\x9b\\.script: cannot be read");
    // Set but empty: refused, not taken for a window of its own.
    ScopedSetting empty("TOLVO_INPUT_SCRIPT", "");
    EXPECT_EXIT(screen_create_context(&context, SCREEN_APPLICATION_CONTEXT), testing::ExitedWithCode(2),
                "input script: TOLVO_INPUT_SCRIPT is set but empty");
}
