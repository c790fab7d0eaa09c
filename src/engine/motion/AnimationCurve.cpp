/*
 * Evaluates a value over time from keys sorted by time, joining neighbours with cubic Hermite
 * segments. The constructor sorts and AddKey inserts in order, which the binary search in Evaluate
 * relies on.
 */
#include "engine/motion/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace Engine::Motion {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
    std::stable_sort(_keys.begin(), _keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.Time < b.Time; });
}

// Giving both ends the line's own slope makes the cubic straight: from (0, 0) to (2, 4) the slope
// is 2, and time 0.5 gives 1.
AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, 0.0f, slope}, {t1, v1, slope, 0.0f}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float value) { return AnimationCurve({{0.0f, value, 0.0f, 0.0f}}); }

void AnimationCurve::AddKey(Keyframe key) {
    const auto at = std::upper_bound(_keys.begin(), _keys.end(), key.Time, [](float t, const Keyframe& k) { return t < k.Time; });
    _keys.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    if (time <= _keys.front().Time) return _keys.front().Value;
    if (time >= _keys.back().Time) return _keys.back().Value;
    // The returns above leave a time strictly between the first and last key, so both neighbours
    // exist.
    const auto next = std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Keyframe& k) { return t < k.Time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float span = b.Time - a.Time;
    if (span <= 0.0f) return b.Value;
    // Steps must be caught before the formula, where an infinite tangent would spoil the sum.
    if (std::isinf(a.OutTangent) || std::isinf(b.InTangent)) return a.Value;
    const float s = (time - a.Time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time, while s runs from 0 to 1, hence the factor span.
    return h00 * a.Value + h10 * span * a.OutTangent + h01 * b.Value + h11 * span * b.InTangent;
}

} // namespace Engine::Motion
