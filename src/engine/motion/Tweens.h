#pragma once

#include "engine/motion/MotionSystem.h"
#include "engine/motion/Tween.h"

#include <functional>
#include <type_traits>
#include <vector>

// Making tweens. Every tween made here starts playing in the next animation step.
namespace Engine::Motion::Tweens {

// A tween of any float, vector or colour from its current value (read when the delay has passed)
// to end; the value type is the type of end.
template <typename T>
std::shared_ptr<ValueTween<T>> To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter, T end,
                                  float duration) {
    auto tween = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end, duration);
    MotionSystem::Instance().Add(tween);
    return tween;
}

std::shared_ptr<PathTween> Path(std::function<Vector3()> getter, std::function<void(Vector3)> setter, std::vector<Vector3> waypoints, float duration,
                                PathType type = PathType::Linear, int resolution = 10);

// An empty sequence to fill with Append, Join, Insert …
SequencePtr CreateSequence();

// Calls back after the delay.
TweenPtr DelayedCall(float delay, TweenCallback callback);

int Kill(const Object* link, bool complete = false);
int KillAll(bool complete = false);
bool IsTweening(const Object* link);
std::size_t ActiveCount();

} // namespace Engine::Motion::Tweens
