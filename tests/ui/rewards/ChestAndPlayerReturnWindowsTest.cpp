/*
 * Plays the reward steps of the start menu, meaning the chapter chest and the campaign for
 * returning players, and checks the chest progress bar as a plain calculation. OpenMenu loads a
 * save and shows the menu, which starts the steps; tests then tap through the windows in the order
 * in which they appear. Payouts are counted in the journal to prove that repeated taps or back
 * presses pay once. The bracket tests call the widget's static function directly and need no
 * window.
 */
#include "ui/rewards/RewardWindowWorld.h"

#include "events/EventManager.h"
#include "events/LevelEvents.h"
#include "ui/widgets/ChapterChestWidget.h"
#include "ui/widgets/RewardLobbySteps.h"
#include "ui/windows/StartMenuWindow.h"
#include "ui/windows/rewards/ChestWindow.h"
#include "ui/windows/rewards/PlayerReturnWindows.h"
#include "ui/windows/rewards/RewardChestAnimator.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace QuarvelTest {
namespace {

using Quarvel::Core::State::ProgressReward;
using Quarvel::UI::ChapterChestWidget;
using Quarvel::UI::ChestWindow;
using Quarvel::UI::PlayerReturnFinishWindow;
using Quarvel::UI::PlayerReturnProgressWindow;
using Quarvel::UI::PlayerReturnStartWindow;
using Quarvel::UI::RewardChestAnimator;
using Quarvel::UI::StartMenuWindow;

class RewardLobbyTest : public RewardWindowWorld {
protected:
    // Compares whole journal lines exactly. Counting suits these tests because other lobby entries
    // may stand between the ones of interest.
    int Count(const std::string& entry) const { return static_cast<int>(std::count(Log.begin(), Log.end(), entry)); }
    // The start menu, which runs the reward lobby steps once it shows.
    std::shared_ptr<StartMenuWindow> OpenMenu(const std::string& save) {
        StartWithWindows(save);
        const std::string path = std::string(WindowManager::BlueprintsFolder) + "StartMenuWindow";
        // The menu is registered by hand after the start and before it is shown.
        WindowManager::Add<StartMenuWindow>(Quarvel::UI::WindowContentType::Resources, path, path);
        std::shared_ptr<StartMenuWindow> menu;
        WindowManager::ShowWindow<StartMenuWindow>([&menu](StartMenuWindow& w) {
            // Shows the menu and hands it out through the captured local. If the callback does not
            // run in time, the result is null, so callers assert it.
            menu = w.SharedFromThis<StartMenuWindow>();
            w.Show([] {});
        });
        StepUntil([&menu] { return menu != nullptr; });
        return menu;
    }
    bool StepsDone(const std::shared_ptr<StartMenuWindow>& menu) {
        auto steps = menu->GetGameObject()->GetComponent<Quarvel::UI::RewardLobbySteps>();
        // A menu without the steps component counts as not done.
        return steps && steps->Done();
    }
    // Opens the waiting chest and takes its rewards with Get (tapped twice).
    void OpenAndTakeChest() {
        ASSERT_TRUE(StepUntil([] { return Shown<ChestWindow>() != nullptr; }));
        auto chest = Shown<ChestWindow>();
        Driver.Tap("UICanvas/ChestWindow"); // too early: the chest is still coming in
        EXPECT_FALSE(chest->OpenedOnce());
        // The chest reacts to a tap once it has reached its waiting loop, so this state is awaited
        // before the tap that has to work.
        ASSERT_TRUE(StepUntil([chest] { return chest->Chest()->State() == RewardChestAnimator::States::WaitingLoop; }));
        ASSERT_TRUE(Driver.Tap("UICanvas/ChestWindow")) << Driver.LastError();
        EXPECT_TRUE(chest->OpenedOnce());
        // The Get button becomes usable some time after the chest was opened, not together with
        // it.
        ASSERT_TRUE(StepUntil([chest] { return chest->GetBtnEnabled(); }));
        ASSERT_TRUE(Driver.Tap("UICanvas/ChestWindow/GetButton")) << Driver.LastError();
        // This second tap and the back press try to take the rewards again. Their results are
        // ignored, and the callers check that each payout was counted once.
        Driver.Tap("UICanvas/ChestWindow/GetButton");
        Driver.PressBack();
        EXPECT_TRUE(StepUntil([] { return Shown<StartMenuWindow>() != nullptr; }));
    }
};

TEST_F(RewardLobbyTest, TheChapterChestOfTheCurrentLevelOpensOncePaysOnceAndFillsTheBar) {
    AtDay(0);
    // Locks have to be in place before OpenMenu, because the menu runs its steps as soon as it
    // shows.
    Gateways->Locked.insert(Quarvel::Core::State::LockId::DailyBonus);
    auto menu = OpenMenu(SaveAt(36));
    ASSERT_TRUE(menu);
    // Cleared once the menu exists, so the counts below do not include entries from loading.
    Log.clear();
    OpenAndTakeChest();
    EXPECT_EQ(Count("gold_flow 350 present"), 1);
    EXPECT_EQ(Count("booster DoubleIncome 1 'present' ''"), 1);
    EXPECT_TRUE(StepUntil([&] { return StepsDone(menu); }));
    EXPECT_FALSE(Chest().HasActiveReward());
    auto widget = menu->GetGameObject()->Find("ChapterChest")->GetComponent<ChapterChestWidget>();
    EXPECT_EQ(widget->BarChests().size(), 3u); // 36, 39, 43 after 31 was taken
    // The save stands at level 36 and the label reads one higher.
    EXPECT_EQ(Driver.LabelText("UICanvas/StartMenuWindow/ChapterChest/Chapter/Label"), "37");
}

TEST_F(RewardLobbyTest, TheBackKeyOpensTheWaitingChestAndThenTakesItsRewards) {
    Gateways->Locked.insert(Quarvel::Core::State::LockId::DailyBonus);
    auto menu = OpenMenu(SaveAt(5));
    ASSERT_TRUE(menu);
    ASSERT_TRUE(StepUntil([] { return Shown<ChestWindow>() != nullptr; }));
    auto chest = Shown<ChestWindow>();
    ASSERT_TRUE(StepUntil([chest] { return chest->Chest()->State() == RewardChestAnimator::States::WaitingLoop; }));
    Log.clear();
    Driver.PressBack();
    Driver.StepFrames(1);
    EXPECT_TRUE(chest->OpenedOnce());
    ASSERT_TRUE(StepUntil([chest] { return chest->GetBtnEnabled(); }));
    // Opening the chest pays nothing yet; the gold comes with the next back press.
    EXPECT_EQ(Count("gold_flow 150 present"), 0);
    Driver.PressBack();
    Driver.StepFrames(1);
    // One press too many, to show that the 150 gold are not paid a second time.
    Driver.PressBack();
    Driver.StepFrames(1);
    EXPECT_EQ(Count("gold_flow 150 present"), 1);
    EXPECT_TRUE(StepUntil([&] { return StepsDone(menu); }));
}

TEST_F(RewardLobbyTest, TheReturningPlayerCampaignRunsFromTheWelcomeToTheChest) {
    // The last session is at day 92 and today is day 100. An absence of eight days leads to the
    // Day_07 texts below.
    AtDay(100);
    Gateways->Locked.insert(Quarvel::Core::State::LockId::DailyBonus);
    auto menu = OpenMenu(
        SaveAt(12, fmt::format(R"(<player_return player_type="None" last_session_time="{}" base_reward_confirmed="False" wins="0" shown_wins="0"/>)",
                               UnixAt(92))));
    ASSERT_TRUE(menu);
    // The stored player type is None, so no campaign is running and the widget has nothing to
    // show.
    EXPECT_FALSE(Driver.IsVisible("UICanvas/StartMenuWindow/PlayerReturn"));
    ASSERT_TRUE(StepUntil([] { return Shown<PlayerReturnStartWindow>() != nullptr; }));
    ASSERT_EQ(Shown<PlayerReturnStartWindow>()->Placeholders().size(), 1u);
    Log.clear();
    ASSERT_TRUE(Driver.Tap("UICanvas/PlayerReturnStartWindow/Panel/OkButton")) << Driver.LastError();
    // A second tap on the same button must not pay the 600 gold again.
    Driver.Tap("UICanvas/PlayerReturnStartWindow/Panel/OkButton");
    EXPECT_EQ(Count("gold_flow 600 player_return"), 1);
    ASSERT_TRUE(StepUntil([] { return Shown<PlayerReturnProgressWindow>() != nullptr; }));
    EXPECT_EQ(Driver.LabelTerm("UICanvas/PlayerReturnProgressWindow/Panel/Message"), "PlayerReturn/ProgressWindow/Day_07");
    ASSERT_TRUE(Driver.Tap("UICanvas/PlayerReturnProgressWindow/Panel/OkButton"));
    EXPECT_TRUE(StepUntil([&] { return StepsDone(menu); }));
    EXPECT_TRUE(Driver.IsVisible("UICanvas/StartMenuWindow/PlayerReturn")); // shown as soon as the campaign started
    EXPECT_EQ(Return().ShownWins(), 0);

    // A tap on the widget shows the progress; three wins later the finish window hands over the chest.
    ASSERT_TRUE(Driver.Tap("UICanvas/StartMenuWindow/PlayerReturn")) << Driver.LastError();
    ASSERT_TRUE(StepUntil([] { return Shown<PlayerReturnProgressWindow>() != nullptr; }));
    ASSERT_TRUE(Driver.Tap("UICanvas/PlayerReturnProgressWindow/Panel/OkButton"));
    ASSERT_TRUE(StepUntil([] { return Shown<StartMenuWindow>() != nullptr; }));
    // Reports wins on levels 12, 13 and 14, which complete the campaign.
    for (int i = 0; i < 3; ++i) Ostrel::Events::EventManager::Fire(Quarvel::Events::Level_End(true, 12 + i));
    Engine::Routine activity;
    // The menu's steps have already finished, so the test fetches the next activity itself and
    // runs it.
    ASSERT_TRUE(Return().TryGetActivity(activity));
    auto done = Run(std::move(activity));
    ASSERT_TRUE(StepUntil([] { return Shown<PlayerReturnFinishWindow>() != nullptr; }));
    EXPECT_EQ(Driver.LabelTerm("UICanvas/PlayerReturnFinishWindow/Panel/Message"), "PlayerReturn/FinishWindow/Day_07");
    // Drops the earlier player_return entries, so the crystals counted below come from the final
    // chest.
    Log.clear();
    ASSERT_TRUE(Driver.Tap("UICanvas/PlayerReturnFinishWindow/CloseScreen")) << Driver.LastError();
    OpenAndTakeChest();
    EXPECT_EQ(Count("crystals_flow 10 player_return"), 1);
    EXPECT_TRUE(StepUntil([done] { return *done; }));
    EXPECT_FALSE(Return().InProgress());
    EXPECT_FALSE(Driver.IsVisible("UICanvas/StartMenuWindow/PlayerReturn"));
}

TEST_F(RewardLobbyTest, ALockedFeatureHidesTheWidgetWhileACampaignIsStored) {
    Gateways->Locked.insert(Quarvel::Core::State::LockId::DailyBonus);
    // The save holds a confirmed Day_07 campaign with one win, which could show the widget. The
    // lock has to outweigh it.
    Gateways->Locked.insert(Quarvel::Core::State::LockId::PlayerReturn);
    auto menu = OpenMenu(
        SaveAt(12, fmt::format(R"(<player_return player_type="Day_07" last_session_time="{}" base_reward_confirmed="True" wins="1" shown_wins="1"/>)",
                               UnixAt(0))));
    ASSERT_TRUE(menu);
    EXPECT_FALSE(Driver.IsVisible("UICanvas/StartMenuWindow/PlayerReturn"));
}

// The chest table's brackets over a list of nine chests at the first nine shipped levels.
struct BracketCase {
    // Used as the name of the generated test, so it may hold only letters and digits. A name that
    // begins with "Short" also selects the list of two chests.
    const char* Name;
    // Level ids of the chests already taken, written into the save.
    std::vector<std::string> Collected;
    int CurrentLevel;
    // Positions in the chest list, both inclusive.
    std::size_t First, Last;
    // Start is the level of the chest before the bracket, or 0 for the first one, and End is the
    // level of its last chest. For positions 3 to 5 that gives 18 and 36.
    int Start, End;
    // The share of the way from Start to End that the current level has covered, at most 1.
    float Fill;
};

class ChestBracketTest : public RewardWindowWorld, public ::testing::WithParamInterface<BracketCase> {};

TEST_P(ChestBracketTest, TheShownBracketAndItsFill) {
    std::string collected;
    for (const auto& level : GetParam().Collected) collected += fmt::format(R"(<collected_rewards level_id="{}"/>)", level);
    Start(SaveAt(GetParam().CurrentLevel, "<chapter_chest_controller>" + collected + "</chapter_chest_controller>"));
    const std::vector<int> levels{5, 11, 18, 25, 31, 36, 39, 43, 47};
    // rfind with position 0 tests for a prefix. The short case keeps just levels 5 and 11.
    const std::size_t count = std::string(GetParam().Name).rfind("Short", 0) == 0 ? 2 : levels.size();
    // Created at full size, because list stores pointers to these entries and a growing vector
    // would move them.
    std::vector<ProgressReward> entries(count);
    std::vector<const ProgressReward*> list;
    for (std::size_t i = 0; i < count; ++i) {
        entries[i].LevelId = std::to_string(levels[i]);
        list.push_back(&entries[i]);
    }
    const auto bracket = ChapterChestWidget::ShownBracket(list, GetParam().CurrentLevel);
    EXPECT_EQ(bracket.First, GetParam().First);
    EXPECT_EQ(bracket.Last, GetParam().Last);
    EXPECT_EQ(bracket.StartLevel, GetParam().Start);
    EXPECT_EQ(bracket.EndLevel, GetParam().End);
    EXPECT_FLOAT_EQ(bracket.Fill, GetParam().Fill);
}

// The fills follow from (level - Start) / (End - Start). Level 9 of 0 to 18 gives 0.5, and level
// 27 of 18 to 36 gives 9 / 18 = 0.5. Level 40 would give 22 / 18 and is cut to 1. The short list
// gives 8 / 11.
INSTANTIATE_TEST_SUITE_P(Brackets, ChestBracketTest,
                         ::testing::Values(BracketCase{"FirstBracket", {}, 9, 0, 2, 0, 18, 0.5f},
                                           BracketCase{"SecondOnceTheThirdChestIsTaken", {"5", "11", "18"}, 27, 3, 5, 18, 36, 0.5f},
                                           BracketCase{
                                               "SecondStaysWhenNoFourthBracketExists", {"5", "11", "18", "25", "31", "36"}, 40, 3, 5, 18, 36, 1.0f},
                                           BracketCase{"ShortListIsOneBracket", {}, 8, 0, 1, 0, 11, 8.0f / 11.0f}),
                         [](const ::testing::TestParamInfo<BracketCase>& param) { return std::string(param.param.Name); });

// Uses TEST_F on the parameterised fixture, which works as long as GetParam is not called. The
// single chest at level 0 makes Start and End equal, so the usual division would have a zero
// divisor.
TEST_F(ChestBracketTest, ABracketOfOneLevelAtTheStartIsFullWithoutDividingByZero) {
    Start(SaveAt(0));
    ProgressReward only;
    only.LevelId = "0";
    const auto bracket = ChapterChestWidget::ShownBracket({&only}, 0);
    EXPECT_EQ(bracket.EndLevel, 0);
    EXPECT_FLOAT_EQ(bracket.Fill, 1.0f);
    // An empty list has no bracket at all and is reported as full too.
    EXPECT_FLOAT_EQ(ChapterChestWidget::ShownBracket({}, 0).Fill, 1.0f);
}

} // namespace
} // namespace QuarvelTest
