#pragma once

// What both benches need besides their drawings: the game's log kept out of the report, the
// percentiles of their timings and the pixels they drew.

#include <GLES/gl.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "support/GlContext.h"

namespace bench {

// Points a standard stream at /dev/null; returns a copy of what it was, for restore().
inline int silence(int stream) {
    std::fflush(stdout);
    const int saved = dup(stream);
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, stream);
    close(quiet);
    return saved;
}

// Gives a stream back what silence() took from it.
inline void restore(int stream, int saved) {
    std::fflush(stdout);
    dup2(saved, stream);
    close(saved);
}

// The game's statics log while they are made, before main ("Reset Settings"). Standard output goes
// to /dev/null from before the first of them (this is made first: its priority) until the bench's
// main calls outputFromHere().
class QuietStart {
public:
    QuietStart() : mOut(silence(STDOUT_FILENO)) {}
    void end() {
        if (mOut < 0) return;
        restore(STDOUT_FILENO, mOut);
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
    Quiet() : mOut(silence(STDOUT_FILENO)), mErr(silence(STDERR_FILENO)) {}
    ~Quiet() {
        restore(STDOUT_FILENO, mOut);
        restore(STDERR_FILENO, mErr);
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

// The whole buffer's pixels, RGBA.
inline std::vector<unsigned char> pixels() {
    std::vector<unsigned char> rgba(GlContext::WIDTH * GlContext::HEIGHT * 4);
    glReadPixels(0, 0, GlContext::WIDTH, GlContext::HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return rgba;
}

}  // namespace bench
