#pragma once

namespace Framework {

// One stopwatch of the profiler, in getTime() units.
struct TimeUnit {
    double start = 0;  // start while running, last duration once ended
    double total = 0;
    double count = 0;
    double total2 = 0;
};

}  // namespace Framework
