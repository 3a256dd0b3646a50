#pragma once

#include <map>
#include <string>

#include "Framework/Debug_Helpers/TimeUnit.h"

namespace Framework {

class RenderManager;

// Named stopwatches; drawing them is a no-op on this platform.
class Profiler {
public:
    static Profiler* getInstance();
    void startProfiling(std::string name);
    void endProfiling(std::string name);
    const TimeUnit* find(const std::string& name) const;
    void render(RenderManager& renderer);
    void update();

private:
    std::map<std::string, TimeUnit> mTimes;
};

}  // namespace Framework
