/*
 * Supplies the small value types for points, colours and rectangles, with the scalar helpers that
 * go with them. Operations return new values, apart from the compound assignments, and most can be
 * evaluated at compile time. Functions named Lerp clamp their factor to 0 to 1, while the
 * LerpUnclamped ones extrapolate. Equality operators compare exactly, component by component, so
 * computed floats are better compared with Mathf::Approximately.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr bool operator==(const Vector2&) const = default;

    float Magnitude() const { return std::sqrt(x * x + y * y); }
    // Saves the square root, which is enough for comparing lengths with each other.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    // Example: (3, 4) has length 5 and gives (0.6, 0.8). A vector of length 1e-5 or less gives
    // zero, which avoids dividing by nearly nothing, so callers can't count on a unit result.
    Vector2 Normalized() const {
        const float m = Magnitude();
        return m > 1e-5f ? *this / m : Vector2{};
    }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    // Example: from (0, 0) to (10, 20), t = 0.25 gives (2.5, 5). With t = 1.5 this stops at (10,
    // 20), while LerpUnclamped goes on to (15, 30).
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    // Multiplies component by component and gives a vector, unlike Dot.
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr Vector2 Zero() { return {0, 0}; }
    static constexpr Vector2 One() { return {1, 1}; }
};

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // Implicit on purpose of use: a Vector2 can be passed wherever a Vector3 is taken, with z = 0.
    // The way back drops z and has to be asked for with XY.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {} // NOLINT(google-explicit-constructor)

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr bool operator==(const Vector3&) const = default;
    constexpr Vector2 XY() const { return {x, y}; }

    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // Follows the same rule as in Vector2: too short a vector gives zero, not a unit vector.
    Vector3 Normalized() const {
        const float m = Magnitude();
        return m > 1e-5f ? *this / m : Vector3{};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
};

// Colour with components from 0 to 1.
struct Color {
    // A default colour is opaque white, the neutral value for multiplication, so an unset tint
    // changes nothing.
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    // Tints one colour by another, alpha included: two alphas of 0.5 give 0.25. Nothing is
    // clamped, but factors from 0 to 1 keep the product in that range.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Alpha is blended separately and does not weight the other components: halfway from Clear to
    // White is (0.5, 0.5, 0.5, 0.5), a grey. To fade without darkening, start from the same colour
    // made with WithAlpha(0).
    static constexpr Color Lerp(Color x, Color y, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // Maps 0 to 255 onto 0 to 1, so 255 gives exactly 1 and 51 gives 0.2.
    static constexpr Color FromRgba8(std::uint8_t r8, std::uint8_t g8, std::uint8_t b8, std::uint8_t a8 = 255) {
        return {r8 / 255.0f, g8 / 255.0f, b8 / 255.0f, a8 / 255.0f};
    }
};

// An axis-aligned rectangle: position of its minimum corner and its size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    constexpr bool operator==(const Rect&) const = default;

    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    // The far edges are computed from the size, so changing x or y moves the rectangle and does
    // not stretch it.
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr Vector2 Size() const { return {width, height}; }
    // All four edges count as inside, so a point on the border shared by two neighbours is in
    // both. A negative width or height contains no point.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    // The comparisons are strict, unlike in Contains: rectangles spanning 0 to 10 and 10 to 20
    // only touch and do not overlap.
    constexpr bool Overlaps(const Rect& o) const { return o.XMax() > x && o.x < XMax() && o.YMax() > y && o.y < YMax(); }
};

namespace Mathf {
constexpr float Pi = 3.14159265358979f;
constexpr float Deg2Rad = Pi / 180.0f;
constexpr float Rad2Deg = 180.0f / Pi;
constexpr float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Example: between 10 and 20, 15 gives 0.5 and 25 is clamped to 1. A descending range works too,
// as both differences change sign. Equal ends give 0 in place of a division by zero.
constexpr float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
// The tolerance grows with the larger value, about 0.001 at 1000, and has a fixed floor of about
// 9.5e-7, so that values near zero can still match.
inline bool Approximately(float a, float b) { return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.1920929e-7f * 8); }
// Rounds halves to even, as the engine's RoundToInt does.
inline int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
} // namespace Mathf

} // namespace Engine
