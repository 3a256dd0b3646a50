#pragma once

// What both benches need besides their drawings: the game's log kept out of the report, and the
// percentiles of their timings.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace bench {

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

}  // namespace bench
