#pragma once

namespace Framework {

class Loader;

// One step of a load list.
class LoadEvent {
public:
    virtual ~LoadEvent() = default;
    // True when the step is done and the loader moves past it; false runs it again next time.
    virtual bool execute(Loader* loader) = 0;
};

}  // namespace Framework
