/*
 * Checks the path helpers and a render target whose operations only print. Some helpers return a
 * new array that the caller owns, others write into a caller's buffer and are told its size.
 * Printed text is captured and compared exactly, so an extra or missing trace fails a test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "Framework/mac/AnotherRenderTarget.h"
#include "Framework/mac/Paths.h"
#include "support/Captured.h"

namespace {

std::string taken(char* owned) {
    // The string to return is built from the array before hold is destroyed, so the array is freed
    // only after the copy. The pointer must not be null, as a std::string cannot be made from one.
    std::unique_ptr<char[]> hold(owned);
    return owned;
}

}  // namespace

TEST(Paths, FilePathIsTheAssetFolderNameAndExtension) {
    std::string path;
    // The lambda stores the path by reference, so one call gives both the printed line and the
    // result checked next.
    EXPECT_EQ(stdoutOf([&] { path = taken(getFilePath("Fonts/FON2", "fnt")); }),
              "getfilePath: ./app/native/assets/Fonts/FON2.fnt\n");
    EXPECT_EQ(path, "./app/native/assets/Fonts/FON2.fnt");

    // No fixed buffer: a name far longer than any path buffer comes back whole.
    const std::string longName(5000, 'n');
    stdoutOf([&] { path = taken(getFilePath(longName.c_str(), "ttr")); });
    EXPECT_EQ(path, "./app/native/assets/" + longName + ".ttr");
}

TEST(Paths, JoinsWithOneSeparator) {
    const struct {
        const char *first, *second, *joined;
    } cases[] = {{"a", "b", "a/b"}, {"a/", "b", "a/b"}, {"a", "/b", "a/b"}, {"a/", "/b", "a/b"}, {"", "b", "/b"}};
    for (const auto& c : cases)
        EXPECT_EQ(taken(concatePath(c.first, c.second)), c.joined) << c.first << " + " << c.second;

    const std::string longFirst(3000, 'f'), longSecond(3000, 's');
    EXPECT_EQ(taken(concatePath(longFirst.c_str(), longSecond.c_str())), longFirst + "/" + longSecond);
}

TEST(Paths, AppendNeverWritesPastTheBuffer) {
    char buffer[8] = "abc";
    EXPECT_TRUE(appendPath(buffer, sizeof buffer, "/de"));  // "abc/de" and its end take 7 bytes
    EXPECT_STREQ(buffer, "abc/de");
    EXPECT_FALSE(appendPath(buffer, sizeof buffer, "f"));  // "abc/de/f" would need 9
    EXPECT_STREQ(buffer, "abc/de");
    // Four characters, two more and the terminator make 7, exactly the size: a full buffer is
    // accepted, not refused.
    char exact[7] = "abc/";
    EXPECT_TRUE(appendPath(exact, sizeof exact, "de"));
    EXPECT_STREQ(exact, "abc/de");
}

TEST(Paths, DeviceFoldersAreUnknown) {
    char buffer[16] = "untouched";
    // The three names run together because they are printed without line ends, and detectDevice
    // adds nothing after them.
    EXPECT_EQ(stdoutOf([&] {
                  EXPECT_FALSE(getAppHome(buffer, sizeof buffer));
                  EXPECT_FALSE(getUserHome(buffer, sizeof buffer));
                  EXPECT_FALSE(getCurrentDir(buffer, sizeof buffer));
                  detectDevice();
              }),
              "getAppHomegetUserHomegetCurrentDir");
    EXPECT_STREQ(buffer, "untouched");
}

TEST(AnotherRenderTarget, EveryOperationOnlyTraces) {
    auto trace = [](int line) {
        return "Archivo ../src/Framework/mac/AnotherRenderTarget linea: " + std::to_string(line);
    };
    // Nine traces for seven calls: the first comes from constructing the target and the last from
    // destroying it when the lambda ends, after glInit.
    EXPECT_EQ(stdoutOf([] {
                  Framework::AnotherRenderTarget target;
                  EXPECT_TRUE(target.create(512, 512, false, 0, 0));
                  EXPECT_EQ(target.getRenderTexture(), 0u);
                  EXPECT_EQ(target.getRenderTexture(), 0u);
                  EXPECT_TRUE(target.beginAsCurrentRenderTarget());
                  EXPECT_TRUE(target.endAsCurrentRenderTarget());
                  EXPECT_TRUE(target.renderTexture(0, 0, 480, 320, 1));
                  glInit(1024, 600);
              }),
              trace(45) + trace(71) + trace(128) + trace(128) + trace(135) + trace(173) + trace(187) + trace(22) +
                  trace(55));
}
