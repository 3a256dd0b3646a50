#include "Framework/Utils.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Framework/State_Manager/AppState.h"
#include "Framework/State_Manager/StateManager.h"
#include "Sources/MainApp.h"

namespace Framework {

namespace {
constexpr double PI = 3.141592653589793;
}

// Alpha sits in the top byte: 0x80FF0000 gives a = 128/255, about 0.5, r = 1 and g = b = 0.
Color::Color(unsigned int const& packed)
    : r(((packed >> 16) & 255) / 255.0f),
      g(((packed >> 8) & 255) / 255.0f),
      b((packed & 255) / 255.0f),
      a((packed >> 24) / 255.0f),
      argb(packed) {}

// All four edges count as inside, so a point on the border shared by two touching boxes hits both.
bool checkCollision(_TPoint<float> p, Rect r) {
    return r.x <= p.x && p.x <= r.x + r.w && r.y <= p.y && p.y <= r.y + r.h;
}

// The order of the tests is the rule: centre sets both axes, then a side flag overrides its own
// axis. For a 100x40 box, centre with bottom gives (50, 40). Left wins over right and top over
// bottom because they are tested last.
_TPoint<float> getAlignOffset(_TPoint<float> size, unsigned int const& flags) {
    _TPoint<float> offset(0, 0);
    if (flags & ALIGN_CENTER) offset = _TPoint<float>(size.x / 2, size.y / 2);
    if (flags & ALIGN_RIGHT) offset.x = size.x;
    if (flags & ALIGN_BOTTOM) offset.y = size.y;
    if (flags & ALIGN_TOP) offset.y = 0;
    if (flags & ALIGN_LEFT) offset.x = 0;
    return offset;
}

float getPointsDistance(_TPoint<float> a, _TPoint<float> b) { return std::sqrt(getPointsQuadDistance(a, b)); }

float getPointsQuadDistance(_TPoint<float> a, _TPoint<float> b) {
    float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

float getVelocity(_TPoint<float> v) { return std::sqrt(v.x * v.x + v.y * v.y); }

_TPoint<float> getAngleVector(float angle) { return _TPoint<float>(std::cos(angle), std::sin(angle)); }

// Turns the opposite way to getAngleVector: (1, 0) by a quarter turn becomes (0, -1), which is up
// on screen, while getAngleVector gives (0, 1) for that angle.
_TPoint<float> rotatePoint(_TPoint<float> p, float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    return _TPoint<float>(p.x * c + p.y * s, p.y * c - p.x * s);
}

float getRadAngleTo(_TPoint<float> from, _TPoint<float> to) { return std::atan2(to.y - from.y, to.x - from.x); }

float getDegAngleTo(_TPoint<float> from, _TPoint<float> to) { return getDeg(getRadAngleTo(from, to)); }

uint32_t colorByte(float channel) {
    const float value = channel * 255;
    return value > 0 ? (value < 255 ? static_cast<uint32_t>(value) : 255u) : 0u;
}

int32_t addClamped(int32_t value, int32_t amount) {
    const int64_t sum = int64_t{value} + amount;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}

int32_t toIntClamped(float value) {
    // 2^31 is the first float past the range; every float below it truncates into it.
    if (!(value > -2147483648.0f)) return std::isnan(value) ? 0 : INT32_MIN;
    return value < 2147483648.0f ? static_cast<int32_t>(value) : INT32_MAX;
}

float getDeg(float radians) { return static_cast<float>(radians * 180.0 / PI); }

float getRad(float degrees) { return static_cast<float>(degrees * PI / 180.0); }

// In the easings b is the start, c the end value itself rather than a change, t the elapsed time
// and d the duration, which must not be 0. t is not clamped, so a t past d runs beyond c. From 10
// to 20 at a quarter of the time this gives 12.5, quadratic in 10.625 and quadratic out 14.375.
float easeLinear(float b, float c, float t, float d) { return b + (c - b) * t / d; }

float easeQuadraticIn(float b, float c, float t, float d) {
    float u = t / d;
    return b + (c - b) * u * u;
}

float easeQuadraticOut(float b, float c, float t, float d) {
    float u = t / d;
    return b + (c - b) * u * (2 - u);
}

float easeNone(float b, float, float, float) { return b; }

// max itself is left out: (0, 3) yields 0, 1 or 2. The early return also keeps the modulo from
// dividing by zero.
int getRand(int min, int max) {
    if (max <= min) return min;
    return min + std::rand() % (max - min);
}

unsigned int nextPowerOfTwo(unsigned int value) {
    unsigned int result = 1;
    while (result < value) result <<= 1;
    return result;
}

}  // namespace Framework

int getUpdateCount() {
    Framework::AppState* state = Framework::MainApp::getInstance()->getStateManager()->getActiveState();
    return state ? state->mUpdateCount : 0;
}

float getRuntime() {
    Framework::AppState* state = Framework::MainApp::getInstance()->getStateManager()->getActiveState();
    return state ? state->mTime : 0.0f;
}

std::string strFormat(char const* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = format_arg_list(format, args);
    va_end(args);
    return text;
}

// The format comes by pointer because va_start must not be given a reference parameter. A null
// pointer yields an empty string.
std::string strFormat(std::string const* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = format_arg_list(format ? format->c_str() : nullptr, args);
    va_end(args);
    return text;
}

std::string format_arg_list(char const* format, va_list args) {
    if (!format) return std::string();
    // Each attempt formats from its own copy of the arguments: a va_list is spent once used. The first
    // attempt goes to the stack, so that the short texts drawn every frame allocate nothing more.
    char first[1024];
    std::vector<char> heap;
    char* buffer = first;
    for (size_t size = sizeof first;; size *= 2) {
        va_list attempt;
        va_copy(attempt, args);
        int needed = std::vsnprintf(buffer, size, format, attempt);
        va_end(attempt);
        if (needed < 0) return std::string();
        // needed leaves out the terminator, hence the strict comparison: 1023 characters fit the
        // stack buffer, 1024 do not.
        if (static_cast<size_t>(needed) < size) return std::string(buffer);
        // Sized for the next pass, whose size the loop doubles to match: a text of 3000 characters
        // fails at 1024 and 2048 and succeeds at 4096.
        heap.assign(size * 2, '\0');
        buffer = heap.data();
    }
}
