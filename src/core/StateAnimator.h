#pragma once

#include "engine/Component.h"
#include "engine/motion/Animator.h"

#include <memory>
#include <string>

namespace Quarvel::Common {

// Drives an animator by its integer parameter "state"; scene animators with numbered states
// derive from it.
class StateAnimator : public Engine::Component {
public:
    // The animator's key of the parameter; our animators know parameters by name.
    static const std::string StateAnimHash;

    std::shared_ptr<Engine::Motion::Animator> animator;

    int GetState() const;
    void SetState(int value);
};

} // namespace Quarvel::Common
