/*
 * Computes movement paths as lists of points, along with scalar helpers for remapping and limiting
 * values. The arc, cycloid and spiral paths sample `points` positions and then append the end
 * itself, so the last point is exact whatever the rounding. Paths that draw on Engine::Random
 * differ from call to call.
 */
#include "core/utils/AnimHelper.h"

#include "engine/Random.h"

#include <algorithm>
#include <cmath>

namespace Quarvel::Helpers {

namespace {
constexpr float TwoPi = 6.2831855f;
constexpr float DegToRad = 0.017453292f;
constexpr float Pi = 3.1415927f;

// Limits without the ordered-bounds precondition of std::clamp.
float Limit(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
// The weight is limited to 0..1, so the result does not go beyond a or b.
float Lerp(float a, float b, float w) { return a + (b - a) * Limit(w, 0.0f, 1.0f); }

// Room for points + 1 points; negative counts make the single end point.
std::vector<Engine::Vector3> PathBuffer(int points) {
    std::vector<Engine::Vector3> path;
    // Without the max, a negative count would convert to an enormous size_t.
    path.reserve(static_cast<std::size_t>(std::max(points, 0)) + 1);
    return path;
}
} // namespace

// Values outside the first range are extrapolated: mapping 0..10 to 100..200 turns 5 into 150 and
// 12 into 220. min1 and max1 must differ.
float AnimHelper::FitRange(float value, float min1, float max1, float min2, float max2) {
    return (value - min1) * (max2 - min2) / (max1 - min1) + min2;
}

Engine::Vector3 AnimHelper::RandomRadialVector(float length) {
    const float a = Engine::Random::LooksRange(0.0f, TwoPi);
    return {length * std::cos(a), length * std::sin(a), 0.0f};
}

std::vector<Engine::Vector3> AnimHelper::GoldPath(Vector3 start, Vector3 end, float minRadius, float maxRadius) {
    const float a = Engine::Random::LooksRange(-180.0f, 180.0f) * DegToRad;
    const float r = Engine::Random::LooksRange(minRadius, maxRadius);
    // With start (0,0), end (10,0), an angle of 90 degrees and radius 2, the path is (0,0), (0,2),
    // (5,1), (10,0).
    const Vector3 bend{r * std::cos(a), r * std::sin(a), 0.0f};
    const Vector3 first = start + bend;
    const Vector3 halfway = first + (end - first) * 0.5f;
    return {start, first, halfway + Vector3{r * std::cos(a), 0.0f, 0.0f}, end};
}

std::vector<Engine::Vector3> AnimHelper::ArcPath(Vector3 start, Vector3 end, int points, float magnitude, bool /*clockwise*/) {
    auto path = PathBuffer(points);
    const Vector3 d = end - start;
    // `d` turned a quarter left in the xy plane, with the same length there, so the bulge grows
    // with the distance. For d = (10,0), magnitude 0.2 and 4 points, i = 2 gives (5,2).
    const Vector3 side{-d.y, d.x, 0.0f};
    for (int i = 0; i < points; ++i) {
        const float t = std::clamp(static_cast<float>(i) / static_cast<float>(points), 0.0f, 1.0f);
        const float s = std::sin(static_cast<float>(i) * Pi / static_cast<float>(points));
        path.push_back(start + d * t + side * (magnitude * s));
    }
    path.push_back(end);
    return path;
}

std::vector<Engine::Vector3> AnimHelper::CycloidPath(Vector3 /*start*/, Vector3 end, int points, float /*maxRad*/, float addAngle, bool flip) {
    auto path = PathBuffer(points);
    const float a0 = Engine::Random::LooksRange(0.0f, TwoPi);
    const float a1 = flip ? a0 - addAngle : a0 + addAngle;
    for (int i = 0; i < points; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(points);
        const float a = a0 + (a1 - a0) * t;
        // The radius around the end grows from 0 to 1 at halfway and shrinks again, so the path
        // also begins at the end point.
        const float s = std::sin(t * Pi);
        path.push_back(end + Vector3{s * std::cos(a), s * std::sin(a), 0.0f});
    }
    path.push_back(end);
    return path;
}

std::vector<Engine::Vector3> AnimHelper::SpiralPath(Vector3 start, Vector3 end, int points, const Curve& distCurve, const Curve& angleCurve,
                                                    float addAngle, bool flip) {
    const Vector3 d = end - start;
    // So close to the end, the starting direction says little, so the path circles the end
    // instead.
    if (static_cast<double>(d.Magnitude()) < 0.05) return CycloidPath(start, end, points, 0.0f, addAngle, flip);
    auto path = PathBuffer(points);
    const float a0 = std::atan2(start.y - end.y, start.x - end.x);
    const float a1 = flip ? a0 - addAngle : a0 + addAngle;
    for (int i = 0; i < points; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(points);
        const float a = a0 + (a1 - a0) * angleCurve.Evaluate(t);
        // The distance still left on the straight line becomes the radius, while the angle curve
        // turns the point around the end.
        const float r = (start + d * distCurve.Evaluate(t) - end).Magnitude();
        path.push_back({end.x + r * std::cos(a), end.y + r * std::sin(a), end.z});
    }
    path.push_back(end);
    return path;
}

float AnimHelper::SoftClamp(float value, float min, float max, float softZone) {
    // Without a soft zone nothing is drawn anywhere (the weights below would divide by zero).
    if (!(softZone > 0.0f)) return value;
    const float c = Limit(value, min + softZone, max + softZone);
    const float w1 = Limit(1.0f - (value - (max - softZone)) / (max - (max - softZone)), 0.0f, 1.0f);
    const float w2 = Limit((value - min) / ((min + softZone) - min), 0.0f, 1.0f);
    return Lerp(value, c, std::min(w1, w2));
}

float AnimHelper::CalcProgressFillAmount(float count, float total) {
    // A total of zero or less counts as complete, which also avoids the division.
    float ratio = total > 0.0f ? count / total : 1.0f;
    // Only an incomplete ratio is scaled; 12 of 10 skips this and is limited to 1.
    if (ratio < 1.0f) ratio *= IncompleteAmountMultiplier;
    return Limit(ratio, 0.0f, 1.0f);
}

} // namespace Quarvel::Helpers
