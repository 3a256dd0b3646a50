#include "Framework/Render_Manager/MatrixStack.h"

#include <cmath>

namespace Framework {

namespace {

constexpr MatrixStack::Matrix IDENTITY = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// m = m b for affine matrices, row by row, each sum from the left as GL forms it.
void multiply(MatrixStack::Matrix& m, MatrixStack::Matrix const& b) {
    for (int i = 0; i < 3; ++i) {
        const float a0 = m[i], a1 = m[4 + i], a2 = m[8 + i], a3 = m[12 + i];
        m[i] = a0 * b[0] + a1 * b[1] + a2 * b[2];
        m[4 + i] = a0 * b[4] + a1 * b[5] + a2 * b[6];
        m[8 + i] = a0 * b[8] + a1 * b[9] + a2 * b[10];
        m[12 + i] = a0 * b[12] + a1 * b[13] + a2 * b[14] + a3;
    }
}

}  // namespace

MatrixStack::MatrixStack() {
    mStack.reserve(32);
    mStack.push_back(IDENTITY);
}

void MatrixStack::push() { mStack.push_back(mStack.back()); }

void MatrixStack::pop() {
    if (mStack.size() > 1) mStack.pop_back();
}

void MatrixStack::loadIdentity() { mStack.back() = IDENTITY; }

void MatrixStack::translate(float x, float y, float z) {
    Matrix& m = mStack.back();
    for (int i = 0; i < 4; ++i) m[12 + i] = m[i] * x + m[4 + i] * y + m[8 + i] * z + m[12 + i];
}

void MatrixStack::scale(float x, float y, float z) {
    Matrix& m = mStack.back();
    for (int i = 0; i < 4; ++i) {
        m[i] *= x;
        m[4 + i] *= y;
        m[8 + i] *= z;
    }
}

void MatrixStack::rotate(float degrees, float x, float y, float z) {
    // GL turns by nothing at all for an angle of 0.
    if (degrees == 0) return;
    // The angle in radians is formed in double precision, then turned in single precision.
    const float radians = static_cast<float>(degrees * M_PI / 180.0);
    const float s = std::sin(radians), c = std::cos(radians);
    Matrix r = IDENTITY;
    // Columns a and b of the plane turned (x about z, y and z about x, z and x about y).
    const int a = x != 0 ? 1 : y != 0 ? 2 : 0, b = x != 0 ? 2 : y != 0 ? 0 : 1;
    const float sign = (x + y + z) < 0 ? -1.0f : 1.0f;
    r[a * 4 + a] = c;
    r[b * 4 + b] = c;
    r[b * 4 + a] = -sign * s;
    r[a * 4 + b] = sign * s;
    multiply(mStack.back(), r);
}

}  // namespace Framework
