#pragma once

namespace Framework {

// A music track played through the media renderer.
class Music {
public:
    static void update();
    // Volume 0..100 or on (1) / off (0), with the codes of Sound; any other code answers 0.
    static int getSettings(int code);
};

}  // namespace Framework
