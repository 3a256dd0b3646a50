#pragma once

// Instructions counted by callgrind for the parts of a bench: the bench runs itself once more under
// valgrind with the argument --instructions; in that run it dumps callgrind's counts after each
// part (dump(), in the order of the names given here), and the first run reads the main thread's
// count of each dump back and prints them.

#include <valgrind/callgrind.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace callgrind {

// True in the run under callgrind.
inline bool measuring(int argc, char** argv) { return argc > 1 && std::string(argv[1]) == "--instructions"; }

// The run under callgrind starts uninstrumented, which is many times faster: the set-up runs so,
// and this turns instrumentation on, some warm-up frames before the first part.
inline void instrument() { CALLGRIND_START_INSTRUMENTATION; }
// Counting starts afresh: what ran before belongs to no part.
inline void start() { CALLGRIND_ZERO_STATS; }
// The part since start() or the last dump ends here.
inline void dump() { CALLGRIND_DUMP_STATS; }

// The instructions (Ir) of one dump file, or -1.
inline long long instructionsIn(const std::string& path) {
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("summary:", 0) == 0 || line.rfind("totals:", 0) == 0)
            return std::atoll(line.c_str() + line.find(':') + 1);
    return -1;
}

// The main thread's instructions of each part, in order, or an empty list when valgrind is not
// installed or the run failed (said on standard output).
inline std::vector<long long> instructionsOf(const char* self, size_t parts) {
    if (std::system("command -v valgrind >/dev/null 2>&1") != 0) {
        std::printf("instructions: valgrind is not installed; skipped\n");
        return {};
    }
    char folder[] = "/tmp/tolvo-callgrind-XXXXXX";
    if (!mkdtemp(folder)) return {};
    const std::string out = std::string(folder) + "/cg";
    const std::string command =
        "valgrind --tool=callgrind --instr-atstart=no --separate-threads=yes --dump-line=no --callgrind-out-file=" +
        out + " '" + self + "' --instructions >/dev/null 2>&1";
    std::fflush(stdout);
    std::vector<long long> counts;
    if (std::system(command.c_str()) == 0)
        for (size_t i = 1; i <= parts; ++i) counts.push_back(instructionsIn(out + "." + std::to_string(i) + "-01"));
    else
        std::printf("instructions: the run under callgrind failed\n");
    std::system((std::string("rm -rf ") + folder).c_str());
    return counts;
}

}  // namespace callgrind
