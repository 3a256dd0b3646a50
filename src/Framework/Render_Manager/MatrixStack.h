#pragma once

#include <array>
#include <vector>

namespace Framework {

// The model-view matrix stack, kept on the CPU with GL's own arithmetic: column-major, every
// operation multiplied on the right in the order and precision of the fixed-function pipeline's
// glTranslatef, glRotatef and glScalef. Loading its top into GL gives the very matrix that GL
// would have built from the same calls, so that what is drawn under it lands on the same pixels.
class MatrixStack {
public:
    using Matrix = std::array<float, 16>;

    MatrixStack();

    // A copy of the top on top; a pop of the last matrix leaves it, as GL refuses it.
    void push();
    void pop();
    void loadIdentity();
    void translate(float x, float y, float z);
    void scale(float x, float y, float z);
    // About the x, y or z axis: one of the three is 1, the others 0.
    void rotate(float degrees, float x, float y, float z);

    Matrix const& top() const { return mStack.back(); }
    int depth() const { return static_cast<int>(mStack.size()); }

private:
    std::vector<Matrix> mStack;
};

}  // namespace Framework
