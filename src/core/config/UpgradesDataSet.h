#pragma once

#include "core/utils/OrderedMap.h"
#include "core/utils/TimeDelta.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quarvel::Configs {

namespace Json {
class FieldReader;
}

struct UpgradeTierData {
    std::string ItemId;
    std::int32_t Tier = 0;
    std::int32_t ShopOrder = 0;
    bool hidden = false;
    std::int32_t PriceCoins = 0;
    std::int32_t PriceCryst = 0;
    std::int32_t DeliveryTime = 0; // minutes
    std::int32_t RecommendLevel = 0;
    std::int32_t UnlocksAtLevel = 0;
    bool AutoUnlockAtLevel = false;
    std::int32_t SpeedupAbsolute = 0;         // minutes
    float SpeedupRelative = 0.0F;             // a fraction
    std::int32_t SkipDeliveryByAdMinTime = 0; // minutes

    // Hours by which a speed-up shortens a delivery with this much time left.
    float GetSpeedupTimeHours(Ostrel::State::Common::TimeDelta upgradeTimeLeft) const;
    void ReadFields(const Json::FieldReader& reader);
};

struct UpgradeItemData {
    std::string ItemId;
    std::int32_t ShopOrder = 0;
    bool hidden = false;
    std::vector<UpgradeTierData> Tiers;

    // For an upgrade at `tier` (-1: not owned) whose delivery has `timeLeft` to go; 0 for a tier
    // outside the rows.
    float GetDeliverySpeedupTimeHours(std::int32_t tier, Ostrel::State::Common::TimeDelta timeLeft) const;
    void ReadFields(const Json::FieldReader& reader);
};

class UpgradesCityData {
public:
    UpgradesCityData() = default;
    UpgradesCityData(std::string cityId, std::vector<std::shared_ptr<UpgradeItemData>> upgrades)
        : CityId(std::move(cityId)), UpgradesList(std::move(upgrades)) {}

    // ItemId -> item; built on first read. Duplicate ids fail.
    const Core::Utils::OrderedMap<std::string, std::shared_ptr<UpgradeItemData>>& UpgradesDictionary();
    void ReadFields(const Json::FieldReader& reader);

    std::string CityId; // the name of the city's upgrade shop asset

private:
    std::vector<std::shared_ptr<UpgradeItemData>> UpgradesList;
    std::optional<Core::Utils::OrderedMap<std::string, std::shared_ptr<UpgradeItemData>>> _upgradesDictionary;
};

// The tabular upgrade data, one set per city ({"CitiesList": [{"CityId": ..., "UpgradesList": [...]}]}).
class UpgradesDataSet {
public:
    UpgradesDataSet() = default;
    explicit UpgradesDataSet(std::vector<std::shared_ptr<UpgradesCityData>> cities) : CitiesList(std::move(cities)) {}

    const Core::Utils::OrderedMap<std::string, std::shared_ptr<UpgradesCityData>>& CitiesDictionary();
    // Throws "cant find city by name {0}".
    UpgradesCityData& GetCityDataByName(const std::string& name);
    void ReadFields(const Json::FieldReader& reader);

private:
    std::vector<std::shared_ptr<UpgradesCityData>> CitiesList;
    std::optional<Core::Utils::OrderedMap<std::string, std::shared_ptr<UpgradesCityData>>> citiesDictionary;
};

// The authoring-time copy of prices, unlock levels and visibility from the upgrades table into
// an upgrade shop. The shop is any type with Name() (its city id) and `items`, pairs of item key
// and item; an item has `hidden`, `ShopOrder` and `tiers`, each tier the six shop tier values.
struct UpgradesConfigsMerger {
    template <typename Shop>
    static void Merge(Shop& upgradeShop, UpgradesDataSet& upgradesDataSet) {
        const auto* city = upgradesDataSet.CitiesDictionary().Find(upgradeShop.Name());
        if (!city) return;
        auto& rows = (*city)->UpgradesDictionary();
        for (auto& [itemKey, item] : upgradeShop.items) {
            const auto* found = rows.Find(itemKey);
            if (!found) continue;
            const UpgradeItemData& row = **found;
            item.hidden = row.hidden;
            item.ShopOrder = row.ShopOrder;
            const std::size_t count = std::min(item.tiers.size(), row.Tiers.size());
            for (std::size_t j = 0; j < count; ++j) {
                auto& tier = item.tiers[j];
                const UpgradeTierData& source = row.Tiers[j];
                tier.PriceCoins = source.PriceCoins;
                tier.PriceCryst = source.PriceCryst;
                tier.DeliveryTime = source.DeliveryTime;
                tier.RecommendLevel = source.RecommendLevel;
                tier.UnlocksAtLevel = source.UnlocksAtLevel;
                tier.AutoUnlockAtLevel = source.AutoUnlockAtLevel;
            }
        }
    }
};

} // namespace Quarvel::Configs
