#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

// The bytes of a mono 16-bit WAVE file of silence lasting the given seconds.
inline std::string waveFile(double seconds) {
    const uint32_t rate = 8000, bytes = uint32_t(rate * seconds) * 2;
    std::string data;
    auto put = [&](uint32_t value, int size) {
        for (int i = 0; i < size; ++i) data += char((value >> (8 * i)) & 0xff);
    };
    data += "RIFF";
    put(36 + bytes, 4);
    data += "WAVEfmt ";
    put(16, 4);
    put(1, 2);        // PCM
    put(1, 2);        // mono
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    data += "data";
    put(bytes, 4);
    data.append(bytes, '\0');
    return data;
}

// An environment setting for the lifetime of the object; the value it had before comes back after.
class ScopedSetting {
public:
    ScopedSetting(const char* name, const std::string& value) : mName(name) {
        if (const char* before = std::getenv(name)) mBefore = before;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedSetting() {
        if (mBefore)
            setenv(mName, mBefore->c_str(), 1);
        else
            unsetenv(mName);
    }
    ScopedSetting(const ScopedSetting&) = delete;
    ScopedSetting& operator=(const ScopedSetting&) = delete;

private:
    const char* mName;
    std::optional<std::string> mBefore;
};

// A file with the given text in the temporary folder, removed with the object.
class TempFile {
public:
    explicit TempFile(const std::string& text, const std::string& suffix = ".txt") {
        std::string pattern = std::string(P_tmpdir) + "/tolvo-test-XXXXXX" + suffix;
        int fd = mkstemps(pattern.data(), int(suffix.size()));
        if (fd < 0) std::abort();
        close(fd);
        mPath = pattern;
        std::ofstream(mPath, std::ios::binary) << text;
    }
    ~TempFile() { unlink(mPath.c_str()); }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    const std::string& path() const { return mPath; }

private:
    std::string mPath;
};

// A program in place of the browser opener (TOLVO_URL_OPENER) that writes down its arguments, one
// a line after their count, each run after the runs before it.
class RecordingOpener {
public:
    RecordingOpener()
        : mProgram(
              "#!/bin/sh\n{ cat \"$0.out\" 2>/dev/null; echo \"$#\"; printf '%s\\n' \"$@\"; } > \"$0.tmp\" && "
              "mv \"$0.tmp\" \"$0.out\"\n",
              ".sh"),
          mSetting("TOLVO_URL_OPENER", mProgram.path()) {
        chmod(mProgram.path().c_str(), 0700);
    }
    ~RecordingOpener() { unlink(output().c_str()); }
    RecordingOpener(const RecordingOpener&) = delete;
    RecordingOpener& operator=(const RecordingOpener&) = delete;

    // What the opener was given in its runs so far, once it has run; empty when it did not run within
    // ten seconds.
    std::string arguments() const {
        for (int i = 0; i < 1000 && !ran(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(output());
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    bool ran() const { return access(output().c_str(), F_OK) == 0; }

private:
    std::string output() const { return mProgram.path() + ".out"; }
    TempFile mProgram;
    ScopedSetting mSetting;
};
