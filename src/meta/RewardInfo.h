#pragma once

#include <pugixml.hpp>

#include "meta/RewardType.h"

#include <cstdint>

namespace Quarvel::Core::State {

// One reward: a kind and a count.
class RewardInfo {
public:
    Core::State::RewardType RewardType = Core::State::RewardType::LIVE_MIN;
    std::int32_t RewardCount = 0;

    RewardInfo() = default;
    RewardInfo(Core::State::RewardType type, std::int32_t count) : RewardType(type), RewardCount(count) {}

    // "type" names the kind in any letter case (missing, empty or unknown throws); "count" is an
    // integer, 0 when missing.
    RewardInfo& Load(pugi::xml_node node);
    // Requires a node.
    static RewardInfo FromNode(pugi::xml_node node);

    friend bool operator==(const RewardInfo&, const RewardInfo&) = default;
};

} // namespace Quarvel::Core::State
