/*
 * Runs the win window's doubling ad against a scripted ad outcome and compares the coins paid with
 * the coins won. Register puts the ad into LevelFlowHooks, and the tests fetch it from there.
 */
#include "meta/ads/AdsWorld.h"

#include "scenes/LobbyFeatureSteps.h"
#include "ui/windows/levelflow/LevelFlowHooks.h"

#include <gtest/gtest.h>

namespace QuarvelTest {
namespace {

using Quarvel::UI::LevelFlowHooks;

class LobbyFeatureStepsTest : public AdsWorld {};

TEST_F(LobbyFeatureStepsTest, TheWinWindowsDoublingAdPaysTheWonCoinsOnceMore) {
    struct Case {
        const char* Name;
        Outcome Script;
        std::int32_t Won;
        std::int32_t Paid;
    };
    const std::vector<Case> cases = {
        {"watched", Outcome::Complete, 60, 60},
        {"a win past six digits", Outcome::Complete, 1234567, 1234567},
        {"skipped", Outcome::Skipped, 60, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Run();
        Quarvel::Scenes::LobbyFeatureSteps::Register();
        auto* doubling = LevelFlowHooks::DoublingAd();
        ASSERT_TRUE(doubling);
        ASSERT_TRUE(doubling->IsAdAvailableAndLoaded());
        // Read after Run and before the show, so the difference below is the ad's payment alone:
        // 60 for a watched ad after a win of 60, and 0 for a skipped one.
        const std::int32_t start = Balance().GetSoftCurrency();
        // The outcome has to be scripted before the show that uses it.
        Net->ScriptShow(c.Script);
        doubling->ShowRewardedAd(c.Won);
        Frames(2);
        EXPECT_EQ(Balance().GetSoftCurrency() - start, c.Paid);
        EXPECT_EQ(Count(AdTypes::DOUBLING_POINTS), c.Paid > 0 ? 1 : 0);
    }
}

// Run is not called here, yet the hook is still registered and not null; asking it to show an ad
// leaves no ad event.
TEST_F(LobbyFeatureStepsTest, WithoutAnAdsControllerTheDoublingAdIsNeverReadyAndShowsNothing) {
    Quarvel::Scenes::LobbyFeatureSteps::Register();
    auto* doubling = LevelFlowHooks::DoublingAd();
    ASSERT_TRUE(doubling);
    EXPECT_FALSE(doubling->IsAdAvailableAndLoaded());
    doubling->ShowRewardedAd(60);
    Frames(2);
    EXPECT_TRUE(AdEvents().empty());
}

} // namespace
} // namespace QuarvelTest
