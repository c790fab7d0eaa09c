#pragma once

#include "core/StateAnimator.h"

namespace Quarvel::UI {

// The chest of the chest window, driven by its "state" parameter.
class RewardChestAnimator final : public Common::StateAnimator {
public:
    enum class States { IdleLoop = 0, Show = 1, WaitingLoop = 2, OpenAnim = 3, OpenedLoop = 4, HiddenLoop = 5 };
    States State() const { return static_cast<States>(GetState()); }
    void SetState(States value) { StateAnimator::SetState(static_cast<int>(value)); }
};

// The lights of the chest window's scene.
class ChestWindowSceneAnimator final : public Common::StateAnimator {
public:
    enum class States { Idle = 0, ShowScene = 1, SpotlightsAnimLoop = 2, ShowGetBtn = 3 };
    States State() const { return static_cast<States>(GetState()); }
    void SetState(States value) { StateAnimator::SetState(static_cast<int>(value)); }
};

} // namespace Quarvel::UI
