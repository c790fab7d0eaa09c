/*
 * Plays the level-win window through frames, taps, back presses and events, and checks the
 * spinning coin counter, the coins widget, the doubling ad and the goal rows. Most tests open the
 * window through the fixture's Win, which starts the game, builds the score and orders
 * controllers, credits the coins and only then shows the window. The coins are thus in the balance
 * from the start, and the widget holds them back until the count ends or is skipped. The ad is a
 * fake that only records requests, so a test fires the network and reward events itself. Counter
 * checks compare the logical value with the digits read off the reels, since either could be right
 * alone.
 */
#include "ui/levelflow/LevelFlowWorld.h"

#include "engine/motion/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/AdsEvents.h"
#include "events/EventManager.h"
#include "events/ServiceEvents.h"
#include "game/level/LevelScoreController.h"
#include "game/orders/OrdersController.h"
#include "meta/BalanceController.h"
#include "ui/widgets/BalanceWidget.h"
#include "ui/widgets/WinWindowGoal.h"
#include "ui/windows/levelflow/WinWindow.h"
#include "ui/windows/levelflow/WinWindowDoubleRewardsButton.h"
#include "ui/windows/levelflow/WinWindowGoalsHolder.h"
#include "ui/windows/levelflow/WinWindowGoldCounter.h"

#include <gtest/gtest.h>

#include <cmath>

namespace QuarvelTest {
namespace {

using Quarvel::Core::Defs::ObjectiveType;
using Quarvel::UI::WinWindow;

// A rewarded ad that is ready and records what it was asked to show.
class FakeDoublingAd final : public Quarvel::UI::IDoublingAd {
public:
    // Answers from a field so that a test can withdraw the ad before the window opens and bring it
    // back while the window is up.
    bool IsAdAvailableAndLoaded() const override { return Ready; }
    // Nothing is granted here: the doubling starts only when the test fires the rewarded event
    // afterwards.
    void ShowRewardedAd(std::int32_t earnedCoins) override { Shown.push_back(earnedCoins); }
    bool Ready = true;
    std::vector<std::int32_t> Shown;
};

class WinWindowTest : public LevelFlowWorld {
protected:
    void SetUp() override {
        LevelFlowWorld::SetUp();
        // A new fake for each test, so no readiness or recorded request carries over. The fixture
        // keeps its own pointer to change and read the fake after handing it to the hooks.
        Ad = std::make_shared<FakeDoublingAd>();
        Quarvel::UI::LevelFlowHooks::SetDoublingAd(Ad);
    }
    void TearDown() override {
        // The controllers go in the reverse order of their creation, and before the base teardown,
        // so neither outlives the game it was built in.
        Orders.reset();
        Score.reset();
        LevelFlowWorld::TearDown();
    }
    // The win of `coins` credited (as the win sequence does first), then the window.
    std::shared_ptr<WinWindow> Win(int level, int coins) {
        // The game has to be started first, as the steps below reach its controllers through their
        // instances.
        StartAt(level);
        Score = std::make_unique<Quarvel::Game::LevelScoreController>();
        Orders = std::make_unique<Quarvel::Game::OrdersController>();
        // Crediting before the window opens is what gives the widget something to hold back: with
        // 1234 credited it must still show 0 when the window appears.
        Quarvel::Core::State::BalanceController::Instance()->AddBalance(Quarvel::Core::State::PriceInfo::FromSoftCurrency(coins), "win");
        // Returns null if the window never came up, so callers assert on the pointer before using
        // it.
        return OpenWindow<WinWindow>([coins](WinWindow& w) { w.Show(LevelController::Instance()->GetActiveLevelInfo(), coins); });
    }
    // Reads the number a player would see from the reel positions, independently of the counter's
    // own value. Inactive reels are read too, so they have to stand at zero.
    static int ShownDigits(const WinWindow& window) {
        const auto& counter = *window.goldCounter;
        int value = 0;
        // Slot 0 is the lowest digit, so the walk goes from the last slot down. Testing before
        // decrementing lets the unsigned index reach 0 without wrapping.
        for (std::size_t i = counter.slots.size(); i-- > 0;) {
            const float height = counter.ReelHeight(i) / counter.Cell();
            // A reel's height in cells is its digit, and the modulo folds the second zero at
            // height 10 back to 0. For 120 the last three steps give 1, then 12, then 120.
            value = value * 10 + static_cast<int>(std::lround(height)) % 10;
        }
        return value;
    }
    // The tests expect one active reel per digit: 4 for 1234 and 3 for 120.
    static int ActiveReels(const WinWindow& window) {
        int active = 0;
        for (const auto& slot : window.goldCounter->slots) active += slot->GetGameObject()->ActiveSelf() ? 1 : 0;
        return active;
    }
    std::string State(const WinWindow& window) const { return window.animator->CurrentState().Name; }
    // Ends with a slash so that an object name can be appended. Callers wrap it in std::string
    // because two character pointers cannot be added.
    static constexpr const char* Root = "UICanvas/WinWindow/Content/";

    std::shared_ptr<FakeDoublingAd> Ad;
    // Both controllers stay null until Win or the test body creates them after the game has
    // started.
    std::unique_ptr<Quarvel::Game::LevelScoreController> Score;
    std::unique_ptr<Quarvel::Game::OrdersController> Orders;
};

TEST_F(WinWindowTest, TheCounterSpinsUpToTheCoinsAndTheyLandOnce) {
    auto window = Win(OpenLevel, 1234);
    ASSERT_TRUE(window);
    // The index counts from zero, so level index 25 is titled 26.
    EXPECT_EQ(Driver.LabelText(std::string(Root) + "Title"), "Level 26 complete!");
    EXPECT_EQ(ActiveReels(*window), 4);
    EXPECT_EQ(window->coinsWidget->Shown(), 0) << "the credited coins are held back until they land";
    EXPECT_TRUE(Driver.IsVisible(std::string(Root) + "ContinueButton/LabelSkip"));
    // A point inside the spin: the value must be strictly between the two ends, which rules out
    // both a stalled counter and one that jumps to the sum.
    Driver.StepSeconds(1.5);
    EXPECT_EQ(State(*window), "Counting");
    const int midway = window->goldCounter->CurrentValue();
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 1234);
    // After 3.5 seconds in all, the count is over, the held coins are released and the button has
    // changed from its skip label to its continue label.
    Driver.StepSeconds(2.0);
    EXPECT_EQ(window->goldCounter->CurrentValue(), 1234);
    EXPECT_EQ(ShownDigits(*window), 1234);
    EXPECT_EQ(State(*window), "End");
    EXPECT_TRUE(window->CoinsReleased());
    EXPECT_EQ(window->coinsWidget->Shown(), 1234);
    EXPECT_FALSE(Driver.IsVisible(std::string(Root) + "Skipper"));
    EXPECT_TRUE(Driver.IsVisible(std::string(Root) + "ContinueButton/LabelCont"));
    ASSERT_TRUE(Driver.Tap(std::string(Root) + "ContinueButton")) << Driver.LastError();
    EXPECT_TRUE(AllClosed());
}

TEST_F(WinWindowTest, ASkipShowsTheSumAtOnceAndTheCoinsAreNotCountedTwice) {
    auto window = Win(OpenLevel, 1234);
    ASSERT_TRUE(window);
    Driver.StepSeconds(1.0);
    ASSERT_EQ(State(*window), "Counting");
    ASSERT_TRUE(Driver.Tap(std::string(Root) + "Skipper")) << Driver.LastError();
    // The whole sum is due straight after the tap, about one second in, while the unskipped test
    // allows 3.5 seconds for it.
    EXPECT_EQ(window->goldCounter->CurrentValue(), 1234);
    EXPECT_EQ(ShownDigits(*window), 1234);
    EXPECT_EQ(window->coinsWidget->Shown(), 1234);
    EXPECT_FALSE(window->skipper->Interactable());
    EXPECT_FALSE(Driver.IsVisible(std::string(Root) + "Skipper"));
    // The jump lands in the end state, whose own release must not pay the coins in again.
    Driver.StepSeconds(3.0);
    EXPECT_EQ(State(*window), "End");
    // Nothing may remain held back, and the widget must still read 1234. A second release of the
    // same coins would show up in one of these two numbers.
    EXPECT_EQ(window->coinsWidget->RetainedBalance(), 0);
    EXPECT_EQ(window->coinsWidget->Shown(), 1234);
    EXPECT_EQ(window->goldCounter->CurrentValue(), 1234) << "the killed spin does not go on";
    window->Skip();
    EXPECT_EQ(window->coinsWidget->Shown(), 1234) << "a second skip does nothing";
}

TEST_F(WinWindowTest, TheBackKeySkipsFirstThenContinues) {
    auto window = Win(OpenLevel, 300);
    ASSERT_TRUE(window);
    Driver.StepSeconds(0.8);
    Driver.PressBack();
    // The frames between the presses let the first one be handled as a skip, which leaves the
    // window open, before the second one closes it.
    Driver.StepFrames(2);
    EXPECT_TRUE(window->Skipped());
    EXPECT_TRUE(Shown<WinWindow>());
    EXPECT_EQ(window->coinsWidget->Shown(), 300);
    Driver.PressBack();
    EXPECT_TRUE(AllClosed());
}

TEST_F(WinWindowTest, AHardLevelShowsItsMarksAndNeverTheDoublingAd) {
    auto window = Win(HardLevel, 450);
    ASSERT_TRUE(window);
    EXPECT_TRUE(Driver.IsVisible(std::string(Root) + "Hard"));
    EXPECT_TRUE(Driver.IsVisible(std::string(Root) + "X2"));
    EXPECT_TRUE(window->animator->GetBool("IsHardLevel"));
    EXPECT_FALSE(Driver.IsVisible(std::string(Root) + "AdButton"));
    // The fake ad is ready and the network is now up, so the hard level is the only thing left to
    // keep the button hidden.
    Ostrel::Events::EventManager::Fire(Quarvel::Events::Network_ConnectionStatusChanged(true));
    EXPECT_FALSE(Driver.IsVisible(std::string(Root) + "AdButton"));
}

TEST_F(WinWindowTest, TheDoublingAdShowsWithTheNetworkAndSpinsOnToTwiceTheCoins) {
    auto window = Win(OpenLevel, 60);
    ASSERT_TRUE(window);
    EXPECT_FALSE(Driver.IsVisible(std::string(Root) + "AdButton")) << "no network known yet";
    EXPECT_FALSE(Driver.IsVisible(std::string(Root) + "Hard"));
    Ostrel::Events::EventManager::Fire(Quarvel::Events::Network_ConnectionStatusChanged(true));
    ASSERT_TRUE(Driver.IsVisible(std::string(Root) + "AdButton"));
    // Lets the first count finish at 60, so that the doubling spin starts from a settled value.
    Driver.StepSeconds(4.0);
    ASSERT_EQ(window->goldCounter->CurrentValue(), 60);
    ASSERT_TRUE(Driver.Tap(std::string(Root) + "AdButton")) << Driver.LastError();
    ASSERT_EQ(Ad->Shown.size(), 1u);
    // The ad is asked with the coins earned, 60, and not with the doubled sum.
    EXPECT_EQ(Ad->Shown[0], 60);
    // Stands for the ad having been watched. The window adds another 60 on top, which carries the
    // counter into a third digit.
    Ostrel::Events::EventManager::Fire(Quarvel::Events::Ads_RewardedEvent(Quarvel::Core::State::AdTypes::DOUBLING_POINTS));
    EXPECT_FALSE(Driver.IsVisible(std::string(Root) + "AdButton"));
    Driver.StepSeconds(2.0);
    EXPECT_EQ(window->goldCounter->CurrentValue(), 120);
    EXPECT_EQ(ShownDigits(*window), 120);
    EXPECT_EQ(ActiveReels(*window), 3);
    // The same event that first revealed the button must not bring it back once the reward is
    // taken.
    Ostrel::Events::EventManager::Fire(Quarvel::Events::Network_ConnectionStatusChanged(true));
    EXPECT_FALSE(Driver.IsVisible(std::string(Root) + "AdButton")) << "gone for good";
    ASSERT_TRUE(Driver.Tap(std::string(Root) + "ContinueButton"));
    EXPECT_TRUE(AllClosed());
}

TEST_F(WinWindowTest, WithoutTheAdOrTheNetworkTheDoublingButtonStaysHidden) {
    // Each half removes one condition: first the network is up without an ad, then the ad is ready
    // without a network.
    Ad->Ready = false;
    auto window = Win(OpenLevel, 60);
    ASSERT_TRUE(window);
    Ostrel::Events::EventManager::Fire(Quarvel::Events::Network_ConnectionStatusChanged(true));
    EXPECT_FALSE(Driver.IsVisible(std::string(Root) + "AdButton"));
    Ad->Ready = true;
    Ostrel::Events::EventManager::Fire(Quarvel::Events::Network_ConnectionStatusChanged(false));
    EXPECT_FALSE(Driver.IsVisible(std::string(Root) + "AdButton"));
}

TEST_F(WinWindowTest, TheGoalRowsUpToTheScoreRowShowWhatTheirObjectiveEarned) {
    // The start is spelled out instead of using Win, because the order results and the extra row
    // must be in place before the window fills its rows.
    StartAt(OpenLevel);
    Score = std::make_unique<Quarvel::Game::LevelScoreController>();
    Orders = std::make_unique<Quarvel::Game::OrdersController>();
    // All 8 clients are served but only 2 of the 3 likes are earned, so one goal is met and the
    // other falls short.
    Orders->ServedClients = 8;
    Orders->LikesCount = 2;
    const auto& level = Level().GetActiveLevelInfo();
    // A row authored after the score row keeps its look.
    auto after = Engine::GameObject::Create("After");
    auto afterRow = after->AddComponent<Quarvel::UI::WinWindowGoal>();
    afterRow->scoreText = after->AddComponent<Engine::UI::Text>();
    afterRow->scoreText->SetText("authored");
    auto window = OpenWindow<WinWindow>([&](WinWindow& w) {
        // Has to go in before Show, which is the call that writes the rows.
        w.goalsHolder->goalsDict.Set(ObjectiveType::NO_TRASH, afterRow);
        w.Show(level, 100);
    });
    ASSERT_TRUE(window);
    // Dereferences the lookup unchecked, so it may only be asked for types the holder has.
    const auto row = [&](ObjectiveType type) { return *window->goalsHolder->goalsDict.Find(type); };
    struct Case {
        ObjectiveType type;
        bool active;
    };
    // Active means that the level sets the objective, not that it was met: likes count as active
    // at 2 of 3.
    for (const Case& c : {Case{ObjectiveType::CLIENTS, true}, Case{ObjectiveType::LIKES, true}, Case{ObjectiveType::EMOJI, false}}) {
        SCOPED_TRACE(Quarvel::Core::Utils::EnumTraits<ObjectiveType>::ToString(c.type));
        const auto goal = row(c.type);
        const auto color = goal->goalImage->GetColor();
        const auto expected = c.active ? goal->activeColor : goal->innactiveColor;
        // std::tie binds references, hence the named colours, and compares all four channels at
        // once.
        EXPECT_EQ(std::tie(color.r, color.g, color.b, color.a), std::tie(expected.r, expected.g, expected.b, expected.a));
        const int earned = Score->GetEarnedScore(c.type, level.Goals);
        EXPECT_EQ(goal->scoreText->GetText(), std::to_string(earned));
        // The score text is written even for zero, while its panel shows only for a positive
        // score.
        EXPECT_EQ(goal->scorePanel->ActiveSelf(), earned > 0);
        auto main = std::dynamic_pointer_cast<Quarvel::UI::WinWindowMainGoal>(goal);
        ASSERT_TRUE(main);
        EXPECT_EQ(main->goalPanel->ActiveSelf(), c.active);
        EXPECT_EQ(main->goalText->GetText(), std::to_string(Score->GetEarnedValue(c.type, level.Goals)));
    }
    EXPECT_EQ(afterRow->scoreText->GetText(), "authored");
    EXPECT_EQ(row(ObjectiveType::SCORE)->scoreText->GetText(), "");
}

// The counter's reels on their own: steps of one coin, carried digit by digit.
TEST_F(WinWindowTest, TheCounterCarriesEachReelThroughItsSecondZero) {
    auto window = Win(OpenLevel, 25);
    ASSERT_TRUE(window);
    auto& counter = *window->goldCounter;
    // Ends the window's own spin first, so that it cannot write to the counter while the test
    // drives it.
    window->Skip();
    counter.Init(125);
    counter.SetCurrentValue(95);
    EXPECT_EQ(ShownDigits(*window), 95);
    // From 95 to 125 the units reel passes zero at 100, 110 and 120, and the tens reel rolls from
    // 9 to 0 at 100.
    auto spin = counter.GetSpinSequence(30, 0.6f);
    spin->SetUnscaledTime();
    // An even pace would stand near 112 here (95 + 30 * 0.35 / 0.6). The bounds leave room around
    // that.
    Driver.StepSeconds(0.35);
    EXPECT_GE(counter.CurrentValue(), 105);
    EXPECT_LT(counter.CurrentValue(), 125);
    Driver.StepSeconds(0.5);
    EXPECT_EQ(counter.CurrentValue(), 125);
    EXPECT_EQ(ShownDigits(*window), 125);
    // Adding no coins gives a sequence without items rather than a spin on the spot.
    EXPECT_EQ(counter.GetSpinSequence(0, 1.0f)->ItemCount(), 0u);
}

} // namespace
} // namespace QuarvelTest
