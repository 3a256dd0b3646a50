#pragma once

// What both benches need besides their drawings: the game's log kept out of the report, the
// percentiles of their timings and the pixels they drew.

#include <GLES/gl.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace bench {

// The game's statics log while they are made, before main ("Reset Settings"). Standard output goes
// to /dev/null from before the first of them (this is made first: its priority) until the bench's
// main calls outputFromHere().
class QuietStart {
public:
    QuietStart() {
        mOut = dup(STDOUT_FILENO);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        close(quiet);
    }
    void end() {
        if (mOut < 0) return;
        std::fflush(stdout);
        dup2(mOut, STDOUT_FILENO);
        close(mOut);
        mOut = -1;
    }

private:
    int mOut;
};
// One a bench: each is one source file that includes this.
static QuietStart sQuietStart __attribute__((init_priority(101)));
inline void outputFromHere() { sQuietStart.end(); }

// While it lives, standard output and standard error go to /dev/null.
class Quiet {
public:
    Quiet() {
        std::fflush(stdout);
        mOut = dup(STDOUT_FILENO);
        mErr = dup(STDERR_FILENO);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        close(quiet);
    }
    ~Quiet() {
        std::fflush(stdout);
        dup2(mOut, STDOUT_FILENO);
        dup2(mErr, STDERR_FILENO);
        close(mOut);
        close(mErr);
    }
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;

private:
    int mOut, mErr;
};

// The value below which a share p of the timings lies (p 0.5: the median); 0 without timings.
inline double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())))];
}

// The whole 1024 x 600 buffer's pixels, RGBA.
inline std::vector<unsigned char> pixels() {
    std::vector<unsigned char> rgba(1024 * 600 * 4);
    glReadPixels(0, 0, 1024, 600, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return rgba;
}

}  // namespace bench
