#include "meta/upgrades/UpgradesTestSupport.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

namespace QuarvelTest {
namespace {

using namespace UpgradesFakes;
using Quarvel::Meta::UpgradeType;

class RecommendationControllerTest : public UpgradesWorld {};

// The plan [SodaStation, HotdogStation, SodaStation] over owned tiers and running deliveries.
TEST_F(RecommendationControllerTest, TheFirstStepThePlayerCanTakeNow) {
    struct Row {
        int Soda, Hotdog; // owned tiers
        bool SodaDelivering;
        int Level;            // HotdogStation is journal-locked up to level 3
        const char* Expected; // "" for none
    };
    const Row rows[] = {
        {0, 0, false, 4, "SodaStation"},  // step 0 asks for tier 1
        {0, 0, true, 4, "HotdogStation"}, // a running delivery skips its step
        {1, 0, false, 4, "HotdogStation"},
        {1, 1, false, 4, "SodaStation"}, // step 2: tier 2
        {0, 0, true, 0, ""},             // HotdogStation locked, SodaStation delivering
        {2, 1, false, 4, ""},            // every step done
        {3, 2, false, 4, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(fmt::format("soda {} hotdog {} delivering {} level {}", row.Soda, row.Hotdog, row.SodaDelivering, row.Level));
        Progress->Level = row.Level;
        Start();
        Record("SodaStation")->SetTier(row.Soda);
        Record("HotdogStation")->SetTier(row.Hotdog);
        if (row.SodaDelivering) Record("SodaStation")->Timer.Start(Quarvel::Core::State::OffTimer::TimeDelta::FromMin(5));
        auto& recommendation = MakeRecommendation();
        EXPECT_EQ(recommendation.RecommendedUpgrade().value_or(""), row.Expected);
        EXPECT_EQ(recommendation.IsRecommendedAvailable(), std::string(row.Expected) != "");
        recommendation.Reset();
        Recommendation.reset();
    }
}

TEST_F(RecommendationControllerTest, ALaunchedDeliveryMovesTheRecommendationOnAndAnnouncesIt) {
    Progress->Level = 4;
    Start();
    Record("HotdogStation")->SetTier(0);
    Balance().SetBalance({1000, 0});
    auto& recommendation = MakeRecommendation();
    Log.clear();
    EXPECT_EQ(recommendation.RecommendedUpgrade(), "SodaStation");
    EXPECT_EQ(Log, (Journal{"recommended SodaStation"}));
    EXPECT_EQ(recommendation.RecommendedUpgrade(), "SodaStation");
    EXPECT_EQ(Log.size(), 1U) << "announced once per change";

    Log.clear();
    ASSERT_TRUE(Buy("SodaStation"));
    EXPECT_TRUE(std::find(Log.begin(), Log.end(), "recommended HotdogStation") != Log.end());

    // The lobby opens the journal on it: affordable, not presented yet.
    UpgradeType type = UpgradeType::Recycling;
    EXPECT_TRUE(Controller().HasAnyNonPresentedUpgrade(type));
    EXPECT_EQ(type, UpgradeType::HotdogStation);
    Controller().MarkAllUnlockedAsPresented();
    EXPECT_FALSE(Controller().HasAnyNonPresentedUpgrade(type));
}

TEST_F(RecommendationControllerTest, AShopWithoutAPlanRecommendsNothing) {
    Start();
    auto& recommendation = MakeRecommendation();
    ASSERT_TRUE(recommendation.RecommendedUpgrade().has_value());
    Quarvel::Game::UpgradeSeams::SetCityShop(nullptr);
    // The shipped shop is the fallback; an installed empty one has no plan.
    Quarvel::Game::UpgradeSeams::SetCityShop(std::make_shared<Quarvel::Game::UpgradeShop>("Test/Empty"));
    EXPECT_FALSE(recommendation.RecommendedUpgrade().has_value());
    EXPECT_FALSE(recommendation.IsRecommendedAvailable());
}

} // namespace
} // namespace QuarvelTest
