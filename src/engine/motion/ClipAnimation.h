#pragma once

#include "engine/motion/AnimationClip.h"
#include "engine/motion/MotionSystem.h"

namespace Engine::Motion {

// Plays one clip on its object, without a state machine: its tracks and events, once or looping.
class ClipAnimation : public MotionComponent {
public:
    ClipAnimation() = default;
    explicit ClipAnimation(AnimationClipPtr clip) : Clip(std::move(clip)) {}

    AnimationClipPtr Clip;
    bool PlayAutomatically = false;
    bool UnscaledTime = false;

    // From the start.
    void Play();
    void Stop();
    bool IsPlaying() const { return _playing; }
    float Length() const { return Clip ? Clip->Length : 0.0f; }
    double Time() const { return _time; }

    void MotionUpdate(float deltaTime, float unscaledDeltaTime) override;

protected:
    void Start() override;

private:
    bool _playing = false;
    bool _fresh = false;
    double _time = 0.0;
};

} // namespace Engine::Motion
