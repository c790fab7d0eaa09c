#pragma once

#include "meta/DailyBonusTierName.h"
#include "meta/RewardsPackInfo.h"

#include <pugixml.hpp>

#include <vector>

namespace Quarvel::Core::State {

// The gift of one day of the daily bonus.
class DailyBonusInfo {
public:
    DailyBonusTierName BonusTierName = DailyBonusTierName::Day_0;
    RewardsPackInfo BaseReward;

    // "name" must name a tier; "base_reward" is required.
    DailyBonusInfo& Load(pugi::xml_node node);
    static DailyBonusInfo FromNode(pugi::xml_node node);
};

// Section "daily_bonus" (required); used by position, day 0 first.
class DailyBonusDefs {
public:
    const std::vector<DailyBonusInfo>& Tiers() const { return _tiers; }

    DailyBonusDefs& Load(pugi::xml_node node);
    static DailyBonusDefs FromNode(pugi::xml_node node);

private:
    std::vector<DailyBonusInfo> _tiers;
};

} // namespace Quarvel::Core::State
