#include "FlowWorld.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>

namespace QuarvelTest::Flow {
namespace {

// The win's one group of changes stays open across the win window: a lost focus there writes
// the whole win (coins, lives and the progress), and the win still pays once.
class WinSaveTest : public FlowWorld {
protected:
    // From the lobby of the second level, with lives below the maximum, up to the open win window.
    std::int32_t WinUpToTheWindow() {
        StartAtLevel(1);
        Lives().DropLive();
        Lives().DropLive();
        LivesBefore = Lives().Lives();
        CoinsBefore = Balance().GetBalance().SoftCurrency;
        Windows->HoldOpen.insert("WinWindow");
        Starter()->StartLevel();
        Starter()->CurLevelInfo.Goals = Quarvel::Core::Defs::GoalInfo{};
        Score().SetScore(30);
        Orders().RemainingOrdersCount = 0;
        const auto coins = G::LevelStarter::CalcTotalScore(Starter()->CurLevelInfo);
        Tick(0.2);
        Frames(60 * 4);
        EXPECT_EQ(std::count(Log.begin(), Log.end(), fmt::format("window WinWindow {}", coins)), 1);
        return coins;
    }
    std::int32_t LivesBefore = 0;
    std::int32_t CoinsBefore = 0;
};

TEST_F(WinSaveTest, ALostFocusDuringTheWinWindowWritesTheWholeWinAndTheWinStillPaysOnce) {
    const auto coins = WinUpToTheWindow();
    ASSERT_GT(coins, 0);
    EXPECT_EQ(Progress().GetCurrentLevelIndex(), 1) << "the progress moves on after the window";

    App().SetFocus(false);
    Frames(1);
    // What a kill at this moment would leave behind.
    TempDir killed;
    std::filesystem::copy_file(Data.Path() / "save.xml", killed.Path() / "save.xml");
    App().SetFocus(true);
    Frames(1);
    EXPECT_EQ(Progress().GetCurrentLevelIndex(), 2);
    EXPECT_EQ(Lives().Lives(), LivesBefore + 1);

    Windows->HoldOpen.clear();
    ASSERT_TRUE(RunUntilReload(60));
    Frames(2);
    EXPECT_EQ(Balance().GetBalance().SoftCurrency, CoinsBefore + coins) << "paid once";
    EXPECT_EQ(Progress().GetCurrentLevelIndex(), 2) << "the level is finished once";
    EXPECT_EQ(Lives().Lives(), LivesBefore + 1);
    EXPECT_EQ(std::count(Log.begin(), Log.end(), "Level_End win 1"), 1);

    // The next start after the kill: the whole win is there.
    RestartOver(killed.Path());
    EXPECT_EQ(Progress().GetCurrentLevelIndex(), 2);
    EXPECT_EQ(Balance().GetBalance().SoftCurrency, CoinsBefore + coins);
    EXPECT_EQ(Lives().Lives(), LivesBefore + 1);
}

TEST_F(WinSaveTest, WithoutAFocusLossNothingOfTheWinIsWrittenBeforeTheWindowCloses) {
    const auto coins = WinUpToTheWindow();
    auto savedCoins = [this] {
        pugi::xml_document saved;
        EXPECT_TRUE(saved.load_file((Data.Path() / "save.xml").c_str()));
        return saved.child("root").child("balance").attribute("softCurrency").as_int(-1);
    };
    EXPECT_EQ(savedCoins(), CoinsBefore) << "the win's coins wait for the group's close";
    Windows->HoldOpen.clear();
    ASSERT_TRUE(RunUntilReload(60));
    EXPECT_EQ(savedCoins(), CoinsBefore + coins);
}

} // namespace
} // namespace QuarvelTest::Flow
