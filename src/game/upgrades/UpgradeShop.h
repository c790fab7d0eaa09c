#pragma once

#include "core/config/ConfigAsset.h"
#include "core/config/UpgradeableAssets.h"
#include "core/utils/OrderedMap.h"
#include "game/UpgradeAttribute.h"
#include "game/level/CityConfig.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quarvel::Core::State {
class Upgrade;
}

namespace Quarvel::Configs::Json {
class FieldReader;
}

namespace Quarvel::Game {

// The city's upgrades as authored ("Configs/UpgradeShop"): one item per upgrade id, each with
// its tiers (price, delivery, unlock levels) and the value asset of every attribute it changes.
// {"items": {"<id>": {"ShopOrder", "hidden", "shopPreview", "tiers": [...], "upgrades":
// {"<Attribute>": "<value asset path>"}}}, "recommendations": {"values": ["<id>", ...]}}
class UpgradeShop final : public Configs::ConfigAsset, public IUpgradeShop {
public:
    using Attribute = UpgradeAttribute;
    static constexpr const char* DefaultPath = "Configs/UpgradeShop";

    class Item {
    public:
        struct TierData {
            std::int32_t PriceCoins = 0;
            std::int32_t PriceCryst = 0;
            std::int32_t DeliveryTime = 0; // minutes
            std::int32_t RecommendLevel = 0;
            std::int32_t UnlocksAtLevel = 0;
            bool AutoUnlockAtLevel = false;

            // The delivery time in seconds, which is how every reader uses it.
            std::int32_t DeliveryTimeMinutes() const { return DeliveryTime * 60; }
            void ReadFields(const Configs::Json::FieldReader& reader);
        };

        std::string Name;
        std::int32_t ShopOrder = 0;
        std::string shopPreview; // blueprint path of the journal's preview; empty: none
        bool hidden = false;
        std::vector<TierData> tiers;
        Core::Utils::OrderedMap<Attribute, std::shared_ptr<Configs::AUpgradeableAsset>> upgrades;
        bool OverrideJournalLock = false;

        // Fetches the saved record again (none while no owner of the records exists).
        void Reset();
        // The saved record, fetched on first use.
        std::shared_ptr<Core::State::Upgrade> UpData() const;

        std::int32_t TiersCount() const { return static_cast<std::int32_t>(tiers.size()); }
        // The owned tier, less the tiers given with progress whose level is not reached yet.
        std::int32_t Tier() const;
        std::int32_t NextTier() const;
        std::int32_t NextUnlockLevel() const;
        bool IsLocked() const;
        bool IsJournalLocked() const;
        std::int32_t RecommendLevel() const;
        bool IsRecommended() const;

    private:
        const TierData* NextTierData() const;

        mutable std::shared_ptr<Core::State::Upgrade> upData;
    };

    // An ordered purchase plan: step n buys tier 1 + (earlier steps of the same item).
    class Recommendations {
    public:
        std::vector<std::string> values;

        // -1 for a step outside the list.
        std::int32_t GetTier(std::int32_t step) const;
        // The first step the player can take now, none when no step qualifies.
        std::optional<std::string> RecommendedUpgrade(const UpgradeShop& shop) const;
    };

    explicit UpgradeShop(std::string resourcePath) : ConfigAsset(std::move(resourcePath)) {}
    // An item key that names no upgrade fails, naming the asset and the key.
    static std::shared_ptr<UpgradeShop> FromJson(const nlohmann::json& json, const std::string& resourcePath);
    // Throws "Resource UpgradeShop not found at path `Configs/UpgradeShop`" when it is missing.
    static std::shared_ptr<UpgradeShop> LoadDefault();

    Core::Utils::OrderedMap<std::string, std::shared_ptr<Item>> items;
    Recommendations recommendations;

    // Every item, in the order of the asset's keys.
    const std::vector<std::shared_ptr<Item>>& Items() const { return _items; }
    Item* GetItem(const std::string& key) const;
    // Adds an item under its Name, or replaces the item of that name (tools and tests).
    void AddItem(std::shared_ptr<Item> item);
    // The item's effective tier; -1 when there is no such item.
    std::int32_t GetTier(const std::string& key) const;
    // Every item fetches its record again.
    void Reset() override;

    // Authoring faults the run-time reads tolerate: value assets with fewer tiers than their
    // item, a mislabelled value asset, a speed of 0 or below. Each names the asset and the item.
    std::vector<std::string> FindProblems() const;

private:
    std::vector<std::shared_ptr<Item>> _items;
};

} // namespace Quarvel::Game
