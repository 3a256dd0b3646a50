#pragma once

namespace Framework {

// The 2D renderer.
class RenderManager {
public:
    static RenderManager* getInstance();
    // Clears the colour buffer to opaque black.
    void clearScreen();
};

}  // namespace Framework
