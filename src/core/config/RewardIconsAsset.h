#pragma once

#include "core/config/ConfigAsset.h"
#include "core/utils/OrderedMap.h"
#include "meta/RewardType.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Quarvel::Configs {

using RewardIconsDict = Core::Utils::OrderedMap<Core::State::RewardType, std::string>;

// The sprite of each reward type, as a read-only dictionary; referenced by the windows that show
// rewards ({"icons": {"Coin": "icon_coin", ...}}).
class RewardIconsAsset : public ConfigAsset {
public:
    using RewardType = Core::State::RewardType;

    explicit RewardIconsAsset(std::string resourcePath) : ConfigAsset(std::move(resourcePath)) {}
    static std::shared_ptr<RewardIconsAsset> FromJson(const nlohmann::json& json, const std::string& resourcePath);

    bool TryGetValue(RewardType key, std::string& value) const { return icons.TryGetValue(key, value); }
    std::size_t Count() const { return icons.Size(); }
    RewardIconsDict::const_iterator begin() const { return icons.begin(); }
    RewardIconsDict::const_iterator end() const { return icons.end(); }
    // Throws std::out_of_range for a type without an icon.
    const std::string& operator[](RewardType key) const { return icons.At(key); }
    std::vector<RewardType> Keys() const { return icons.Keys(); }
    std::vector<std::string> Values() const;
    bool ContainsKey(RewardType key) const { return icons.Contains(key); }

    RewardIconsDict icons;
};

} // namespace Quarvel::Configs
