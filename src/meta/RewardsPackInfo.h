#pragma once

#include "meta/RewardInfo.h"

#include <vector>

namespace Quarvel::Core::State {

// A set of rewards read from the "reward" children of its node, in document order.
class RewardsPackInfo {
public:
    const std::vector<RewardInfo>& Rewards() const { return _rewards; }

    RewardsPackInfo& Load(pugi::xml_node node);
    // Requires a node.
    static RewardsPackInfo FromNode(pugi::xml_node node);

private:
    std::vector<RewardInfo> _rewards;
};

} // namespace Quarvel::Core::State
