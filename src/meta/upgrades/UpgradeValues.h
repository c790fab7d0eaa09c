#pragma once

#include "core/config/UpgradeableAssets.h"
#include "game/TimeConfig.h"
#include "game/UpgradeAttribute.h"
#include "game/upgrades/UpgradeShop.h"
#include "meta/upgrades/UpgradeType.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

namespace Quarvel::Meta {

// The gameplay numbers that follow the player's upgrades: the value asset of an (upgrade,
// attribute) in the city's shop, read at the owned tier for gameplay or at any tier for the
// journal; and the tier the map has shown of each upgrade, so a new tier appears once.
// The upgrades controller serves these operations by forwarding here.
class UpgradeValues {
public:
    using Attribute = Game::UpgradeAttribute;

    static std::string GetUpgradeIdByType(UpgradeType type);

    // False (and no asset) when the shop, the item, its entry or the asset is missing.
    static bool TryGetUpgradableAsset(UpgradeType type, Attribute attribute, std::shared_ptr<Configs::AUpgradeableAsset>& asset);
    // Also false when the asset holds values of another type.
    template <typename T>
    static bool TryGetUpgradableAsset(UpgradeType type, Attribute attribute, std::shared_ptr<Configs::AUpgradeableAssetOf<T>>& asset) {
        std::shared_ptr<Configs::AUpgradeableAsset> any;
        asset = TryGetUpgradableAsset(type, attribute, any) ? std::dynamic_pointer_cast<Configs::AUpgradeableAssetOf<T>>(any) : nullptr;
        return asset != nullptr;
    }

    // The value at max(0, tier): a tier not owned (-1) reads tier 0. False and a zero value
    // without an asset.
    template <typename T>
    static bool TryGetUpgradableValue(UpgradeType type, Attribute attribute, std::int32_t tier, T& value) {
        std::shared_ptr<Configs::AUpgradeableAssetOf<T>> asset;
        value = TryGetUpgradableAsset(type, attribute, asset) ? asset->Tier(tier) : T{};
        return asset != nullptr;
    }
    // Without an asset: "UpgradableValue {type name} {type} {attribute} {tier} not found in CityConfig".
    template <typename T>
    static T GetUpgradableValue(UpgradeType type, Attribute attribute, std::int32_t tier) {
        T value{};
        if (!TryGetUpgradableValue(type, attribute, tier, value)) ThrowNotFound("UpgradableValue", ValueTypeName<T>(), type, attribute, tier);
        return value;
    }
    // At the owned tier.
    template <typename T>
    static T GetUpgradableValue(UpgradeType type, Attribute attribute) {
        return GetUpgradableValue<T>(type, attribute, GetCurUpgradeTier(type));
    }

    // The number the journal shows for a tier; false and 0 without an asset.
    template <typename T>
    static bool TryGetUpgradableShopValue(UpgradeType type, Attribute attribute, std::int32_t tier, float& value) {
        static_assert(std::is_same_v<T, std::int32_t> || std::is_same_v<T, float> || std::is_same_v<T, Game::RewardConfig> ||
                          std::is_same_v<T, Configs::VelocityConfig>,
                      "the journal shows counts, seconds, rewards and speeds");
        std::shared_ptr<Configs::AUpgradeableAssetOf<T>> asset;
        value = TryGetUpgradableAsset(type, attribute, asset) ? asset->GetShopItemValue(tier) : 0.0F;
        return asset != nullptr;
    }
    // Without an asset: "UpgradableShopValue {type name} {type} {attribute} {tier} not found in CityConfig".
    template <typename T>
    static float GetUpgradableShopValue(UpgradeType type, Attribute attribute, std::int32_t tier) {
        float value = 0.0F;
        if (!TryGetUpgradableShopValue<T>(type, attribute, tier, value))
            ThrowNotFound("UpgradableShopValue", ValueTypeName<T>(), type, attribute, tier);
        return value;
    }

    // The tier of the saved record; -1 when none is owned (or no record exists).
    static std::int32_t GetCurUpgradeTier(UpgradeType type);
    // The tier the map last showed; -1 at first.
    static std::int32_t GetShownUpgradeTier(UpgradeType type);
    static bool HasNonShownUpgradeTier(UpgradeType type);
    // Stores the shown tier and saves; nothing while no record exists.
    static void SetUpgradeShownTier(UpgradeType type, std::int32_t tier);

    template <typename T>
    static const char* ValueTypeName() {
        if constexpr (std::is_same_v<T, std::int32_t>) return "Int32";
        else if constexpr (std::is_same_v<T, float>) return "Single";
        else if constexpr (std::is_same_v<T, Game::RewardConfig>) return "RewardConfig";
        else if constexpr (std::is_same_v<T, Game::TimeConfig>) return "TimeConfig";
        else if constexpr (std::is_same_v<T, Configs::VelocityConfig>) return "VelocityConfig";
        else static_assert(sizeof(T) == 0, "no upgradeable value of this type");
    }

private:
    [[noreturn]] static void ThrowNotFound(const char* what, const char* typeName, UpgradeType type, Attribute attribute, std::int32_t tier);
};

} // namespace Quarvel::Meta
