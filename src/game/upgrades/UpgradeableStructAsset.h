#pragma once

#include "core/config/ConfigAsset.h"
#include "core/config/Inplaceable.h"
#include "game/TimeConfig.h"
#include "game/upgrades/Modifier.h"
#include "game/upgrades/UpgradeSeams.h"
#include "game/upgrades/UpgradeShop.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quarvel::Game {

// Values that follow an item of the city's shop at its effective tier, for settings that point
// at them (Inplaceable). They read the shop at every read; nothing is cached.
class UpgradeableAsset : public Configs::ConfigAsset {
public:
    explicit UpgradeableAsset(std::string resourcePath) : ConfigAsset(std::move(resourcePath)) {}

    std::string key;

    // The number the journal shows for a tier.
    virtual float GetShopItemValue(std::int32_t /*tier*/) const { return 0.0F; }

    // The city shop's item of the key; a key the shop does not hold throws, naming the asset.
    const UpgradeShop::Item& Item() const;
    static std::int32_t Clamp(std::int32_t tier, std::size_t count) {
        return std::clamp(tier, 0, std::max<std::int32_t>(0, static_cast<std::int32_t>(count) - 1));
    }
};

// One value per tier; an item not owned reads tier 0, no values read T's default.
template <typename T>
class UpgradeableStructAsset : public UpgradeableAsset, public IValueProvider<T> {
public:
    using UpgradeableAsset::UpgradeableAsset;
    std::vector<T> tiers;

    T Value() const override {
        const std::int32_t tier = Item().Tier();
        return tiers.empty() ? T{} : At(tier);
    }
    const T& At(std::int32_t tier) const { return tiers[static_cast<std::size_t>(Clamp(tier, tiers.size()))]; }
};

// As a struct asset, but `unavailable` while the item is not owned.
template <typename T>
class UpgradeableLockableStructAsset : public UpgradeableStructAsset<T> {
public:
    using UpgradeableStructAsset<T>::UpgradeableStructAsset;
    T unavailable{};

    T Value() const override {
        const std::int32_t tier = this->Item().Tier();
        if (tier == -1 || this->tiers.empty()) return unavailable;
        return this->At(tier);
    }
};

// Objects per tier (pictures): none for an item that is missing, not owned, or without tiers.
template <typename T>
class UpgradeableClassAsset : public UpgradeableAsset {
public:
    using UpgradeableAsset::UpgradeableAsset;
    std::vector<T> tiers;

    std::optional<T> Find() const;
};

// The same as a plain value held in a setting rather than an asset.
template <typename T>
struct Upgradeable {
    std::string key;
    std::vector<T> tiers;

    T Value() const;
    operator T() const { return Value(); } // NOLINT: reads like the value
};

class UpgradeableFloat final : public UpgradeableStructAsset<float> {
public:
    using UpgradeableStructAsset::UpgradeableStructAsset;
    static std::shared_ptr<UpgradeableFloat> FromJson(const nlohmann::json& json, const std::string& resourcePath);
    float GetShopItemValue(std::int32_t tier) const override { return tiers.empty() ? 0.0F : At(tier); }
};

class UpgradeableModifier final : public UpgradeableStructAsset<Modifier> {
public:
    using UpgradeableStructAsset::UpgradeableStructAsset;
    static std::shared_ptr<UpgradeableModifier> FromJson(const nlohmann::json& json, const std::string& resourcePath);
    float GetShopItemValue(std::int32_t tier) const override { return tiers.empty() ? 0.0F : At(tier).Calculate(); }
};

class UpgradeableOrderRewardConfig final : public UpgradeableStructAsset<RewardConfig> {
public:
    using UpgradeableStructAsset::UpgradeableStructAsset;
    static std::shared_ptr<UpgradeableOrderRewardConfig> FromJson(const nlohmann::json& json, const std::string& resourcePath);
    float GetShopItemValue(std::int32_t tier) const override { return tiers.empty() ? 0.0F : static_cast<float>(At(tier).fast); }
};

// The journal shows the patience added over tier 0.
class UpgradeableOrderTimeConfig final : public UpgradeableStructAsset<TimeConfig> {
public:
    using UpgradeableStructAsset::UpgradeableStructAsset;
    static std::shared_ptr<UpgradeableOrderTimeConfig> FromJson(const nlohmann::json& json, const std::string& resourcePath);
    float GetShopItemValue(std::int32_t tier) const override;
};

class UpgradeableBounds final : public UpgradeableLockableStructAsset<Bounds> {
public:
    using UpgradeableLockableStructAsset::UpgradeableLockableStructAsset;
    static std::shared_ptr<UpgradeableBounds> FromJson(const nlohmann::json& json, const std::string& resourcePath);
    // The box's volume.
    float GetShopItemValue(std::int32_t tier) const override;
};

// Sprite names per tier.
class UpgradeableIcon final : public UpgradeableClassAsset<std::string>, public IValueProvider<Engine::Sprite> {
public:
    using UpgradeableClassAsset::UpgradeableClassAsset;
    static std::shared_ptr<UpgradeableIcon> FromJson(const nlohmann::json& json, const std::string& resourcePath);
    // The sprite of the tier; an empty sprite when there is none.
    Engine::Sprite Value() const override;
};

// --- templates -------------------------------------------------------------------------------

template <typename T>
std::optional<T> UpgradeableClassAsset<T>::Find() const {
    const auto shop = UpgradeSeams::CityShop();
    const auto* item = shop ? shop->GetItem(key) : nullptr;
    if (!item || tiers.empty()) return std::nullopt;
    const std::int32_t tier = item->Tier();
    if (tier == -1) return std::nullopt;
    return tiers[static_cast<std::size_t>(Clamp(tier, tiers.size()))];
}

const UpgradeShop::Item& FindShopItem(const std::string& key, const std::string& reader);

template <typename T>
T Upgradeable<T>::Value() const {
    const std::int32_t tier = FindShopItem(key, "Upgradeable").Tier();
    return tiers.empty() ? T{} : tiers[static_cast<std::size_t>(UpgradeableAsset::Clamp(tier, tiers.size()))];
}

} // namespace Quarvel::Game
