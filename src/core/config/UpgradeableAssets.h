#pragma once

#include "core/config/ConfigAsset.h"
#include "game/TimeConfig.h"
#include "game/UpgradeAttribute.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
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

    // The value at max(0, tier). A tier past the last one is an authoring fault: every asset needs
    // as many values as its shop item has tiers.
    const T& Tier(std::int32_t tier) const {
        const auto index = static_cast<std::size_t>(std::max(0, tier));
        if (index >= tiers.size()) {
            throw std::out_of_range(fmt::format("{}: tier {} is past the last tier ({} tiers)", ResourcePath(), tier, tiers.size()));
        }
        return tiers[index];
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

} // namespace Quarvel::Configs
