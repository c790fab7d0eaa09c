#pragma once

#include "meta/ReturnedPlayerType.h"
#include "meta/RewardInfo.h"
#include "meta/RewardsPackInfo.h"

#include <pugixml.hpp>

#include <cstdint>
#include <limits>
#include <vector>

namespace Quarvel::Core::State {

// One kind of returning player: from which level and after how many days away it applies, and
// its two gifts.
class ReturnedPlayerInfo {
public:
    ReturnedPlayerType PlayerType = ReturnedPlayerType::None;
    std::int32_t MinLevel = 0;
    // The default never applies.
    float MissingDays = std::numeric_limits<float>::max();
    RewardsPackInfo BaseReward;
    RewardsPackInfo MainReward;

    // "type" must name a member; "base_reward" and "main_reward" are required.
    ReturnedPlayerInfo& Load(pugi::xml_node node);
    static ReturnedPlayerInfo FromNode(pugi::xml_node node);
};

// Section "player_return" (required).
class PlayerReturnDefs {
public:
    const std::vector<ReturnedPlayerInfo>& Players() const { return _players; }
    // Given in place of a booster reward whose booster is still locked.
    RewardInfo RewardReplacement;

    // Requires the element and its "reward_replacement".
    PlayerReturnDefs& Load(pugi::xml_node node);
    static PlayerReturnDefs FromNode(pugi::xml_node node);

private:
    std::vector<ReturnedPlayerInfo> _players;
};

} // namespace Quarvel::Core::State
