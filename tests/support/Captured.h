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
