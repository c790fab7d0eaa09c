#pragma once

#include "meta/BoosterName.h"

namespace Quarvel::Core::State {

// Lets the level (and the stations, which read the level services) ask the live boosters
// controller which boosters run.
void BindLevelBoosterSeams();

bool IsLiveBoosterActive(BoosterName booster);

// Whichever boosters controller is live answers; none runs no booster.
template <typename Interface>
class LiveBoosterState final : public Interface {
public:
    bool IsBoosterActive(BoosterName booster) const override { return IsLiveBoosterActive(booster); }
};

} // namespace Quarvel::Core::State
