/*
 * Tests how an upgrade's type, attribute and tier lead to a value, both the typed one used by
 * gameplay and the plain number shown in the journal. A read without a tier takes the owned tier
 * from the records, which a fake supplies through UpgradeSeams. The first fixture reads the
 * shipped shop; the second installs a small one in which values are missing, empty or of another
 * type. The last test checks that save migration cuts old tiers to the shipped limits.
 */
#include "meta/upgrades/UpgradeValues.h"
#include "core/persistence/StateMigrator.h"
#include "core/utils/XmlUtils.h"
#include "game/upgrades/UpgradeTestSupport.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace QuarvelTest {
namespace {

using namespace UpgradeFakes;

using namespace Quarvel::Configs;
using Quarvel::Game::RewardConfig;
using Quarvel::Game::TimeConfig;
using Quarvel::Game::UpgradeAttribute;
using Quarvel::Game::UpgradeSeams;
using Quarvel::Game::UpgradeShop;
using Quarvel::Meta::UpgradeType;
using Quarvel::Meta::UpgradeValues;
using A = UpgradeAttribute;

class UpgradeValuesTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // The seam shares this object, so a tier set on Records later is seen by the next read
        // without installing it again.
        UpgradeSeams::SetRecords(Records);
    }
    std::shared_ptr<FakeUpgradeRecords> Records = std::make_shared<FakeUpgradeRecords>();
};

// The shipped shop, read at each tier: what every gameplay reader gets.
TEST_F(UpgradeValuesTest, TheShippedShopGivesEveryValueAtEveryTier) {
    struct Row {
        UpgradeType Type;
        A Attribute;
        std::vector<float> Shop; // the journal's number at tiers -1, 0 ... 3 and past the last
    };
    // The first two numbers of a row are equal because a tier of -1 reads as tier 0, and the last
    // two because tier 4 reads as tier 3.
    const Row rows[] = {
        {UpgradeType::SodaStation, A::Slots, {1, 1, 2, 2, 3, 3}},
        {UpgradeType::SodaStation, A::ProductionTime, {2.0F, 2.0F, 2.0F, 1.6F, 1.3F, 1.3F}},
        {UpgradeType::HotdogStation, A::ProductionTime, {3.5F, 3.5F, 3.0F, 2.5F, 2.0F, 2.0F}},
        {UpgradeType::Recycling, A::OperationTime, {3.0F, 3.0F, 2.5F, 2.0F, 1.5F, 1.5F}},
        {UpgradeType::Recycling, A::CoinsIncome, {5, 5, 7, 9, 12, 12}},
        {UpgradeType::SodaReward, A::CoinsIncome, {10, 10, 12, 15, 18, 18}},
        {UpgradeType::HotdogReward, A::CoinsIncome, {15, 15, 18, 22, 26, 26}},
        {UpgradeType::FriesReward, A::CoinsIncome, {20, 20, 24, 28, 34, 34}},
        {UpgradeType::ScooterImprovement, A::MaxSpeed, {20, 20, 24, 28, 32, 32}},
        {UpgradeType::CallCenter, A::CoinsIncome, {5, 5, 6, 8, 10, 10}},
        {UpgradeType::CallCenter, A::PatienceBonus, {5, 5, 6, 7, 8, 8}},
    };
    for (const auto& row : rows) {
        std::shared_ptr<AUpgradeableAsset> asset;
        ASSERT_TRUE(UpgradeValues::TryGetUpgradableAsset(row.Type, row.Attribute, asset));
        // Tier -1 sits at index 0 and tier 4 at index 5, so a row must hold six numbers or this
        // reads past its end.
        for (int tier = -1; tier <= 4; ++tier)
            EXPECT_FLOAT_EQ(asset->GetShopItemValue(tier), row.Shop[static_cast<std::size_t>(tier + 1)]) << asset->ResourcePath() << " tier " << tier;
    }

    // Gameplay reads at the owned tier; not owned reads tier 0.
    EXPECT_EQ(UpgradeValues::GetUpgradableValue<std::int32_t>(UpgradeType::SodaStation, A::Slots), 1);
    Records->Set("SodaStation", 3);
    EXPECT_EQ(UpgradeValues::GetUpgradableValue<std::int32_t>(UpgradeType::SodaStation, A::Slots), 3);
    EXPECT_FLOAT_EQ(UpgradeValues::GetUpgradableValue<float>(UpgradeType::SodaStation, A::ProductionTime), 1.3F);
    // An explicit tier is read whether or not it is owned: FriesReward has no record here. The
    // first field, 28, is also the journal's number for tier 2.
    EXPECT_EQ(UpgradeValues::GetUpgradableValue<RewardConfig>(UpgradeType::FriesReward, A::CoinsIncome, 2), (RewardConfig{28, 20, 12}));
    // The journal's number and the gameplay value are separate scales: tier 1 shows 24 but moves
    // at 3.5 units per second.
    EXPECT_FLOAT_EQ(UpgradeValues::GetUpgradableValue<VelocityConfig>(UpgradeType::ScooterImprovement, A::MaxSpeed, 1).UnitsPerSec, 3.5F);
    const auto patience = UpgradeValues::GetUpgradableValue<TimeConfig>(UpgradeType::CallCenter, A::PatienceBonus, 3);
    EXPECT_FLOAT_EQ(patience.fast + patience.medium + patience.slow, 21.0F);
    EXPECT_FLOAT_EQ(UpgradeValues::GetUpgradableShopValue<VelocityConfig>(UpgradeType::ScooterImprovement, A::MaxSpeed, 9), 32.0F);
}

class UpgradeValuesShopTest : public UpgradeValuesTest {
protected:
    void SetUp() override {
        UpgradeValuesTest::SetUp();
        auto shop = std::make_shared<UpgradeShop>("Test/Shop");
        // 10, 12 and 15 occur nowhere in the shipped Slots row, so a value read from the wrong
        // shop would be noticed.
        shop->AddItem(MakeItem("SodaStation", 3, {MakeValues<UpgradeableSlotsAsset, std::int32_t>("SodaStation", A::Slots, {10, 12, 15})}));
        shop->AddItem(MakeItem("CallCenter", 3, {MakeValues<UpgradeableRewardAsset, RewardConfig>("CallCenter", A::CoinsIncome, {})}));
        UpgradeSeams::SetCityShop(shop);
    }
};

TEST_F(UpgradeValuesShopTest, TheOwnedTierChoosesTheValue) {
    // No record has been set yet, so the tier is -1 and the read below falls to the first value,
    // 10.
    EXPECT_EQ(UpgradeValues::GetCurUpgradeTier(UpgradeType::SodaStation), -1);
    EXPECT_EQ(UpgradeValues::GetUpgradableValue<std::int32_t>(UpgradeType::SodaStation, A::Slots), 10);
    Records->Set("SodaStation", 1);
    EXPECT_EQ(UpgradeValues::GetUpgradableValue<std::int32_t>(UpgradeType::SodaStation, A::Slots), 12);
    // A delivery under way changes nothing until its tier is received.
    Records->GetUpgradeData("SodaStation")->Timer.DeltaTime = Ostrel::State::Common::TimeDelta::FromMin(30);
    // If the packed tier counted as owned, the next read would give 15 instead of 12.
    Records->GetUpgradeData("SodaStation")->Packed = 1;
    EXPECT_EQ(UpgradeValues::GetUpgradableValue<std::int32_t>(UpgradeType::SodaStation, A::Slots), 12);
    // An empty value list reads the default.
    RewardConfig reward{1, 1, 1};
    // The asset exists, so this succeeds, and the {1, 1, 1} put in beforehand must be overwritten
    // by the default.
    EXPECT_TRUE(UpgradeValues::TryGetUpgradableValue(UpgradeType::CallCenter, A::CoinsIncome, 2, reward));
    EXPECT_EQ(reward, RewardConfig{});
}

TEST_F(UpgradeValuesShopTest, AMissingValueIsFalseForTryAndAnErrorForGet) {
    // Starts away from 0 to show that a failed try clears the output instead of leaving it alone.
    float seconds = 7.0F;
    EXPECT_FALSE(UpgradeValues::TryGetUpgradableValue(UpgradeType::SodaStation, A::ProductionTime, 0, seconds));
    EXPECT_EQ(seconds, 0.0F);
    // The shipped shop has this value, so an installed shop is not filled up from it.
    EXPECT_FALSE(UpgradeValues::TryGetUpgradableValue(UpgradeType::HotdogStation, A::ProductionTime, 0, seconds)); // no item
    // Another value type than the asset holds.
    EXPECT_FALSE(UpgradeValues::TryGetUpgradableValue(UpgradeType::SodaStation, A::Slots, 0, seconds));
    // Slots holds std::int32_t, so asking for float fails without converting. With the right type
    // the shop number still comes back as a float, 15 at tier 2.
    float shown = 3.0F;
    EXPECT_FALSE(UpgradeValues::TryGetUpgradableShopValue<float>(UpgradeType::SodaStation, A::Slots, 0, shown));
    EXPECT_EQ(shown, 0.0F);
    EXPECT_TRUE(UpgradeValues::TryGetUpgradableShopValue<std::int32_t>(UpgradeType::SodaStation, A::Slots, 2, shown));
    EXPECT_EQ(shown, 15.0F);

    // Turns the exception into its text; a read that does not throw gives "no error" and fails the
    // comparison.
    const auto message = [](auto read) -> std::string {
        try {
            read();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "no error";
    };
    EXPECT_EQ(message([] { UpgradeValues::GetUpgradableValue<float>(UpgradeType::SodaStation, A::ProductionTime, 2); }),
              "UpgradableValue Single SodaStation ProductionTime 2 not found in CityConfig");
    // No tier is passed, so the message names the owned one, -1 for an upgrade without a record.
    EXPECT_EQ(message([] { UpgradeValues::GetUpgradableValue<TimeConfig>(UpgradeType::CallCenter, A::PatienceBonus); }),
              "UpgradableValue TimeConfig CallCenter PatienceBonus -1 not found in CityConfig");
    EXPECT_EQ(message([] { UpgradeValues::GetUpgradableShopValue<RewardConfig>(UpgradeType::Recycling, A::CoinsIncome, 0); }),
              "UpgradableShopValue RewardConfig Recycling CoinsIncome 0 not found in CityConfig");
    EXPECT_EQ(message([] { UpgradeValues::GetUpgradeIdByType(static_cast<UpgradeType>(4)); }), "Invalid UpgradeType `4`");
}

TEST_F(UpgradeValuesShopTest, TheShownTierIsKeptPerUpgradeAndSaved) {
    Records->Set("SodaStation", 2);
    EXPECT_EQ(UpgradeValues::GetShownUpgradeTier(UpgradeType::SodaStation), -1);
    // Tier 2 is owned while the shown one is still -1; storing 2 as shown closes the gap and saves
    // once.
    EXPECT_TRUE(UpgradeValues::HasNonShownUpgradeTier(UpgradeType::SodaStation));
    UpgradeValues::SetUpgradeShownTier(UpgradeType::SodaStation, 2);
    EXPECT_EQ(UpgradeValues::GetShownUpgradeTier(UpgradeType::SodaStation), 2);
    EXPECT_FALSE(UpgradeValues::HasNonShownUpgradeTier(UpgradeType::SodaStation));
    EXPECT_EQ(Records->Saves, 1);
    EXPECT_EQ(Records->Records.at("SodaStation")->ShownTier, 2);

    // Without an owner of the records nothing is owned, shown or saved.
    UpgradeSeams::SetRecords(nullptr);
    // The seam has let go of the records but the fixture still holds them, so the count of saves
    // can be read afterwards and must stay at 1.
    EXPECT_EQ(UpgradeValues::GetCurUpgradeTier(UpgradeType::SodaStation), -1);
    EXPECT_EQ(UpgradeValues::GetShownUpgradeTier(UpgradeType::SodaStation), -1);
    EXPECT_FALSE(UpgradeValues::HasNonShownUpgradeTier(UpgradeType::SodaStation));
    UpgradeValues::SetUpgradeShownTier(UpgradeType::SodaStation, 1);
    EXPECT_EQ(Records->Saves, 1);
}

// The save migration's tier limits come from the shipped shop.
TEST_F(UpgradeValuesTest, AnOldSaveMigratesToTheShippedTiers) {
    namespace X = Ostrel::Utils::XmlUtils;
    auto doc = Quarvel::Utils::StateMigrator::Migrate(X::LoadXmlDocumentFromText(
        R"(<root version="1"><upgrades><upgrade id="SodaStation" name="SodaStation" tier="7" shownTier="6" delta_time="60000"/>)"
        R"(<upgrade id="CallCenter" name="CallCenter" tier="2" shownTier="1" delta_time="60000"/></upgrades></root>)"));
    ASSERT_NE(doc, nullptr);
    const auto upgrades = doc->child("root").child("upgrades");
    // pugixml returns an empty node when nothing matches, and its attributes read as empty text,
    // so a lost upgrade fails the comparisons below instead of crashing.
    const auto soda = upgrades.find_child_by_attribute("upgrade", "id", "SodaStation");
    // Tier 7 and shown tier 6 are both cut to 3, the last shipped tier.
    EXPECT_STREQ(soda.attribute("tier").value(), "3");
    EXPECT_STREQ(soda.attribute("shownTier").value(), "3");
    EXPECT_STREQ(soda.attribute("delta_time").value(), "0"); // nothing left to deliver
    // Tier 2 is below the limit, so it stays and its running delivery keeps the full 60000.
    const auto call = upgrades.find_child_by_attribute("upgrade", "id", "CallCenter");
    EXPECT_STREQ(call.attribute("tier").value(), "2");
    EXPECT_STREQ(call.attribute("delta_time").value(), "60000");
}

} // namespace
} // namespace QuarvelTest
