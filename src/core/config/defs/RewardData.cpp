/*
 * Parses a reward bundle from JSON into a map from reward type to count, and looks up the hard
 * currency in it. JSON null gives an empty bundle, while a missing items object or a bad entry
 * throws, so no partly filled bundle is returned.
 */
#include "core/config/defs/RewardData.h"

#include <stdexcept>
#include <string>

namespace Quarvel::Core::State {

std::int32_t RewardData::GetHardCurrency() const {
    const std::int32_t* count = items.Find(RewardType::HARD_CURRENCY);
    // An absent entry and a stored 0 look the same to the caller.
    return count ? *count : 0;
}

RewardData RewardData::FromJson(const nlohmann::json& json) {
    RewardData data;
    if (json.is_null()) return data;
    const nlohmann::json* items = json.is_object() && json.contains("items") ? &json.at("items") : nullptr;
    if (items == nullptr || !items->is_object()) throw std::invalid_argument("RewardData: \"items\" must be an object");
    for (const auto& [name, count] : items->items()) {
        auto type = Utils::EnumTraits<RewardType>::TryParse(name, false);
        if (!type) throw std::invalid_argument("RewardData: '" + name + "' is no reward type");
        if (!count.is_number_integer()) throw std::invalid_argument("RewardData: the count of '" + name + "' is no integer");
        data.items.Set(*type, count.get<std::int32_t>());
    }
    return data;
}

} // namespace Quarvel::Core::State
