/*
 * Accumulates named timings in one shared instance that is created on first use and never deleted.
 * Each endProfiling needs its own startProfiling before it.
 */
#include "Framework/Debug_Helpers/Profiler.h"

#include "bbutil.h"

namespace Framework {

namespace {
// Created by static initialisation, before the entry point.
Profiler* const sProfiler = Profiler::getInstance();
}

Profiler* Profiler::getInstance() {
    static Profiler* spInstance = new Profiler();
    return spInstance;
}

void Profiler::startProfiling(std::string name) { mTimes[name].start = getTime(); }

void Profiler::endProfiling(std::string name) {
    TimeUnit& unit = mTimes[name];
    // The field changes meaning here from start time to duration: started at 10.0 and ended at
    // 10.5, it holds 0.5, which is then added to the totals.
    unit.start = getTime() - unit.start;
    unit.total += unit.start;
    unit.total2 += unit.start;
    unit.count += 1;
}

const TimeUnit* Profiler::find(const std::string& name) const {
    auto it = mTimes.find(name);
    return it == mTimes.end() ? nullptr : &it->second;
}

void Profiler::render(RenderManager&) {}

void Profiler::update() {}

}  // namespace Framework
