/*
 * Reads the offer tables from JSON and serves some of them by key. Each row type reads its own
 * fields, and the data set reads the lists made of those rows. Lookups go through dictionaries
 * that BuildDictionary fills on first use and that are kept afterwards, so the lists have to be
 * complete before the first lookup. CrystalTierIntervals works on its list directly and reorders
 * it in place.
 */
#include "core/config/OffersDataSet.h"

#include "core/config/ConfigJson.h"
#include "core/utils/Exceptions.h"
#include "core/utils/Format.h"

#include <algorithm>
#include <limits>

namespace Quarvel::Configs {

void BaseOfferData::ReadFields(const Json::FieldReader& r) {
    // OfferId becomes the dictionary key, so a row cannot do without it; BuildDictionary also
    // refuses an empty one.
    r.Required("OfferId", OfferId);
    r.Optional("SetTierUpTo", SetTierUpTo);
    r.Optional("CrystalPrice", CrystalPrice);
    r.Optional("PricingTemplate", PricingTemplate);
    r.Optional("ApplePriceTier", ApplePriceTier);
    r.Optional("RewardId", RewardId);
    r.Optional("Discount", Discount);
    r.Optional("Widget", Widget);
    r.Optional("Window", Window);
    r.Optional("HurrySticker", HurrySticker);
    r.Optional("ProfitSticker", ProfitSticker);
    r.Optional("BestPriceSticker", BestPriceSticker);
    r.Optional("PlayersChoiceSticker", PlayersChoiceSticker);
    r.Optional("Image", Image);
    r.Optional("ScreenshotName", ScreenshotName);
}

void OfferLevelData::ReadFields(const Json::FieldReader& r) {
    r.Required("Level", Level);
    r.Optional("HasWinOffer", HasWinOffer);
}

void OffersTierDecay::ReadFields(const Json::FieldReader& r) {
    r.Required("Tier", Tier);
    r.Optional("TimeToDecay", TimeToDecay);
}

void OffersMagnates::ReadFields(const Json::FieldReader& r) {
    // Both numbers are required because CrystalTierIntervals sorts by the one and returns the
    // other.
    r.Required("CrystalTier", CrystalTier);
    r.Required("Crystals", Crystals);
    r.Optional("Tech", Tech);
}

void SmallBankOfferData::ReadFields(const Json::FieldReader& r) {
    r.Required("OfferId", OfferId);
    r.Optional("Tier", Tier);
    r.Optional("Priority", Priority);
}

void BigBankOfferData::ReadFields(const Json::FieldReader& r) {
    r.Required("OfferId", OfferId);
    r.Optional("Tier", Tier);
    r.Optional("Priority", Priority);
}

void CyclicOfferData::ReadFields(const Json::FieldReader& r) {
    r.Required("OfferId", OfferId);
    r.Optional("Tier", Tier);
    r.Optional("Step", Step);
    r.Optional("Lifetime", Lifetime);
    r.Optional("Cooldown", Cooldown);
    r.Optional("EndOnPurchase", EndOnPurchase);
}

void LoseOfferData::ReadFields(const Json::FieldReader& r) {
    r.Required("OfferId", OfferId);
    r.Optional("CrystalTier", CrystalTier);
    r.Optional("Tier", Tier);
    r.Optional("Step", Step);
    r.Optional("ObjectiveType", ObjectiveType);
    r.Optional("Lifetime", Lifetime);
    r.Optional("Cooldown", Cooldown);
}

void WinOfferData::ReadFields(const Json::FieldReader& r) {
    r.Required("OfferId", OfferId);
    r.Optional("CrystalTier", CrystalTier);
    r.Optional("Tier", Tier);
    r.Optional("Step", Step);
}

void LivesOfferData::ReadFields(const Json::FieldReader& r) {
    r.Required("OfferId", OfferId);
    r.Optional("Tier", Tier);
}

void HolidayEventOfferData::ReadFields(const Json::FieldReader& r) {
    r.Required("OfferId", OfferId);
    r.Optional("Event", Event);
    r.Optional("CrystalTier", CrystalTier);
    r.Optional("Tier", Tier);
    r.Optional("Step", Step);
    r.Optional("Lifetime", Lifetime);
    r.Optional("Cooldown", Cooldown);
}

// A table may be absent. Dictionaries already built are not reset here, so reading belongs before
// the first lookup.
void OffersDataSet::ReadFields(const Json::FieldReader& r) {
    r.Optional("BaseOffersDataList", BaseOffersDataList);
    r.Optional("OffersLevelsDataList", OffersLevelsDataList);
    r.Optional("OffersTiersDecayDataList", OffersTiersDecayDataList);
    r.Optional("OffersMagnatesDataList", OffersMagnatesDataList);
    r.Optional("SmallBankOffersList", SmallBankOffersList);
    r.Optional("BigBankOffersList", BigBankOffersList);
    r.Optional("CyclicOffersList", CyclicOffersList);
    r.Optional("LoseOffersList", LoseOffersList);
    r.Optional("WinOffersList", WinOffersList);
    r.Optional("LivesOffersList", LivesOffersList);
    r.Optional("HolidaysEventsOffersList", HolidaysEventsOffersList);
}

namespace {

// Keys are unique and text keys present; a table that breaks this is refused whole, so a later
// read does not find half a dictionary.
template <typename K, typename Row, typename KeyOf>
Core::Utils::OrderedMap<K, Row> BuildDictionary(const std::vector<Row>& rows, const char* table, KeyOf keyOf) {
    Core::Utils::OrderedMap<K, Row> dictionary;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The key functions passed in return references into rows, which spares a copy of each
        // text key.
        const K& key = keyOf(rows[i]);
        // Decided at compile time, since a number key has no empty(); for such keys 0 is an
        // ordinary value.
        if constexpr (std::is_same_v<K, std::string>) {
            if (key.empty()) throw Core::Utils::ArgumentNullException(Core::Utils::Format("{0}[{1}].key", table, i));
        }
        // TryAdd fails on a repeated key. If the row at index 3 repeats the OfferId "a", the
        // message ends in "Key: a (BaseOffersDataList[3])"; indexes count from 0.
        if (!dictionary.TryAdd(key, rows[i])) {
            throw Core::Utils::ArgumentException(
                Core::Utils::Format("An item with the same key has already been added. Key: {0} ({1}[{2}])", key, table, i));
        }
    }
    return dictionary;
}

} // namespace

const Core::Utils::OrderedMap<std::string, BaseOfferData>& OffersDataSet::BaseOffersDictionary() {
    // The optional tells a dictionary not yet built from an empty one, so an empty list is also
    // built just once. If building throws, nothing is assigned, and the next call tries again with
    // the same error until the list is corrected.
    if (!_baseOffersDictionary) {
        _baseOffersDictionary = BuildDictionary<std::string>(BaseOffersDataList, "BaseOffersDataList",
                                                             [](const BaseOfferData& row) -> const std::string& { return row.OfferId; });
    }
    return *_baseOffersDictionary;
}

const Core::Utils::OrderedMap<std::string, OfferLevelData>& OffersDataSet::OffersLevelsDictionary() {
    if (!_offersLevelsDictionary) {
        _offersLevelsDictionary = BuildDictionary<std::string>(OffersLevelsDataList, "OffersLevelsDataList",
                                                               [](const OfferLevelData& row) -> const std::string& { return row.Level; });
    }
    return *_offersLevelsDictionary;
}

const Core::Utils::OrderedMap<std::int32_t, OffersTierDecay>& OffersDataSet::OffersTiersDecayDictionary() {
    if (!_offersTiersDecayDictionary) {
        // The key type is given explicitly, while the row type is deduced from the list.
        _offersTiersDecayDictionary = BuildDictionary<std::int32_t>(OffersTiersDecayDataList, "OffersTiersDecayDataList",
                                                                    [](const OffersTierDecay& row) -> const std::int32_t& { return row.Tier; });
    }
    return *_offersTiersDecayDictionary;
}

std::vector<std::int32_t> OffersDataSet::CrystalTierIntervals() {
    // Sorting changes the member list itself, so the order in which the rows were read is lost.
    // Rows of equal tier may end up in either order, as std::sort is not stable.
    std::sort(OffersMagnatesDataList.begin(), OffersMagnatesDataList.end(),
              [](const OffersMagnates& a, const OffersMagnates& b) { return a.CrystalTier < b.CrystalTier; });
    std::vector<std::int32_t> intervals;
    intervals.reserve(OffersMagnatesDataList.size() + 1);
    for (const auto& row : OffersMagnatesDataList) intervals.push_back(row.Crystals);
    // The result is one longer than the list and never empty. Rows (tier 2, 500 crystals) and
    // (tier 1, 100 crystals) give 100, 500, 2147483647; an empty list gives just the last number.
    intervals.push_back(std::numeric_limits<std::int32_t>::max());
    return intervals;
}

} // namespace Quarvel::Configs
