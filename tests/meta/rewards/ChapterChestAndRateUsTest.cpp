/*
 * Checks the chapter chest's reward table and its single payout, the rate-us flag with the page it
 * opens, and the filter for addresses the device may open. The controller tests start from a save
 * at a chosen level, act, and then start again from what was saved to prove that the result
 * outlives the run. The address test needs no game state.
 */
#include "meta/rewards/RewardsWorld.h"

#include "engine/device/Device.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace QuarvelTest {
namespace {

using Quarvel::Core::State::RewardInfo;
using Quarvel::Core::State::RewardType;

class ChapterChestControllerTest : public RewardsWorld {};

TEST_F(ChapterChestControllerTest, TheTableRepeatsFiveChestsEveryTwentyLevels) {
    Start(SaveAt(0));
    const auto& dict = Chest().GetRewardInfo().RewardsDict();
    // Ten rows plus nineteen rounds of five. Each round lies 20 levels further on, so the last key
    // is 50 + 19 * 20 = 430.
    EXPECT_EQ(dict.Size(), 10u + 95u);
    // Level 76 is two rounds after 36 (36 + 2 * 20), so it carries the same chest.
    EXPECT_EQ(Chest().GetRewardInfoByLevelId("76").Rewards(), Chest().GetRewardInfoByLevelId("36").Rewards());
    EXPECT_EQ(Chest().GetRewardInfoByLevelId("430").Rewards(), Chest().GetRewardInfoByLevelId("50").Rewards());
    EXPECT_EQ(dict.Keys().back(), "430");
    EXPECT_THROW((void)Chest().GetRewardInfoByLevelId("431"), std::invalid_argument);
    // With the save at level 0 there is no chest to name, and asking for the current one throws
    // instead of returning an empty reward.
    EXPECT_THROW((void)Chest().GetCurrentReward(), std::invalid_argument);
}

TEST_F(ChapterChestControllerTest, AChestIsCollectedOnceAndStaysCollectedAcrossRuns) {
    Start(SaveAt(36));
    EXPECT_TRUE(Chest().HasActiveReward());
    Log.clear();
    Storage->Writes = 0;
    ASSERT_TRUE(Chest().GainReward());
    // The order matters: both rewards are booked before the single write, so the save cannot hold
    // half a chest.
    EXPECT_EQ(Log, (Journal{"BalanceChange (350,0)", "gold_flow 350 present", "booster DoubleIncome 1 'present' ''", "write"}));
    EXPECT_FALSE(Chest().HasActiveReward());
    Log.clear();
    EXPECT_FALSE(Chest().GainReward());
    // The refused second call may still leave other entries, so only the absence of a gold payout
    // is required.
    EXPECT_TRUE(std::none_of(Log.begin(), Log.end(), [](const std::string& e) { return e.rfind("gold_flow", 0) == 0; }));
    Start(Saved());
    EXPECT_TRUE(Chest().RewardIsGained("36"));
    EXPECT_FALSE(Chest().HasActiveReward());
    EXPECT_EQ(SavedElement("chapter_chest_controller"), R"(<chapter_chest_controller><collected_rewards level_id="36"/></chapter_chest_controller>)");
}

class RateUsControllerTest : public RewardsWorld {};

TEST_F(RateUsControllerTest, AgreeingOpensTheStorePageEachTimeAndKeepsTheFlag) {
    Start(SaveAt(0));
    EXPECT_FALSE(RateUs().IsRater());
    RateUs().ShowRateUsActivity();
    // The flag is already set by the first call, and the page must open again nonetheless.
    RateUs().ShowRateUsActivity();
    EXPECT_TRUE(RateUs().IsRater());
    EXPECT_EQ(Engine::DesktopDeviceServices::HeadlessOpenedUrls(),
              (std::vector<std::string>{"market://details?id=com.ostrel.quarvel", "market://details?id=com.ostrel.quarvel"}));
    EXPECT_EQ(SavedElement("rate_us"), R"(<rate_us is_rater="True"/>)");
    Start(Saved());
    EXPECT_TRUE(RateUs().IsRater());
}

TEST(DeviceUrlTest, OnlyHttpsAndStoreAddressesAreOpened) {
    using Engine::DesktopDeviceServices;
    for (const char* good : {"https://example.org/a?b=c", "market://details?id=com.ostrel.quarvel"}) {
        EXPECT_TRUE(DesktopDeviceServices::IsOpenableUrl(good)) << good;
    }
    // Refused are other schemes, a scheme with nothing behind it, blanks and line breaks within
    // the address, and a leading dash. The last entry shows that the scheme is compared with
    // regard to case.
    for (const char* bad : {"http://example.org", "file:///etc/passwd", "market://", "https://", "javascript:alert(1)", "market://details?id=a b",
                            "https://x\n--help", "-https://x", "MARKET://details?id=x"}) {
        EXPECT_FALSE(DesktopDeviceServices::IsOpenableUrl(bad)) << bad;
    }
}

} // namespace
} // namespace QuarvelTest
