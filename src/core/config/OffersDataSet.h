/*
 * Declares the row types of the offer tables and the set that holds them. The rows are plain
 * values that read themselves from JSON through ReadFields; the set keeps them in lists and adds
 * dictionaries for the tables looked up by key. The lists are public and have to be filled first.
 * The dictionaries are private and made on demand, which is why the lookup methods are not const.
 */
#pragma once

#include "core/utils/OrderedMap.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quarvel::Configs {

namespace Json {
// A declaration is enough, since this header only takes the reader by reference; the source file
// includes the full JSON header.
class FieldReader;
}

struct BaseOfferData {
    // Must be non-empty and unique in its list, or BaseOffersDictionary throws.
    std::string OfferId;
    std::int32_t SetTierUpTo = 0;
    std::int32_t CrystalPrice = 0;     // 0 for an offer sold through the store
    std::uint64_t PricingTemplate = 0; // non-zero for an offer sold through the store
    std::int32_t ApplePriceTier = 0;
    std::string RewardId;
    std::int32_t Discount = 0;
    std::string Widget;
    std::string Window;
    bool HurrySticker = false;
    bool ProfitSticker = false;
    bool BestPriceSticker = false;
    bool PlayersChoiceSticker = false;
    std::string Image;
    std::string ScreenshotName;
    void ReadFields(const Json::FieldReader& reader);
};

struct OfferLevelData {
    // Text, not a number; must be non-empty and unique, or OffersLevelsDictionary throws.
    std::string Level;
    bool HasWinOffer = false;
    void ReadFields(const Json::FieldReader& reader);
};

struct OffersTierDecay {
    // Key of OffersTiersDecayDictionary; 0 is allowed, a repeat is not.
    std::int32_t Tier = 0;
    std::int32_t TimeToDecay = 0;
    void ReadFields(const Json::FieldReader& reader);
};

struct OffersMagnates {
    // Sort key of CrystalTierIntervals, which does not refuse repeats.
    std::int32_t CrystalTier = 0;
    // The number CrystalTierIntervals returns for this row.
    std::int32_t Crystals = 0;
    bool Tech = false;
    void ReadFields(const Json::FieldReader& reader);
};

struct SmallBankOfferData {
    std::string OfferId;
    std::int32_t Tier = 0;
    std::int32_t Priority = 0;
    void ReadFields(const Json::FieldReader& reader);
};

struct BigBankOfferData {
    std::string OfferId;
    std::int32_t Tier = 0;
    std::int32_t Priority = 0;
    void ReadFields(const Json::FieldReader& reader);
};

struct CyclicOfferData {
    std::string OfferId;
    std::int32_t Tier = 0;
    std::int32_t Step = 0;
    std::int32_t Lifetime = 0;
    std::int32_t Cooldown = 0;
    bool EndOnPurchase = false;
    void ReadFields(const Json::FieldReader& reader);
};

struct LoseOfferData {
    std::string OfferId;
    std::int32_t CrystalTier = 0;
    std::int32_t Tier = 0;
    std::int32_t Step = 0;
    std::string ObjectiveType;
    std::int32_t Lifetime = 0;
    std::int32_t Cooldown = 0;
    void ReadFields(const Json::FieldReader& reader);
};

struct WinOfferData {
    std::string OfferId;
    std::int32_t CrystalTier = 0;
    std::int32_t Tier = 0;
    std::int32_t Step = 0;
    void ReadFields(const Json::FieldReader& reader);
};

struct LivesOfferData {
    std::string OfferId;
    std::int32_t Tier = 0;
    void ReadFields(const Json::FieldReader& reader);
};

struct HolidayEventOfferData {
    std::string OfferId;
    std::string Event;
    std::int32_t CrystalTier = 0;
    std::int32_t Tier = 0;
    std::int32_t Step = 0;
    std::int32_t Lifetime = 0;
    std::int32_t Cooldown = 0;
    void ReadFields(const Json::FieldReader& reader);
};

// The authored offer tables. The three dictionaries (copies of the rows, so that a list may grow
// safely) are built on first read and kept, so rows
// added to a list afterwards are not in them.
class OffersDataSet {
public:
    // The reference points into this object and is good only as long as the object lives and is
    // not assigned over. Throws for an empty or repeated key.
    const Core::Utils::OrderedMap<std::string, BaseOfferData>& BaseOffersDictionary();
    const Core::Utils::OrderedMap<std::string, OfferLevelData>& OffersLevelsDictionary();
    const Core::Utils::OrderedMap<std::int32_t, OffersTierDecay>& OffersTiersDecayDictionary();
    // Crystal counts by ascending crystal tier (the magnate list stays sorted), then the open end.
    std::vector<std::int32_t> CrystalTierIntervals();

    void ReadFields(const Json::FieldReader& reader);

    std::vector<BaseOfferData> BaseOffersDataList;
    std::vector<OfferLevelData> OffersLevelsDataList;
    std::vector<OffersTierDecay> OffersTiersDecayDataList;
    // CrystalTierIntervals sorts this list in place, so an index or reference into it may mean
    // another row after that call.
    std::vector<OffersMagnates> OffersMagnatesDataList;
    // This list and those below have no dictionary, so this class does not test their keys for
    // repeats.
    std::vector<SmallBankOfferData> SmallBankOffersList;
    std::vector<BigBankOfferData> BigBankOffersList;
    std::vector<CyclicOfferData> CyclicOffersList;
    std::vector<LoseOfferData> LoseOffersList;
    std::vector<WinOfferData> WinOffersList;
    std::vector<LivesOfferData> LivesOffersList;
    std::vector<HolidayEventOfferData> HolidaysEventsOffersList;

private:
    // Empty until the first successful lookup; copying the set also copies what has been built so
    // far.
    std::optional<Core::Utils::OrderedMap<std::string, BaseOfferData>> _baseOffersDictionary;
    std::optional<Core::Utils::OrderedMap<std::string, OfferLevelData>> _offersLevelsDictionary;
    std::optional<Core::Utils::OrderedMap<std::int32_t, OffersTierDecay>> _offersTiersDecayDictionary;
};

} // namespace Quarvel::Configs
