/*
 * Tests values that change with an upgrade's owned tier: single providers, combinations of
 * several, and an object that shows a different child for each tier. Assets are written as JSON
 * and loaded by path; each names a shop item by key, whose tier comes from the fake records. Tests
 * change a record and read the same provider again, which shows that the value is worked out at
 * each read and not fixed at load.
 */
#include "UpgradeTestSupport.h"
#include "core/config/Inplaceable.h"
#include "engine/GameObject.h"
#include "game/upgrades/UpgradeableCombinedAssets.h"
#include "game/upgrades/UpgradeableTierObject.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace QuarvelTest {
namespace {

using namespace UpgradeFakes;

namespace G = Quarvel::Game;
using G::RewardConfig;
using G::TimeConfig;

// The items differ in tier count on purpose: 3 and 4 make the combined picture index visible, and
// CallCenter with 0 covers an item that has no tiers.
class UpgradeableProvidersTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        App().AssetsPath = Assets.Path();
        G::UpgradeSeams::SetRecords(Records);
        auto shop = std::make_shared<G::UpgradeShop>("Test/Shop");
        shop->AddItem(MakeItem("SodaStation", 3));
        shop->AddItem(MakeItem("HotdogStation", 4));
        shop->AddItem(MakeItem("CallCenter", 0));
        G::UpgradeSeams::SetCityShop(shop);
    }
    // The cache is not cleared here, so within a test each asset needs a path of its own. Calls
    // that drop the result still matter: they put in place a file that later assets refer to.
    template <typename Asset>
    std::shared_ptr<Asset> Load(const std::string& path, const std::string& json) {
        Assets.Write(path + ".json", json);
        return Engine::Resources::Load<Asset>(path);
    }

    TempDir Assets;
    std::shared_ptr<FakeUpgradeRecords> Records = std::make_shared<FakeUpgradeRecords>();
};

TEST_F(UpgradeableProvidersTest, StructValuesFollowTheEffectiveTierAndClampToTheirList) {
    auto speed = Load<G::UpgradeableFloat>("V/Speed", R"({"key": "SodaStation", "tiers": [2.0, 2.5]})");
    struct Case {
        int Owned;
        float Value;
    };
    // The list has two values for an item of three tiers. Owned -1 reads the first value and owned
    // 2 reads the last, so a short list never leads outside its ends.
    for (const auto& c : {Case{-1, 2.0F}, Case{0, 2.0F}, Case{1, 2.5F}, Case{2, 2.5F}}) {
        Records->Set("SodaStation", c.Owned);
        EXPECT_FLOAT_EQ(speed->Value(), c.Value) << c.Owned;
    }
    EXPECT_FLOAT_EQ(speed->GetShopItemValue(7), 2.5F);

    // A setting pointing at it follows the tier at every read.
    Quarvel::InplaceableFloat setting(1.0F);
    setting.SetReference(speed);
    // The loop left the item at tier 2, hence 2.5; after the record drops to 0 the same setting
    // reads 2.0, without SetReference being called again.
    EXPECT_FLOAT_EQ(setting.Value(), 2.5F);
    Records->Set("SodaStation", 0);
    EXPECT_FLOAT_EQ(setting.Value(), 2.0F);

    auto empty = Load<G::UpgradeableOrderRewardConfig>("V/Empty", R"({"key": "SodaStation", "tiers": []})");
    // With no tiers there is nothing to clamp to, so the default value comes back.
    EXPECT_EQ(empty->Value(), RewardConfig{});
    // An asset with an unknown key still loads; the error comes when its value is read, and names
    // both the asset and the key.
    auto stranger = Load<G::UpgradeableFloat>("V/Stranger", R"({"key": "Drone", "tiers": [1]})");
    try {
        stranger->Value();
        ADD_FAILURE();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "V/Stranger: the city's upgrade shop has no item 'Drone'");
    }
    G::Upgradeable<std::int32_t> inSetting{"HotdogStation", {1, 2, 3}};
    Records->Set("HotdogStation", 1);
    EXPECT_EQ(static_cast<std::int32_t>(inSetting), 2);
}

TEST_F(UpgradeableProvidersTest, TheJournalNumberOfEachKind) {
    auto patience = Load<G::UpgradeableOrderTimeConfig>(
        "V/Patience", R"({"key": "CallCenter", "tiers": [{"fast": 5, "medium": 5, "slow": 5}, {"fast": 6, "medium": 5, "slow": 5},
                                                          {"fast": 7, "medium": 6, "slow": 6}]})");
    // For times the journal shows the gain over the first tier, summed over the three fields. Tier
    // 0 gives 0; tier 2 gives (7 - 5) + (6 - 5) + (6 - 5) = 4.
    EXPECT_FLOAT_EQ(patience->GetShopItemValue(0), 0.0F);
    EXPECT_FLOAT_EQ(patience->GetShopItemValue(2), 4.0F);
    auto reward = Load<G::UpgradeableOrderRewardConfig>("V/Reward", R"({"key": "CallCenter", "tiers": [{"fast": 10, "medium": 6, "slow": 3}]})");
    EXPECT_FLOAT_EQ(reward->GetShopItemValue(0), 10.0F);
    auto modifier = Load<G::UpgradeableModifier>("V/Mod", R"({"key": "CallCenter", "tiers": [{"baseValue": 10, "additiveMultiplier": 0.5,
                                                                                              "multiplicativeMultiplier": 1, "flatBonus": 2}]})");
    // Worked out as flat + base × (1 + additive) × (1 + multiplicative): 2 + 10 × 1.5 × 2 = 32.
    EXPECT_FLOAT_EQ(modifier->GetShopItemValue(0), 32.0F);
    auto box = Load<G::UpgradeableBounds>("V/Box", R"({"key": "SodaStation", "tiers": [{"extents": {"x": 1, "y": 2, "z": 0.5}}],
                                                     "unavailable": {"center": {"x": 9}}})");
    // Extents are half sizes, so the box measures 2 by 4 by 1, and 2 × 4 × 1 = 8.
    EXPECT_FLOAT_EQ(box->GetShopItemValue(0), 8.0F);
    EXPECT_FLOAT_EQ(box->Value().center.x, 9.0F); // not owned
    Records->Set("SodaStation", 0);
    EXPECT_FLOAT_EQ(box->Value().extents.y, 2.0F);
    auto icon = Load<G::UpgradeableIcon>("V/Icon", R"({"key": "SodaStation", "tiers": ["soda_0", "soda_1"]})");
    EXPECT_EQ(icon->Find(), "soda_0");
    // A picture has no number to show, so the journal gets 0 for a valid tier as well.
    EXPECT_EQ(icon->GetShopItemValue(1), 0.0F);
    Records->Set("SodaStation", -1);
    // Unlike the number providers, which fall back to their first value, an icon without an owned
    // tier gives nothing, and Value() turns that into an empty name.
    EXPECT_EQ(icon->Find(), std::nullopt);
    EXPECT_EQ(icon->Value().Name, "");
}

TEST(Modifier, CombinesBasesAndCompoundsMultipliers) {
    const G::Modifier a{10, 0.5F, 1.0F, 2};
    const G::Modifier b{5, 0.25F, 0.5F, 1};
    const G::Modifier both = a * b;
    // Bases, additive parts and flat bonuses are added. The multiplicative parts compound: (1 + 1)
    // × (1 + 0.5) - 1 = 2. Calculate then gives 3 + 15 × 1.75 × 3 = 81.75.
    EXPECT_EQ(both, (G::Modifier{15, 0.75F, 2.0F, 3}));
    EXPECT_FLOAT_EQ(both.Calculate(), 3 + 15 * 1.75F * 3.0F);
    // Apply adds its argument to the base of a copy: 10 + 4 = 14, while the original keeps 10.
    EXPECT_FLOAT_EQ(a.Apply(4.0F).baseValue, 14.0F);
    EXPECT_FLOAT_EQ(a.baseValue, 10.0F);
    G::InplaceableModifier setting(a);
    EXPECT_EQ(setting.Value(), a);
}

TEST_F(UpgradeableProvidersTest, CombinedValues) {
    Load<G::UpgradeableFloat>("V/A", R"({"key": "SodaStation", "tiers": [1, 2]})");
    Load<G::UpgradeableFloat>("V/B", R"({"key": "HotdogStation", "tiers": [10, 20]})");
    auto sum = Load<G::MultiplyUpgradableFloat>("V/Sum", R"({"Parameters": ["V/A", "V/B"]})");
    Records->Set("HotdogStation", 1);
    // The parameters are added, whatever the class name suggests: SodaStation has no tier set and
    // gives 1, HotdogStation at tier 1 gives 20.
    EXPECT_FLOAT_EQ(sum->Value(), 21.0F);

    Load<G::UpgradeableOrderRewardConfig>("V/Low", R"({"key": "SodaStation", "tiers": [{"fast": 10, "medium": 5, "slow": 3}]})");
    Load<G::UpgradeableOrderRewardConfig>("V/High", R"({"key": "SodaStation", "tiers": [{"fast": 12, "medium": 5, "slow": 4}]})");
    auto rewards = Load<G::MultiplyUpgradableRewardConfigOrder>("V/Rewards", R"({"Parameters": ["V/Low", "V/High"]})");
    // Rewards are added field by field: 10 + 12, 5 + 5, 3 + 4.
    EXPECT_EQ(rewards->Value(), (RewardConfig{22, 10, 7}));
    auto random = Load<G::RandomUpgradeableOrderRewardConfig>("V/Random", R"({"min": "V/Low", "max": "V/High"})");
    std::set<int> fast;
    // The draw for fast runs from 10 up to but not including 12. Fifty draws make it very unlikely
    // that one of the two values never turns up.
    for (int i = 0; i < 50; ++i) {
        const auto draw = random->Value();
        fast.insert(draw.fast);
        EXPECT_EQ(draw.medium, 5); // equal ends: the minimum
        EXPECT_EQ(draw.slow, 3);   // the maximum is not included
    }
    EXPECT_EQ(fast, (std::set<int>{10, 11}));
    // A missing parameter fails while the combined asset is being loaded, before anyone asks for a
    // value.
    EXPECT_THROW(Load<G::MultiplyUpgradableFloat>("V/Bad", R"({"Parameters": ["V/Nothing"]})"), Engine::ResourceError);

    // Two items with 3 and 4 tiers: picture t0 + t1 × 3.
    std::string pictures = "[";
    // Writes p0 to p11, one picture for each of the 3 × 4 tier pairs; the closing bracket is added
    // where the asset is loaded.
    for (int i = 0; i < 12; ++i) pictures += (i ? ", \"p" : "\"p") + std::to_string(i) + "\"";
    auto icon = Load<G::MultiplyUpgradableIcon>("V/Icons", R"({"keys": ["SodaStation", "HotdogStation"], "tiers": )" + pictures + "]}");
    Records->Set("SodaStation", 2);
    Records->Set("HotdogStation", 3);
    // Tiers 2 and 3 give 2 + 3 × 3 = 11; further down, tiers 1 and 2 give 1 + 2 × 3 = 7. The first
    // key's tier count is the step of the second.
    EXPECT_EQ(icon->Find(), "p11");
    Records->Set("SodaStation", 1);
    Records->Set("HotdogStation", 2);
    EXPECT_EQ(icon->Find(), "p7");
    auto withEmpty = Load<G::MultiplyUpgradableIcon>("V/NoTiers", R"({"keys": ["SodaStation", "CallCenter"], "tiers": ["p0"]})");
    // An item without tiers has no index to add, so there is no picture even though the list holds
    // one.
    EXPECT_EQ(withEmpty->Find(), std::nullopt);
}

TEST_F(UpgradeableProvidersTest, ATierObjectShowsTheViewOfItsTier) {
    auto root = Engine::GameObject::Create("Kiosk");
    // Kept inactive until the id, views and lot are set, because the view is chosen when the
    // object becomes active.
    root->SetActive(false);
    std::vector<std::shared_ptr<Engine::GameObject>> views;
    for (int i = 0; i < 3; ++i) views.push_back(Engine::GameObject::Create("Tier" + std::to_string(i), root.get()));
    auto lot = Engine::GameObject::Create("Lot", root.get());
    auto looks = root->AddComponent<G::UpgradeableTierObject>();
    looks->upgradeId = "HotdogStation";
    looks->tiers = views;
    looks->unavailable = lot;
    const auto shown = [&] {
        std::string names;
        for (const auto& child : root->Children())
            if (child->ActiveSelf()) names += child->Name() + " ";
        return names;
    };
    root->SetActive(true);
    EXPECT_EQ(shown(), "Lot ");
    root->SetActive(false);
    Records->Set("HotdogStation", 3); // past the views: the last one
    root->SetActive(true);
    // The tier itself stays 3; it is the choice of view that is clamped to the last of the three.
    EXPECT_EQ(looks->tier, 3);
    EXPECT_EQ(shown(), "Tier2 ");
    // A preview takes effect at once and outranks the record. Clearing it brings back the view of
    // the recorded tier, also without toggling the object.
    looks->SetPreviewTier(0);
    EXPECT_EQ(shown(), "Tier0 ");
    root->SetActive(false);
    root->SetActive(true); // the preview holds
    EXPECT_EQ(shown(), "Tier0 ");
    looks->ClearPreviews();
    EXPECT_EQ(shown(), "Tier2 ");
}

} // namespace
} // namespace QuarvelTest
