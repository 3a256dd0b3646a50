#pragma once

namespace Framework {

// A position or offset in logical units, with depth.
struct Point3D {
    float x = 0, y = 0, z = 0;
};

}  // namespace Framework
