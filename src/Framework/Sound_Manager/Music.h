#pragma once

namespace Framework {

// A music track played through the media renderer.
class Music {
public:
    static void update();
};

}  // namespace Framework
