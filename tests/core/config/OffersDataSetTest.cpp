/*
 * Loads the offers tables from a JSON config and checks the lookups built over their rows, then
 * builds the same set by hand for the edge cases. The dictionaries are made from the row lists on
 * first use and kept, so rows must be complete before the first lookup. A build that fails keeps
 * nothing and fails again on the next read.
 */
#include "ConfigTestSupport.h"

#include "core/config/IapConfig.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace Quarvel::Configs;

class OffersTables : public QuarvelTest::ConfigAssetsTest {};

TEST_F(OffersTables, IapConfigCarriesTheTablesAndTheirLookups) {
    // The rows mix numbers with texts such as "300" and "TRUE", which must be converted. The
    // PricingTemplate is the largest unsigned 64-bit number, so reading it through a signed or
    // floating type would not give it back exactly.
    Write("Configs/IapConfig.json", R"({"offers": {
        "enabledOffers": ["CyclicOffer", "WinOffer"],
        "Data": [{"OfferId": "start"}], "Rewards": {"data": []},
        "OffersDataSet": {
            "BaseOffersDataList": [{"OfferId": "start", "PricingTemplate": 18446744073709551615, "CrystalPrice": 0},
                                   {"OfferId": "crystals", "CrystalPrice": "300"}],
            "OffersLevelsDataList": [{"Level": "5", "HasWinOffer": true}, {"Level": "6", "HasWinOffer": false}],
            "OffersTiersDecayDataList": [{"Tier": 2, "TimeToDecay": 60}],
            "OffersMagnatesDataList": [{"CrystalTier": 2, "Crystals": 500}, {"CrystalTier": 0, "Crystals": 0},
                                       {"CrystalTier": 1, "Crystals": 100, "Tech": true}],
            "CyclicOffersList": [{"OfferId": "start", "Tier": 1, "EndOnPurchase": "TRUE"}],
            "LoseOffersList": [{"OfferId": "lose", "ObjectiveType": "Score"}]
        }}})");
    auto offers = IapConfig::LoadDefault()->GetConfigData();
    EXPECT_EQ(offers->enabledOffers.size(), 2U);
    EXPECT_EQ(offers->Data.size(), 1U);
    auto& set = offers->OffersDataSet;
    const auto& base = set.BaseOffersDictionary();
    EXPECT_EQ(&base, &set.BaseOffersDictionary());
    EXPECT_EQ(base.Find("start")->PricingTemplate, std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(base.Find("crystals")->CrystalPrice, 300);
    EXPECT_TRUE(set.CyclicOffersList.at(0).EndOnPurchase);

    // A level has a win offer only with a row that says so.
    const auto hasWinOffer = [&](const std::string& level) {
        // Find gives null for a level without a row, as for "7", so the pointer is tested before
        // the flag is read.
        const auto* row = set.OffersLevelsDictionary().Find(level);
        return row && row->HasWinOffer;
    };
    EXPECT_TRUE(hasWinOffer("5"));
    EXPECT_FALSE(hasWinOffer("6"));
    EXPECT_FALSE(hasWinOffer("7"));
    EXPECT_EQ(set.OffersTiersDecayDictionary().Find(2)->TimeToDecay, 60);

    // The rows come in the order 2, 0, 1 with 500, 0 and 100 crystals. In tier order that is 0,
    // 100, 500, and the largest int closes the last interval.
    EXPECT_EQ(set.CrystalTierIntervals(), (std::vector<std::int32_t>{0, 100, 500, std::numeric_limits<std::int32_t>::max()}));
    // The list itself ends up in tier order, not only the intervals: in the JSON its first row was
    // tier 2.
    EXPECT_EQ(set.OffersMagnatesDataList.front().CrystalTier, 0);
    EXPECT_EQ(set.OffersMagnatesDataList.back().CrystalTier, 2);

    // Built once: later rows are not in the kept dictionary.
    set.BaseOffersDataList.push_back(BaseOfferData{});
    set.BaseOffersDataList.back().OfferId = "late";
    EXPECT_EQ(set.BaseOffersDictionary().Find("late"), nullptr);
}

TEST(OffersDataSetAlone, EmptyMagnatesGiveOnlyTheOpenEnd) {
    OffersDataSet set;
    EXPECT_EQ(set.CrystalTierIntervals(), (std::vector<std::int32_t>{std::numeric_limits<std::int32_t>::max()}));
}

TEST(OffersDataSetAlone, DuplicateOrMissingKeysFailEveryRead) {
    OffersDataSet set;
    set.BaseOffersDataList.resize(2);
    set.BaseOffersDataList[0].OfferId = "a";
    set.BaseOffersDataList[1].OfferId = "a";
    EXPECT_THROW(set.BaseOffersDictionary(), std::invalid_argument);
    EXPECT_THROW(set.BaseOffersDictionary(), std::invalid_argument); // nothing half-built was kept
    set.OffersLevelsDataList.resize(1);
    // One row without a Level is enough to fail here. The tiers below need two rows: both keep the
    // default Tier, so they collide as duplicates.
    EXPECT_THROW(set.OffersLevelsDictionary(), std::invalid_argument);
    set.OffersTiersDecayDataList.resize(2);
    EXPECT_THROW(set.OffersTiersDecayDictionary(), std::invalid_argument);
}

} // namespace
