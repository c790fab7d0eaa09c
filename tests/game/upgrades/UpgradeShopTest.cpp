/*
 * Tests the upgrade shop from three sides: the tier and lock rules of single items, the choice of
 * the next recommended upgrade, and loading and checking the shop's data. The rule tests build
 * items in memory and change the fake records and level between reads. The loading tests write
 * JSON into a temporary folder and read it through the resource system, where errors are compared
 * by their text.
 */
#include "game/upgrades/UpgradeShop.h"
#include "UpgradeTestSupport.h"
#include "core/config/ConfigAsset.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace QuarvelTest {
namespace {

using namespace UpgradeFakes;

using Quarvel::Configs::UpgradeableIsoVelocityAsset;
using Quarvel::Configs::UpgradeableSlotsAsset;
using Quarvel::Configs::VelocityConfig;
using Quarvel::Game::UpgradeAttribute;
using Quarvel::Game::UpgradeSeams;
using Quarvel::Game::UpgradeShop;

// Items read the owned tier from Records and the current level from Progress. The fixture keeps
// both pointers, so a test can change either and ask the same item again.
class UpgradeShopTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        UpgradeSeams::SetRecords(Records);
        Quarvel::Game::LevelServices::Current().Progress = Progress;
    }

    std::shared_ptr<FakeUpgradeRecords> Records = std::make_shared<FakeUpgradeRecords>();
    std::shared_ptr<FakeProgress> Progress = std::make_shared<FakeProgress>();
};

// A tier that comes with progress: it counts once the given level is reached, without being
// bought.
UpgradeShop::Item::TierData Auto(int level) {
    UpgradeShop::Item::TierData tier;
    tier.AutoUnlockAtLevel = true;
    tier.UnlocksAtLevel = level;
    return tier;
}

TEST_F(UpgradeShopTest, TiersGivenWithProgressCountOnceTheirLevelIsReached) {
    auto item = MakeItem("SodaStation", 0);
    // The record says tier 1 throughout, but that tier opens at level 5. At level 3 the item
    // therefore still answers tier 0.
    item->tiers = {Auto(0), Auto(5)};
    Records->Set("SodaStation", 1);

    struct Case {
        int Level;
        bool Override;
        int Tier, NextTier;
        bool Locked, JournalLocked;
    };
    // At level 5 tier 1 counts and IsLocked turns false, while the journal lock lasts until level
    // 6 unless OverrideJournalLock is set. NextTier stays at 1 even when tier 1 is owned, because
    // it is the last one.
    const Case cases[] = {
        {3, false, 0, 1, true, true},  {3, true, 0, 1, true, true},    {5, false, 1, 1, false, true}, // the journal shows it locked one level longer
        {5, true, 1, 1, false, false}, {6, false, 1, 1, false, false},
    };
    for (const auto& c : cases) {
        Progress->Level = c.Level;
        item->OverrideJournalLock = c.Override;
        SCOPED_TRACE(testing::Message() << "level " << c.Level << " override " << c.Override);
        EXPECT_EQ(item->Tier(), c.Tier);
        EXPECT_EQ(item->NextTier(), c.NextTier);
        EXPECT_EQ(item->NextUnlockLevel(), 5);
        EXPECT_EQ(item->IsLocked(), c.Locked);
        EXPECT_EQ(item->IsJournalLocked(), c.JournalLocked);
    }

    UpgradeSeams::SetRecords(nullptr); // no owner of the records: nothing is owned
    item->Reset();
    EXPECT_EQ(item->Tier(), -1);
    EXPECT_EQ(item->NextTier(), 0);
}

TEST_F(UpgradeShopTest, RecommendationsByLevelAndByPlan) {
    auto item = MakeItem("SodaReward", 4);
    // Gives the tiers the levels 0, 10, 20 and 30. With tier 1 owned the next is tier 2, so the
    // recommendation starts at level 20: 19 is too low, 20 is enough.
    for (int t = 0; t < 4; ++t) item->tiers[static_cast<std::size_t>(t)].RecommendLevel = 10 * t;
    Records->Set("SodaReward", 1);
    EXPECT_EQ(item->RecommendLevel(), 20);
    Progress->Level = 19;
    EXPECT_FALSE(item->IsRecommended());
    Progress->Level = 20;
    EXPECT_TRUE(item->IsRecommended());
    Records->Set("SodaReward", 2); // the last tier is never recommended by level
    EXPECT_EQ(item->RecommendLevel(), 0);
    EXPECT_FALSE(item->IsRecommended());

    item->tiers[0].DeliveryTime = 90;
    // The stored value is multiplied by 60: 90 × 60 = 5400.
    EXPECT_EQ(item->tiers[0].DeliveryTimeMinutes(), 5400);

    UpgradeShop shop("Test/Shop");
    shop.AddItem(MakeItem("SodaStation", 3));
    shop.AddItem(MakeItem("HotdogStation", 3));
    // A name's position in the plan decides the tier it asks for: the first SodaStation means tier
    // 1, the second means tier 2. Indexes outside the list, here 4 and -1, give -1.
    shop.recommendations.values = {"SodaStation", "HotdogStation", "SodaStation", "CallCenter"};
    EXPECT_EQ(shop.recommendations.GetTier(0), 1);
    EXPECT_EQ(shop.recommendations.GetTier(2), 2);
    EXPECT_EQ(shop.recommendations.GetTier(4), -1);
    EXPECT_EQ(shop.recommendations.GetTier(-1), -1);

    // The plan is walked from its start and steps already met are passed over. Owning SodaStation
    // at tier 1 moves the advice on to HotdogStation.
    EXPECT_EQ(shop.recommendations.RecommendedUpgrade(shop), "SodaStation");
    Records->Set("SodaStation", 1);
    EXPECT_EQ(shop.recommendations.RecommendedUpgrade(shop), "HotdogStation");
    // An upgrade with a running delivery timer is passed over too, though its tier is not owned
    // yet.
    Records->GetUpgradeData("HotdogStation")->Timer.DeltaTime = Ostrel::State::Common::TimeDelta::FromMin(5); // delivering
    EXPECT_EQ(shop.recommendations.RecommendedUpgrade(shop), "SodaStation");                                  // step 2: tier 2
    Records->Set("SodaStation", 2);
    EXPECT_EQ(shop.recommendations.RecommendedUpgrade(shop), std::nullopt); // CallCenter is not in this shop
    EXPECT_EQ(shop.GetTier("SodaStation"), 2);
    // An unknown name is an ordinary answer here, -1 or null, and not an exception.
    EXPECT_EQ(shop.GetTier("CallCenter"), -1);
    EXPECT_EQ(shop.GetItem("CallCenter"), nullptr);
}

// Points the asset path at a temporary folder, so the shop under its default path is the one the
// test has written. The slots file has two tiers, which suits the two-tier item in the reading
// test.
class UpgradeShopAssetTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        App().AssetsPath = Assets.Path();
        Assets.Write("Values/Slots.json", R"({"kind": "UpgradeableSlotsAsset", "key": "SodaStation", "attribute": "Slots", "tiers": [1, 2]})");
    }
    // Writes a shop, loads it and returns the exception's text, or an empty string when the load
    // succeeds. The file stays in place afterwards, so a test can load the same shop again.
    std::string Error(const std::string& shopJson) {
        Assets.Write("Configs/UpgradeShop.json", shopJson);
        // Each call reuses one path; without clearing, a shop loaded earlier could be returned in
        // place of the new text.
        Engine::Resources::ClearCache();
        try {
            UpgradeShop::LoadDefault();
        } catch (const std::exception& e) {
            return e.what();
        }
        return {};
    }
    TempDir Assets;
};

TEST_F(UpgradeShopAssetTest, ReadsItemsTiersValuesAndPlan) {
    EXPECT_EQ(Error(R"({"items": {
        "SodaStation": {"ShopOrder": 2, "hidden": true, "tiers": [{"PriceCoins": 0}, {"PriceCoins": 150, "PriceCryst": 1, "DeliveryTime": 5,
                         "RecommendLevel": 2, "UnlocksAtLevel": 1, "AutoUnlockAtLevel": true}],
                        "upgrades": {"Slots": "Values/Slots", "ProductionTime": null}},
        "CallCenter": {"tiers": []}},
      "recommendations": {"values": ["SodaStation"]}})"),
              "");
    const auto shop = UpgradeShop::LoadDefault();
    ASSERT_EQ(shop->Items().size(), 2u);
    const auto* soda = shop->GetItem("SodaStation");
    EXPECT_EQ(soda->ShopOrder, 2);
    EXPECT_TRUE(soda->hidden);
    ASSERT_EQ(soda->TiersCount(), 2);
    EXPECT_EQ(soda->tiers[1].PriceCoins, 150);
    EXPECT_EQ(soda->tiers[1].PriceCryst, 1);
    EXPECT_EQ(soda->tiers[1].DeliveryTime, 5);
    EXPECT_EQ(soda->tiers[1].RecommendLevel, 2);
    EXPECT_EQ(soda->tiers[1].UnlocksAtLevel, 1);
    EXPECT_TRUE(soda->tiers[1].AutoUnlockAtLevel);
    // Compares pointers, not contents: the shop and a direct load of the path must share one asset
    // object.
    EXPECT_EQ(soda->upgrades.At(UpgradeAttribute::Slots), Engine::Resources::Load<UpgradeableSlotsAsset>("Values/Slots"));
    EXPECT_EQ(soda->upgrades.At(UpgradeAttribute::ProductionTime), nullptr); // an empty entry
    EXPECT_EQ(shop->recommendations.values, std::vector<std::string>{"SodaStation"});
    EXPECT_TRUE(shop->FindProblems().empty());
}

TEST_F(UpgradeShopAssetTest, BadShopsNameTheAssetAndTheItem) {
    struct Case {
        const char* Json;
        const char* Expected;
    };
    // In order: an item name that is not known, a missing tiers field, an unknown attribute, a
    // path with no asset, and a shop without items. Each expected text includes the place in the
    // JSON, so an author can find the entry.
    const Case cases[] = {
        {R"({"items": {"Kitchen": {"tiers": []}}})", "Resource 'Configs/UpgradeShop': field `items.Kitchen`: unknown upgrade item"},
        {R"({"items": {"SodaStation": {}}})", "`items.SodaStation.tiers`: missing field"},
        {R"({"items": {"SodaStation": {"tiers": [], "upgrades": {"Colour": "Values/Slots"}}}})", "items.SodaStation.upgrades.Colour"},
        {R"({"items": {"SodaStation": {"tiers": [], "upgrades": {"Slots": "Values/Nothing"}}}})",
         "`items.SodaStation.upgrades.Slots`: no asset at this path"},
        {R"({"upgrades": {}})", "`items`: expected an object of upgrade items"},
    };
    // A shop that loads by mistake returns an empty text, where nothing is found, so the check
    // fails. The Error call after the stream operator runs only on failure.
    for (const auto& c : cases) EXPECT_NE(Error(c.Json).find(c.Expected), std::string::npos) << Error(c.Json);
    Assets.Write("Configs/UpgradeShop.json", "{}");
    Engine::Resources::ClearCache();
    // With the file gone and the cache empty, the load must report a missing resource by exception
    // type, apart from the content errors above.
    std::filesystem::remove(Assets.Path() / "Configs/UpgradeShop.json");
    EXPECT_THROW(UpgradeShop::LoadDefault(), Quarvel::Configs::ResourceNotFoundException);
}

TEST_F(UpgradeShopTest, AuthoringProblemsNameTheAssetAndTheItem) {
    UpgradeShop shop("Test/Shop");
    shop.AddItem(MakeItem("SodaStation", 3, {MakeValues<UpgradeableSlotsAsset, std::int32_t>("SodaStation", UpgradeAttribute::Slots, {1, 2})}));
    // MakeItem files a value asset under its attribute and does not compare its key with the item,
    // which lets this wrongly labelled asset in. Its two tiers match the item's count, so no
    // length problem is expected for it.
    shop.AddItem(MakeItem("ScooterImprovement", 2,
                          {MakeValues<UpgradeableIsoVelocityAsset, VelocityConfig>("SodaStation", UpgradeAttribute::MaxSpeed, {{2, 20}, {0, 25}})}));
    shop.GetItem("ScooterImprovement")->upgrades.Set(UpgradeAttribute::CoinsIncome, nullptr); // an empty entry is allowed
    const auto problems = shop.FindProblems();
    // The whole list is compared, so order matters: problems follow the order in which the items
    // were added. One asset can give several lines, as MaxSpeed does with its label and its zero
    // speed.
    const std::vector<std::string> expected = {
        "item SodaStation, Slots: value asset 'Test/SodaStation_Slots' has 2 tiers, the item has 3",
        "item ScooterImprovement, MaxSpeed: value asset 'Test/SodaStation_MaxSpeed' is labelled SodaStation, MaxSpeed",
        "item ScooterImprovement, MaxSpeed: value asset 'Test/SodaStation_MaxSpeed' tier 1: speed 0 must be above 0",
    };
    EXPECT_EQ(problems, expected);
}

} // namespace
} // namespace QuarvelTest
