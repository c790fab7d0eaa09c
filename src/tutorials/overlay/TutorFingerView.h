#pragma once

#include "engine/Component.h"

#include <memory>

namespace Engine::Motion {
class Animator;
}

namespace Quarvel::Tutorials {

// The pointing hand. Its animator's state "finger_idle" is the tapping motion (authored on
// unscaled time, so it moves while the game is paused).
class TutorFingerView : public Engine::Component {
public:
    static constexpr const char* IdleState = "finger_idle";

    // Shows the hand and plays its motion from the start.
    void Play();
    void Hide();

    const std::shared_ptr<Engine::Motion::Animator>& GetAnimator() const { return _animator; }

protected:
    void Awake() override;

private:
    std::shared_ptr<Engine::Motion::Animator> _animator;
};

} // namespace Quarvel::Tutorials
