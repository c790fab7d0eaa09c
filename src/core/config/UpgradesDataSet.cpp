/*
 * Reads the upgrade table from JSON as cities, items and tiers, and answers lookups in it. The
 * city and the whole set each hold a list of shared rows and index those same objects in a
 * dictionary on the first lookup. The dictionary is then kept, and ReadFields does not clear it,
 * so reading has to come before the first lookup.
 */
#include "core/config/UpgradesDataSet.h"

#include "core/config/ConfigJson.h"
#include "core/utils/Exceptions.h"

namespace Quarvel::Configs {

using Ostrel::State::Common::TimeDelta;

// At or below SkipDeliveryByAdMinTime minutes the speed-up covers all the time left; above it, the
// result is a share of that time plus a fixed part turned from minutes into hours. With
// SpeedupRelative 0.25, SpeedupAbsolute 30 and a limit of 10, 120 minutes left give 0.25 * 2 + 30
// / 60 = 1 hour, while 10 minutes left give about 0.17, the whole rest.
float UpgradeTierData::GetSpeedupTimeHours(TimeDelta upgradeTimeLeft) const {
    const auto minutesLeft = static_cast<float>(static_cast<double>(upgradeTimeLeft.Span) / TimeDelta::TicksPerMinute);
    const auto hoursLeft = static_cast<float>(static_cast<double>(upgradeTimeLeft.Span) / TimeDelta::TicksPerHour);
    if (minutesLeft <= static_cast<float>(SkipDeliveryByAdMinTime)) return hoursLeft;
    return SpeedupRelative * hoursLeft + static_cast<float>(SpeedupAbsolute) / 60.0F;
}

void UpgradeTierData::ReadFields(const Json::FieldReader& r) {
    r.Optional("ItemId", ItemId);
    r.Optional("Tier", Tier);
    r.Optional("ShopOrder", ShopOrder);
    r.Optional("hidden", hidden);
    r.Optional("PriceCoins", PriceCoins);
    r.Optional("PriceCryst", PriceCryst);
    r.Optional("DeliveryTime", DeliveryTime);
    r.Optional("RecommendLevel", RecommendLevel);
    r.Optional("UnlocksAtLevel", UnlocksAtLevel);
    r.Optional("AutoUnlockAtLevel", AutoUnlockAtLevel);
    r.Optional("SpeedupAbsolute", SpeedupAbsolute);
    r.Optional("SpeedupRelative", SpeedupRelative);
    r.Optional("SkipDeliveryByAdMinTime", SkipDeliveryByAdMinTime);
}

// The tier is a position in Tiers and the row's own Tier field is not consulted, so the rows must
// stand in tier order.
float UpgradeItemData::GetDeliverySpeedupTimeHours(std::int32_t tier, TimeDelta timeLeft) const {
    if (tier < 0 || static_cast<std::size_t>(tier) >= Tiers.size()) return 0.0F;
    return Tiers[static_cast<std::size_t>(tier)].GetSpeedupTimeHours(timeLeft);
}

void UpgradeItemData::ReadFields(const Json::FieldReader& r) {
    r.Required("ItemId", ItemId);
    r.Optional("ShopOrder", ShopOrder);
    r.Optional("hidden", hidden);
    r.Optional("Tiers", Tiers);
}

namespace {

// The key is a pointer to member, so one function indexes both tables. A duplicate throws before
// the caller's cache is assigned, so the next lookup builds and fails again.
template <typename Row>
Core::Utils::OrderedMap<std::string, std::shared_ptr<Row>> ByKey(const std::vector<std::shared_ptr<Row>>& rows, std::string Row::*key,
                                                                 const char* table) {
    Core::Utils::OrderedMap<std::string, std::shared_ptr<Row>> dictionary;
    for (const auto& row : rows) {
        if (!dictionary.TryAdd((*row).*key, row)) {
            throw Core::Utils::ArgumentException("An item with the same key has already been added. Key: " + (*row).*key + " (" + table + ")");
        }
    }
    return dictionary;
}

} // namespace

const Core::Utils::OrderedMap<std::string, std::shared_ptr<UpgradeItemData>>& UpgradesCityData::UpgradesDictionary() {
    if (!_upgradesDictionary) _upgradesDictionary = ByKey(UpgradesList, &UpgradeItemData::ItemId, "UpgradesList");
    return *_upgradesDictionary;
}

void UpgradesCityData::ReadFields(const Json::FieldReader& r) {
    r.Required("CityId", CityId);
    r.Optional("UpgradesList", UpgradesList);
}

const Core::Utils::OrderedMap<std::string, std::shared_ptr<UpgradesCityData>>& UpgradesDataSet::CitiesDictionary() {
    if (!citiesDictionary) citiesDictionary = ByKey(CitiesList, &UpgradesCityData::CityId, "CitiesList");
    return *citiesDictionary;
}

UpgradesCityData& UpgradesDataSet::GetCityDataByName(const std::string& name) {
    const auto* city = CitiesDictionary().Find(name);
    if (!city) throw Core::Utils::ArgumentException("cant find city by name " + name);
    return **city;
}

void UpgradesDataSet::ReadFields(const Json::FieldReader& r) { r.Optional("CitiesList", CitiesList); }

} // namespace Quarvel::Configs
