#pragma once

#include "core/utils/OrderedMap.h"
#include "meta/RewardType.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <vector>

namespace Quarvel::Core::State {

using ItemsDictionary = Utils::OrderedMap<RewardType, std::int32_t>;

// A reward bundle carried by configuration data (the offers), stored as
// {"items": {"<RewardType>": count, ...}}.
class RewardData {
public:
    const ItemsDictionary& Items() const { return items; }
    std::int32_t GetHardCurrency() const;

    // A member name in any letter case per key; an unknown name or a count that is no integer
    // throws std::invalid_argument naming it.
    static RewardData FromJson(const nlohmann::json& json);

    ItemsDictionary items;
};

struct RewardDataSet {
    RewardData searchTarget;
    std::vector<RewardData> data;
};

} // namespace Quarvel::Core::State
