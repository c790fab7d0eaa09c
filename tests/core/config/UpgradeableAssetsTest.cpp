/*
 * Covers two sources of upgrade values: assets with one entry per tier, loaded from JSON, and a
 * table of cities, items and tiers that is merged into a shop. The assets clamp a tier outside
 * their array to its nearest entry, while the table's items answer 0 for one. The merge finds the
 * city by the shop's name and writes into items that the shop already has, so the shop decides
 * which items and tiers exist.
 */
#include "ConfigTestSupport.h"

#include "core/config/UpgradeableAssets.h"
#include "core/config/UpgradesDataSet.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace Quarvel::Configs;
using Ostrel::State::Common::TimeDelta;

class UpgradeableValues : public QuarvelTest::ConfigAssetsTest {};

TEST_F(UpgradeableValues, EachKindShowsItsJournalNumber) {
    Write("Upgrades/Slots.json", R"({"key": "slots", "attribute": "Slots", "tiers": [1, 2, 4]})");
    Write("Upgrades/Reward.json", R"({"tiers": [{"fast": 10, "medium": 6, "slow": 3}]})");
    Write("Upgrades/Time.json", R"({"tiers": [{"fast": 1.5, "medium": 2, "slow": 3, "neverExpires": true}]})");
    Write("Upgrades/Speed.json", R"({"attribute": "MaxSpeed", "tiers": [{"UnitsPerSec": 2.5, "MphInShop": 30}]})");
    Write("Upgrades/Seconds.json", R"({"tiers": [0.75]})");

    auto slots = Engine::Resources::Load<UpgradeableSlotsAsset>("Upgrades/Slots");
    ASSERT_TRUE(slots);
    EXPECT_EQ(slots->TiersCount(), 3);
    // A tier of -1 reads the first entry, so an upgrade not yet bought has a value to show.
    EXPECT_EQ(slots->GetShopItemValue(-1), 1.0F);
    EXPECT_EQ(slots->GetShopItemValue(2), 4.0F);
    EXPECT_EQ(slots->attribute, Quarvel::Game::UpgradeAttribute::Slots);
    // Of the three values in the tier, the shop shows "fast", here 10. The time asset below does
    // the same with 1.5.
    EXPECT_EQ(Engine::Resources::Load<UpgradeableRewardAsset>("Upgrades/Reward")->GetShopItemValue(0), 10.0F);
    EXPECT_EQ(Engine::Resources::Load<UpgradeableTimeConfigAsset>("Upgrades/Time")->GetShopItemValue(0), 1.5F);
    EXPECT_EQ(Engine::Resources::Load<UpgradeableTimeSecAsset>("Upgrades/Seconds")->GetShopItemValue(0), 0.75F);
    auto speed = Engine::Resources::Load<UpgradeableIsoVelocityAsset>("Upgrades/Speed");
    // The shop number is MphInShop, not the UnitsPerSec used as the speed, which is read through
    // Tier.
    EXPECT_EQ(speed->GetShopItemValue(0), 30.0F);
    EXPECT_EQ(speed->Tier(-1).UnitsPerSec, 2.5F);
}

// Short arrays are an authoring fault the content test reports; at run time they read their
// last entry, and an empty one reads the value type's default.
TEST_F(UpgradeableValues, ATierPastTheLastOneReadsTheLastEntry) {
    Write("Upgrades/Slots.json", R"({"tiers": [1, 2, 4]})");
    Write("Upgrades/None.json", R"({"tiers": []})");
    auto slots = Engine::Resources::Load<UpgradeableSlotsAsset>("Upgrades/Slots");
    // The array has three entries, so 3 is the first tier past the end. Both tiers read index 2,
    // which holds 4.
    for (int tier : {3, 10}) EXPECT_EQ(slots->GetShopItemValue(tier), 4.0F) << tier;
    EXPECT_EQ(slots->Tier(2), 4);
    auto none = Engine::Resources::Load<UpgradeableSlotsAsset>("Upgrades/None");
    EXPECT_EQ(none->TiersCount(), 0);
    EXPECT_EQ(none->Tier(1), 0);
    EXPECT_EQ(none->GetShopItemValue(-1), 0.0F);
    Write("Upgrades/Bad.json", R"({"tiers": [1, "many"]})");
    // An entry that is no number fails the load itself and does not wait for a read of that tier.
    EXPECT_THROW(Engine::Resources::Load<UpgradeableSlotsAsset>("Upgrades/Bad"), Engine::ResourceError);
}

TEST_F(UpgradeableValues, AnAssetIsLoadedAsTheKindItNames) {
    Write("Upgrades/Slots.json", R"({"kind": "UpgradeableSlotsAsset", "tiers": [1, 2]})");
    Write("Upgrades/Speed.json", R"({"kind": "UpgradeableIsoVelocityAsset", "tiers": [{"UnitsPerSec": 2, "MphInShop": 20}]})");
    Write("Upgrades/NoKind.json", R"({"tiers": [1]})");
    Write("Upgrades/Odd.json", R"({"kind": "UpgradeableColourAsset", "tiers": [1]})");
    EXPECT_TRUE(std::dynamic_pointer_cast<UpgradeableSlotsAsset>(LoadUpgradeableAsset("Upgrades/Slots")));
    EXPECT_TRUE(std::dynamic_pointer_cast<UpgradeableIsoVelocityAsset>(LoadUpgradeableAsset("Upgrades/Speed")));
    // A missing file gives null, but a file that exists without a known kind throws. Callers have
    // to handle both.
    EXPECT_EQ(LoadUpgradeableAsset("Upgrades/Missing"), nullptr);
    for (const char* path : {"Upgrades/NoKind", "Upgrades/Odd"}) {
        try {
            LoadUpgradeableAsset(path);
            ADD_FAILURE() << path;
        } catch (const Engine::ResourceError& e) {
            // The message must name the asset and mention the kind, so that the faulty file can be
            // found from the error alone.
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("kind"), std::string::npos) << e.what();
        }
    }
}

TEST(UpgradeTierData, SpeedupHours) {
    UpgradeTierData tier;
    tier.SkipDeliveryByAdMinTime = 120;
    tier.SpeedupRelative = 0.5F;
    tier.SpeedupAbsolute = 30;
    // Up to SkipDeliveryByAdMinTime the speed-up covers the whole delivery: 90 minutes give 1.5
    // hours.
    EXPECT_FLOAT_EQ(tier.GetSpeedupTimeHours(TimeDelta::FromMin(90)), 1.5F);
    // The limit itself still counts as short. The formula for longer deliveries would give 120 *
    // 0.5 + 30 = 90 minutes, not the 2 hours expected.
    EXPECT_FLOAT_EQ(tier.GetSpeedupTimeHours(TimeDelta::FromMin(120)), 2.0F);
    // Past the limit the relative part and the fixed minutes are added: 300 * 0.5 + 30 = 180
    // minutes, or 3 hours.
    EXPECT_FLOAT_EQ(tier.GetSpeedupTimeHours(TimeDelta::FromMin(300)), 3.0F);

    UpgradeItemData item;
    item.Tiers = {tier};
    // The item has one tier, so -1 and 1 lie just outside on either side. Both give 0 hours and do
    // not fall back to tier 0.
    EXPECT_EQ(item.GetDeliverySpeedupTimeHours(-1, TimeDelta::FromMin(300)), 0.0F);
    EXPECT_EQ(item.GetDeliverySpeedupTimeHours(1, TimeDelta::FromMin(300)), 0.0F);
    EXPECT_FLOAT_EQ(item.GetDeliverySpeedupTimeHours(0, TimeDelta::FromMin(300)), 3.0F);
}

// The shape of an upgrade shop the merge writes into.
struct FakeShop {
    struct TierData {
        // The -1 defaults appear nowhere in the table built below, so a field that still holds -1
        // was not touched by the merge.
        int PriceCoins = -1, PriceCryst = -1, DeliveryTime = -1, RecommendLevel = -1, UnlocksAtLevel = -1;
        bool AutoUnlockAtLevel = false;
    };
    struct Item {
        int ShopOrder = 0;
        bool hidden = false;
        std::vector<TierData> tiers;
    };
    std::string name;
    std::map<std::string, Item> items;
    const std::string& Name() const { return name; }
};

// One city, "City1", with a single item of three tiers. Prices in coins are 100, 200 and 300, and
// the unlock levels are 5, 6 and 7, so each tier can be told apart after a merge.
UpgradesDataSet Table() {
    auto item = std::make_shared<UpgradeItemData>();
    item->ItemId = "scooter";
    item->ShopOrder = 4;
    item->hidden = true;
    for (int j = 0; j < 3; ++j) {
        UpgradeTierData tier;
        tier.PriceCoins = 100 * (j + 1);
        tier.PriceCryst = j;
        tier.DeliveryTime = 10;
        tier.UnlocksAtLevel = 5 + j;
        tier.AutoUnlockAtLevel = true;
        item->Tiers.push_back(tier);
    }
    return UpgradesDataSet({std::make_shared<UpgradesCityData>("City1", std::vector{item})});
}

TEST(UpgradesConfigsMerger, CopiesTheCommonTiersOfKnownItems) {
    auto table = Table();
    // The scooter has five tiers against three in the table, and the table does not know the bag
    // at all.
    FakeShop shop{"City1", {{"scooter", {1, false, std::vector<FakeShop::TierData>(5)}}, {"bag", {2, false, {{}}}}}};
    UpgradesConfigsMerger::Merge(shop, table);
    const auto& scooter = shop.items["scooter"];
    EXPECT_EQ(scooter.ShopOrder, 4);
    EXPECT_TRUE(scooter.hidden);
    EXPECT_EQ(scooter.tiers[2].PriceCoins, 300);
    EXPECT_EQ(scooter.tiers[2].UnlocksAtLevel, 7);
    EXPECT_TRUE(scooter.tiers[0].AutoUnlockAtLevel);
    // The merge covers the tiers both sides have, indexes 0 to 2. The shop's extra tiers are
    // neither filled nor removed.
    EXPECT_EQ(scooter.tiers[3].PriceCoins, -1);
    EXPECT_EQ(scooter.tiers[4].PriceCoins, -1);
    EXPECT_EQ(shop.items["bag"].ShopOrder, 2);

    FakeShop other{"City2", {{"scooter", {1, false, std::vector<FakeShop::TierData>(2)}}}};
    // The table has no "City2". The merge then leaves the shop as it was and does not throw,
    // unlike GetCityDataByName.
    UpgradesConfigsMerger::Merge(other, table);
    EXPECT_EQ(other.items["scooter"].tiers[0].PriceCoins, -1);
}

TEST(UpgradesDataSet, CityLookup) {
    auto table = Table();
    // Find returns a pointer to the stored shared_ptr, hence the two steps to reach the item.
    EXPECT_EQ(table.GetCityDataByName("City1").UpgradesDictionary().Find("scooter")->get()->ShopOrder, 4);
    try {
        table.GetCityDataByName("Atlantis");
        ADD_FAILURE();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "cant find city by name Atlantis");
    }
    UpgradesDataSet twice({std::make_shared<UpgradesCityData>("A", std::vector<std::shared_ptr<UpgradeItemData>>{}),
                           std::make_shared<UpgradesCityData>("A", std::vector<std::shared_ptr<UpgradeItemData>>{})});
    // The constructor accepts two cities of one name. The clash is reported when the dictionary is
    // built.
    EXPECT_THROW(twice.CitiesDictionary(), std::invalid_argument);
}

} // namespace
