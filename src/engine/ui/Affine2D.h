#pragma once

#include "engine/Math.h"

#include <cmath>

namespace Engine::UI {

// A vector's component by axis: 0 x, 1 y.
inline float& AxisRef(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
constexpr float AxisOf(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

// A 2D affine map: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2D Identity() { return {}; }
    // Translation, then rotation (degrees, counter-clockwise), then scale, applied right to left.
    static Affine2D TRS(Vector2 translation, float degrees, Vector2 scale) {
        const float r = degrees * Mathf::Deg2Rad;
        const float cs = std::cos(r);
        const float sn = std::sin(r);
        return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, translation.x, translation.y};
    }

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

    Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }

    float Determinant() const { return a * d - b * c; }
    bool Invertible() const { return std::fabs(Determinant()) > 1e-12f; }
    // The inverse; the identity when the map collapses an axis (check Invertible first).
    Affine2D Inverse() const {
        const float det = Determinant();
        if (std::fabs(det) <= 1e-12f) return {};
        const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // Length of the images of the unit axes.
    Vector2 AxisScale() const { return {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)}; }
    float RotationDegrees() const { return std::atan2(b, a) * Mathf::Rad2Deg; }
};

} // namespace Engine::UI
