#pragma once

#include "core/config/ConfigAsset.h"
#include "game/TimeConfig.h"
#include "game/UpgradeAttribute.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quarvel::Configs {

// A courier's speed: map units per second for gameplay, miles per hour for the journal.
struct VelocityConfig {
    float UnitsPerSec = 0.0F;
    float MphInShop = 0.0F;
    friend bool operator==(const VelocityConfig&, const VelocityConfig&) = default;
};

// A gameplay number with one value per upgrade tier
// ({"key": ..., "attribute": "MaxSpeed", "tiers": [...]}).
class AUpgradeableAsset : public ConfigAsset {
public:
    explicit AUpgradeableAsset(std::string resourcePath) : ConfigAsset(std::move(resourcePath)) {}

    virtual std::int32_t TiersCount() const = 0;
    // The value the journal shows at a tier; a negative tier reads tier 0.
    virtual float GetShopItemValue(std::int32_t tier) const = 0;

    std::string key;
    Game::UpgradeAttribute attribute = Game::UpgradeAttribute::None;
};

// The typed form (AUpgradeableAsset<T>): one T per tier, index 0 first.
template <typename T>
class AUpgradeableAssetOf : public AUpgradeableAsset {
public:
    using ValueType = T;
    using AUpgradeableAsset::AUpgradeableAsset;

    std::int32_t TiersCount() const override { return static_cast<std::int32_t>(tiers.size()); }
    float GetShopItemValue(std::int32_t tier) const override { return CastValueToFloat(Tier(tier)); }
    virtual float CastValueToFloat(const T& value) const = 0;

    // The value at max(0, tier). A tier past the last entry reads the last entry (the content
    // test holds shipped assets to their item's tier count); no entry at all reads T's default.
    T Tier(std::int32_t tier) const {
        if (tiers.empty()) return T{};
        const auto last = static_cast<std::int32_t>(tiers.size()) - 1;
        return tiers[static_cast<std::size_t>(std::clamp(tier, 0, last))];
    }

    std::vector<T> tiers;
};

class UpgradeableSlotsAsset final : public AUpgradeableAssetOf<std::int32_t> {
public:
    using AUpgradeableAssetOf::AUpgradeableAssetOf;
    static std::shared_ptr<UpgradeableSlotsAsset> FromJson(const nlohmann::json& json, const std::string& resourcePath);
    float CastValueToFloat(const std::int32_t& value) const override { return static_cast<float>(value); }
};

class UpgradeableTimeSecAsset final : public AUpgradeableAssetOf<float> {
public:
    using AUpgradeableAssetOf::AUpgradeableAssetOf;
    static std::shared_ptr<UpgradeableTimeSecAsset> FromJson(const nlohmann::json& json, const std::string& resourcePath);
    float CastValueToFloat(const float& value) const override { return value; }
};

class UpgradeableRewardAsset final : public AUpgradeableAssetOf<Game::RewardConfig> {
public:
    using AUpgradeableAssetOf::AUpgradeableAssetOf;
    static std::shared_ptr<UpgradeableRewardAsset> FromJson(const nlohmann::json& json, const std::string& resourcePath);
    float CastValueToFloat(const Game::RewardConfig& value) const override { return static_cast<float>(value.fast); }
};

class UpgradeableTimeConfigAsset final : public AUpgradeableAssetOf<Game::TimeConfig> {
public:
    using AUpgradeableAssetOf::AUpgradeableAssetOf;
    static std::shared_ptr<UpgradeableTimeConfigAsset> FromJson(const nlohmann::json& json, const std::string& resourcePath);
    float CastValueToFloat(const Game::TimeConfig& value) const override { return value.fast; }
};

class UpgradeableIsoVelocityAsset final : public AUpgradeableAssetOf<VelocityConfig> {
public:
    using AUpgradeableAssetOf::AUpgradeableAssetOf;
    static std::shared_ptr<UpgradeableIsoVelocityAsset> FromJson(const nlohmann::json& json, const std::string& resourcePath);
    float CastValueToFloat(const VelocityConfig& value) const override { return value.MphInShop; }
};

// The value asset at a path, of the class its "kind" field names ("UpgradeableSlotsAsset" ...).
// Null when there is no such resource; a missing or unknown kind fails naming the resource.
std::shared_ptr<AUpgradeableAsset> LoadUpgradeableAsset(const std::string& resourcePath);

} // namespace Quarvel::Configs
