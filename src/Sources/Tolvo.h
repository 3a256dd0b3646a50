#pragma once

namespace Framework {

// The protagonist of the flight; one instance for the run.
class Tolvo {
public:
    static Tolvo* getInstance();

    float x = 0;  // world x, growing along the flight
};

}  // namespace Framework
