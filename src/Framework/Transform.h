#pragma once

namespace Framework {

// How one image, tile, animation or text is placed. Each drawing call says which fields and
// switches it reads.
struct Transform {
    float rotX = 0, rotY = 0, rotZ = 0;  // degrees
    float pivotX = 0, pivotY = 0;
    float scaleX = 1, scaleY = 1;
    float posX = 0, posY = 0;
    bool applyScale = false;
    bool applyPivot = false;
    bool applyRotation = false;
    bool applyTranslation = false;
};

}  // namespace Framework
