#pragma once

#include <limits>
#include <vector>

namespace Engine::Motion {

// One key of a curve. An infinite out tangent holds the key's value until the next key (a step).
struct Keyframe {
    float Time = 0.0f;
    float Value = 0.0f;
    float InTangent = 0.0f;
    float OutTangent = 0.0f;
};

constexpr float StepTangent = std::numeric_limits<float>::infinity();

// An editable function of time made of Hermite segments between keys; before the first key and
// after the last one it holds their values. An empty curve is 0 everywhere.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // A smooth S from (t0, v0) to (t1, v1) with flat ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float value);

    float Evaluate(float time) const;
    // Keeps the keys ordered by time.
    void AddKey(Keyframe key);
    const std::vector<Keyframe>& Keys() const { return _keys; }
    bool Empty() const { return _keys.empty(); }
    // Time of the last key (0 for an empty curve).
    float EndTime() const { return _keys.empty() ? 0.0f : _keys.back().Time; }

private:
    std::vector<Keyframe> _keys;
};

} // namespace Engine::Motion
