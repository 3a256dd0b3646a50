#pragma once

namespace Framework {

// A picture's size in pixels and the power-of-two size of the texture that holds it.
struct TextureSize {
    float width = 0, height = 0;
    float textureWidth = 0, textureHeight = 0;
};

}  // namespace Framework
