/*
 * Creates tweens and registers them with the shared MotionSystem before returning them, so
 * settings chained by the caller reach a tween that is already registered. Killing and counting
 * are passed straight on to that system.
 */
#include "engine/motion/Tweens.h"

namespace Engine::Motion::Tweens {

std::shared_ptr<PathTween> Path(std::function<Vector3()> getter, std::function<void(Vector3)> setter, std::vector<Vector3> waypoints, float duration,
                                PathType type, int resolution) {
    auto tween = std::make_shared<PathTween>(std::move(getter), std::move(setter), std::move(waypoints), duration, type, resolution);
    MotionSystem::Instance().Add(tween);
    return tween;
}

SequencePtr CreateSequence() {
    auto sequence = std::make_shared<Sequence>();
    MotionSystem::Instance().Add(sequence);
    return sequence;
}

TweenPtr DelayedCall(float delay, TweenCallback callback) {
    // A sequence of no length with its callback at 0: once the delay has passed, its first render
    // fires the callback and the sequence completes.
    auto sequence = CreateSequence();
    sequence->AppendCallback(std::move(callback));
    return sequence->SetDelay(delay);
}

int Kill(const Object* link, bool complete) { return MotionSystem::Instance().KillTweens(link, complete); }
int KillAll(bool complete) { return MotionSystem::Instance().KillAllTweens(complete); }
bool IsTweening(const Object* link) { return MotionSystem::Instance().IsTweening(link); }
std::size_t ActiveCount() { return MotionSystem::Instance().TweenCount(); }

} // namespace Engine::Motion::Tweens
