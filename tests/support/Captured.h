#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

// What code prints, for comparing log lines: standard output, or both streams.
struct Printed {
    std::string out, err;
};

inline Printed printedBy(const std::function<void()>& run) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    run();
    std::fflush(stdout);
    std::fflush(stderr);
    Printed printed;
    printed.err = testing::internal::GetCapturedStderr();
    printed.out = testing::internal::GetCapturedStdout();
    return printed;
}

inline std::string stdoutOf(const std::function<void()>& run) {
    testing::internal::CaptureStdout();
    run();
    std::fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

// How many times a part occurs in a text (log lines that name it, say).
inline int countOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}
