#pragma once

#include "meta/LevelId.h"
#include "meta/upgrades/UpgradeType.h"
#include "tutorials/ACondition.h"

#include <string>

namespace Quarvel::Tutorials {

// The player's current level is this one (region, location and level).
class CurrentLevelIndexCondition final : public ACondition {
public:
    State::Common::LevelId levelId;
    bool IsDone() override;
};

// The owned tier of the upgrade equals `tier`; with the default -1, while it is not owned.
class CurrentUpgradeTierCondition final : public ACondition {
public:
    Meta::UpgradeType upgradeType{};
    int tier = -1;
    bool IsDone() override;

protected:
    void Awake() override;

private:
    std::string upgradeId;
};

} // namespace Quarvel::Tutorials
