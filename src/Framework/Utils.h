#pragma once

#include <cstdarg>
#include <cstdint>
#include <string>

namespace Framework {

// A 2D point or size in logical units; y grows downwards.
template <typename T>
struct _TPoint {
    T x = 0;
    T y = 0;
    _TPoint() = default;
    _TPoint(T px, T py) : x(px), y(py) {}
    bool operator==(const _TPoint& o) const { return x == o.x && y == o.y; }
    bool operator!=(const _TPoint& o) const { return !(*this == o); }
};

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    Rect() = default;
    Rect(float px, float py, float pw, float ph) : x(px), y(py), w(pw), h(ph) {}
};

// A colour held as floats and packed as 0xAARRGGBB; writing the floats leaves argb as it was.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    uint32_t argb = 0xFFFFFFFFu;
    Color() = default;
    Color(unsigned int const& packed);
};

// Which point of a box a position denotes; no flag is the top-left corner.
enum AlignFlags : unsigned int {
    ALIGN_LEFT = 1,
    ALIGN_RIGHT = 2,
    ALIGN_TOP = 4,
    ALIGN_BOTTOM = 8,
    ALIGN_CENTER = 16,
};

bool checkCollision(_TPoint<float> p, Rect r);
_TPoint<float> getAlignOffset(_TPoint<float> size, unsigned int const& flags);
float getPointsDistance(_TPoint<float> a, _TPoint<float> b);
float getPointsQuadDistance(_TPoint<float> a, _TPoint<float> b);
float getVelocity(_TPoint<float> v);
_TPoint<float> getAngleVector(float angle);
_TPoint<float> rotatePoint(_TPoint<float> p, float angle);
float getRadAngleTo(_TPoint<float> from, _TPoint<float> to);
float getDegAngleTo(_TPoint<float> from, _TPoint<float> to);
float getDeg(float radians);
float getRad(float degrees);

float easeLinear(float b, float c, float t, float d);
float easeQuadraticIn(float b, float c, float t, float d);
float easeQuadraticOut(float b, float c, float t, float d);
float easeNone(float b, float c, float t, float d);

// min + rand() % (max - min); an empty range yields min.
int getRand(int min, int max);

// The smallest power of two not below value (1 for 0): the side of a texture holding value pixels.
unsigned int nextPowerOfTwo(unsigned int value);

// A colour channel of 0..1 as its byte, truncated, saturating outside the range (fades overshoot).
uint32_t colorByte(float channel);

// value + amount, held at the ends of the 32-bit range instead of wrapping round (money, counters).
int32_t addClamped(int32_t value, int32_t amount);
// A float truncated to a 32-bit integer, held at the ends of the range; NaN gives 0.
int32_t toIntClamped(float value);

}  // namespace Framework

constexpr float SCREEN_WIDTH = 480.0f;
constexpr float SCREEN_HEIGHT = 320.0f;

// The time of one update: the game assumes 60 frames a second and steps every timer by this much.
constexpr float FRAME_TIME = 1.0f / 60.0f;

// Updates and seconds of the active state; 0 while none is active.
int getUpdateCount();
float getRuntime();

std::string strFormat(char const* format, ...) __attribute__((format(printf, 1, 2)));
std::string strFormat(std::string const* format, ...);
std::string format_arg_list(char const* format, va_list args);
