#pragma once

#include "engine/Component.h"
#include "engine/motion/Animator.h"

#include <memory>
#include <string>
#include <vector>

namespace Ostrel::Helpers {

// Gives an animator's float parameters random values when the component is created, so that
// copies of one animation do not move in step.
class AnimatorParamRandomiser : public Engine::Component {
public:
    struct AnimParam {
        std::string paramName = "name";
        float min = 0.0f;
        float max = 1.0f;
    };

    std::shared_ptr<Engine::Motion::Animator> animator;
    std::vector<AnimParam> parameters;

protected:
    void Awake() override;
};

} // namespace Ostrel::Helpers
