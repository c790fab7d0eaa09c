/*
 * Opens the start-level, objectives, failed, retry and pause windows for a chosen level and checks
 * what they show, how they close and what the closing leaves behind. A test calls StartAt, opens a
 * window, acts through taps, the back key or the passing of time, and waits for the windows to go
 * before it reads flags such as StartLevelWindowConfirm or AutoStartLevel. Scene reloads and calls
 * to the level's starter are read from the world's SceneLoads and Log. The retry tests add score
 * and orders controllers, which have to be filled before their window opens. Further tests reach
 * the windows through the lobby's and the level's own buttons and through the set that the level
 * flow waits on.
 */
#include "ui/levelflow/LevelFlowWorld.h"

#include "core/PauseController.h"
#include "engine/blueprints/Blueprint.h"
#include "engine/localization/LocalizationParamsManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/LevelEvents.h"
#include "game/flow/LevelFlowSeams.h"
#include "game/level/LevelScoreController.h"
#include "game/orders/OrdersController.h"
#include "ui/tooltips/TooltipSummoner.h"
#include "ui/widgets/PauseButton.h"
#include "ui/widgets/PlayButtonWidget.h"
#include "ui/widgets/RemainingObjective.h"
#include "ui/widgets/StartLevelGoal.h"
#include "ui/windows/JournalWindow.h"
#include "ui/windows/levelflow/LevelFailedWindow.h"
#include "ui/windows/levelflow/LevelFlowWindows.h"
#include "ui/windows/levelflow/ObjectivesWindow.h"
#include "ui/windows/levelflow/PauseWindow.h"
#include "ui/windows/levelflow/RetryLevelWindow.h"
#include "ui/windows/levelflow/StartLevelWindow.h"
#include "ui/windows/settings/SettingsWindow.h"

#include <gtest/gtest.h>

#include <functional>

namespace QuarvelTest {
namespace {

using Quarvel::Core::Defs::ObjectiveType;
using Quarvel::UI::LevelFailedWindow;
using Quarvel::UI::ObjectivesWindow;
using Quarvel::UI::PauseWindow;
using Quarvel::UI::RetryLevelWindow;
using Quarvel::UI::StartLevelWindow;

class LevelFlowWindowsTest : public LevelFlowWorld {
protected:
    // Closes the top window by its close button, the back key or a tap on the background.
    void CloseBy(const std::string& way, const std::string& window) {
        // Any other word falls through to the background tap, so a misspelt way would silently
        // test that one. An ASSERT that fails in here leaves this helper but not the calling test.
        if (way == "close button") {
            ASSERT_TRUE(Driver.Tap("UICanvas/" + window + "/Panel/CloseButton")) << Driver.LastError();
        } else if (way == "back key") {
            Driver.PressBack();
        } else {
            // A point close to the corner of the screen, outside the window's panel.
            ASSERT_TRUE(Driver.TapAt({5.0f, 5.0f})) << Driver.LastError();
        }
    }
};

// ----- the start-level window ----------------------------------------------------------------

TEST_F(LevelFlowWindowsTest, TheStartLevelWindowShowsTheLevelsGoalsAndNumber) {
    StartAt(OpenLevel);
    ASSERT_TRUE(OpenWindow<StartLevelWindow>());
    const std::string goals = "UICanvas/StartLevelWindow/Panel/Goals/";
    struct Row {
        const char* objective;
        bool shown;
        const char* value;
    };
    // The last two objectives are not goals of this level, so their rows must be hidden and their
    // empty values are not compared. Rules such as NO_TRASH carry the value 1.
    for (const Row& row : {Row{"SCORE", true, "145"}, Row{"CLIENTS", true, "8"}, Row{"LIKES", true, "3"}, Row{"NO_TRASH", true, "1"},
                           Row{"DONT_LOSE_CALLS", true, "1"}, Row{"EMOJI", false, ""}, Row{"FULL_ORDER_ONLY", false, ""}}) {
        SCOPED_TRACE(row.objective);
        EXPECT_EQ(Driver.IsVisible(goals + row.objective), row.shown);
        if (row.shown) {
            EXPECT_EQ(Driver.LabelText(goals + row.objective + "/Value"), row.value);
            const auto goal = Driver.Find(goals + row.objective)->GetComponent<Quarvel::UI::StartLevelGoal>();
            ASSERT_TRUE(goal->tooltip && goal->tooltip->localeParams);
            // The tooltip gets the same value as the row's label, so the sentence and the number
            // beside it cannot disagree.
            EXPECT_EQ(goal->tooltip->localeParams->GetParameterValue("GOAL"), row.value);
        }
    }
    // The term shows which translation is used, the text on the next line that the level's number
    // was filled into it.
    EXPECT_EQ(Driver.LabelTerm("UICanvas/StartLevelWindow/Panel/Title"), "Windows/Play/Title");
    EXPECT_EQ(Driver.LabelText("UICanvas/StartLevelWindow/Panel/Title"), "Level 26");
    EXPECT_FALSE(Driver.IsVisible("UICanvas/StartLevelWindow/Panel/Hard"));
}

TEST_F(LevelFlowWindowsTest, AHardLevelShowsItsMarkAndTheBoosterHint) {
    // The counterpart of the check above, where an ordinary level hides the mark.
    StartAt(HardLevel);
    ASSERT_TRUE(OpenWindow<StartLevelWindow>());
    EXPECT_TRUE(Driver.IsVisible("UICanvas/StartLevelWindow/Panel/Hard"));
    EXPECT_TRUE(Driver.IsVisible("UICanvas/StartLevelWindow/Panel/HardBoosters"));
}

TEST_F(LevelFlowWindowsTest, PlayConfirmsTheStartAndKeepsTheChosenBoosters) {
    StartAt(OpenLevel);
    ASSERT_TRUE(OpenWindow<StartLevelWindow>());
    ASSERT_TRUE(Driver.Tap("UICanvas/StartLevelWindow/Panel/Boosters/SuperStaff"));
    ASSERT_TRUE(Driver.Tap("UICanvas/StartLevelWindow/Panel/PlayButton")) << Driver.LastError();
    // The flag is read after the window has gone, since the level flow goes on from there.
    ASSERT_TRUE(AllClosed());
    EXPECT_TRUE(Level().StartLevelWindowConfirm());
    EXPECT_TRUE(Boosters().IsBoosterActive(BoosterName::SuperStaff));
}

TEST_F(LevelFlowWindowsTest, ClosingTheStartLevelWindowAnyOtherWayDropsTheChosenBoosters) {
    for (const std::string way : {"close button", "back key", "background"}) {
        SCOPED_TRACE(way);
        // Chosen anew for each way of closing, so that a round does not build on what the one
        // before left in the level.
        StartAt(OpenLevel);
        ASSERT_TRUE(OpenWindow<StartLevelWindow>());
        ASSERT_TRUE(Driver.Tap("UICanvas/StartLevelWindow/Panel/Boosters/SuperStaff"));
        // Without this check the last line of the loop could pass because the tap had never
        // switched the booster on.
        ASSERT_TRUE(Boosters().IsBoosterActive(BoosterName::SuperStaff));
        CloseBy(way, "StartLevelWindow");
        ASSERT_TRUE(AllClosed());
        EXPECT_FALSE(Level().StartLevelWindowConfirm());
        EXPECT_FALSE(Boosters().IsBoosterActive(BoosterName::SuperStaff));
    }
}

// ----- the objectives window -----------------------------------------------------------------

TEST_F(LevelFlowWindowsTest, TheObjectivesWindowListsTheGoalsAndHidesAfterTwoAndAHalfSecondsOfRealTime) {
    StartAt(OpenLevel);
    // The callback calls Show on the window being opened and hands it the goals to list; the
    // start-level window needs no such call.
    ASSERT_TRUE(OpenWindow<ObjectivesWindow>([](ObjectivesWindow& w) { w.Show(LevelController::Instance()->GetActiveLevelInfo()); }));
    const std::string list = "UICanvas/ObjectivesWindow/Panel/List/";
    EXPECT_EQ(Driver.LabelTerm(list + "SCORE/Text"), "Goals/SCORE");
    EXPECT_EQ(Driver.LabelText(list + "SCORE/Text"), "Earn 145 coins");
    EXPECT_EQ(Driver.LabelText(list + "LIKES/Text"), "Collect 3 likes");
    EXPECT_TRUE(Driver.IsVisible(list + "NO_TRASH/Text"));
    EXPECT_FALSE(Driver.IsVisible(list + "EMOJI/Text"));
    // Taken after the last ASSERT, so a failed opening cannot leave the game paused for later
    // tests.
    Quarvel::Core::PauseController::Instance()->PauseBy(this);
    // 2.0 of the 2.5 seconds pass and the window must still be up; AllClosed below then waits out
    // the rest.
    Driver.StepSeconds(2.0);
    EXPECT_TRUE(Shown<ObjectivesWindow>());
    EXPECT_TRUE(AllClosed()) << "the delay runs on real time, also while paused";
    Quarvel::Core::PauseController::Instance()->UnpauseBy(this);
}

TEST_F(LevelFlowWindowsTest, AnObjectiveWithoutARowIsAnError) {
    StartAt(OpenLevel);
    // Starts before the window is requested, so that an error logged during its opening is caught.
    Engine::ScopedLogCapture log;
    // Goes to the window manager directly, because this window is expected not to stay open.
    WindowManager::ShowWindow<ObjectivesWindow>([](ObjectivesWindow& w) {
        // With the table of rows emptied, the first goal looked up, SCORE, has no row. The window
        // then reports the missing key and does not remain on screen.
        w.objectiveSettings.Clear();
        w.Show(LevelController::Instance()->GetActiveLevelInfo());
    });
    Driver.StepFrames(10);
    bool named = false;
    for (const auto& entry : log->Entries()) named |= entry.Message.find("cant find objective GO by key SCORE") != std::string::npos;
    EXPECT_TRUE(named);
    EXPECT_FALSE(Shown<ObjectivesWindow>());
}

// ----- the level-failed window ---------------------------------------------------------------

TEST_F(LevelFlowWindowsTest, TheFailedWindowNamesTheReasonWithItsIcon) {
    struct Case {
        ObjectiveType reason;
        const char* term;
    };
    // The three rules that end a level when broken have a message of their own; amounts that were
    // not reached share the common one.
    const Case cases[] = {{ObjectiveType::NO_TRASH, "Windows/LevelFailed/NoTrash"},
                          {ObjectiveType::FULL_ORDER_ONLY, "Windows/LevelFailed/FullOrderOnly"},
                          {ObjectiveType::DONT_LOSE_CALLS, "Windows/LevelFailed/DontLoseCalls"},
                          {ObjectiveType::SCORE, "Windows/LevelFailed/Common"},
                          {ObjectiveType::LIKES, "Windows/LevelFailed/Common"},
                          {ObjectiveType::EMOJI, "Windows/LevelFailed/Common"},
                          {ObjectiveType::CLIENTS, "Windows/LevelFailed/Common"}};
    StartAt(OpenLevel);
    for (const auto& c : cases) {
        const auto name = Quarvel::Core::Utils::EnumTraits<ObjectiveType>::ToString(c.reason);
        SCOPED_TRACE(name);
        // Checks the mapping on its own first, so a failure shows whether the term or its display
        // is wrong.
        EXPECT_EQ(LevelFailedWindow::GetMessageTerm(c.reason), c.term);
        ASSERT_TRUE(OpenWindow<LevelFailedWindow>([&c](LevelFailedWindow& w) { w.Show(c.reason); }));
        EXPECT_EQ(Driver.LabelTerm("UICanvas/LevelFailedWindow/Panel/Message"), c.term);
        // Gathers whatever icons are visible, so the comparison fails on a second icon as well as
        // on a missing one.
        std::vector<std::string> icons;
        for (const char* icon : {"SCORE", "LIKES", "CLIENTS", "EMOJI", "NO_TRASH", "DONT_LOSE_CALLS", "FULL_ORDER_ONLY"}) {
            if (Driver.IsVisible(std::string("UICanvas/LevelFailedWindow/Panel/Icon/") + icon)) icons.push_back(icon);
        }
        EXPECT_EQ(icons, std::vector<std::string>{name});
        // Closed by hand, so that the loop does not have to wait for the window to close itself.
        ASSERT_TRUE(Driver.Tap("UICanvas/LevelFailedWindow/Panel/CloseButton"));
        ASSERT_TRUE(AllClosed());
    }
}

TEST_F(LevelFlowWindowsTest, TheFailedWindowClosesItselfAfterThreeSecondsOfRealTime) {
    StartAt(OpenLevel);
    ASSERT_TRUE(OpenWindow<LevelFailedWindow>([](LevelFailedWindow& w) { w.Show(ObjectiveType::SCORE); }));
    Quarvel::Core::PauseController::Instance()->PauseBy(this);
    // 2.5 seconds is short of the three, and 0.6 more makes 3.1, so the two checks enclose the
    // moment of closing. The pause held meanwhile shows that the delay does not follow the game's
    // time.
    Driver.StepSeconds(2.5);
    EXPECT_TRUE(Shown<LevelFailedWindow>());
    Driver.StepSeconds(0.6);
    EXPECT_FALSE(Shown<LevelFailedWindow>());
    EXPECT_TRUE(AllClosed());
    Quarvel::Core::PauseController::Instance()->UnpauseBy(this);
}

// ----- the retry window ----------------------------------------------------------------------

class RetryWindowTest : public LevelFlowWindowsTest {
protected:
    // The base sets up the world first, then the level is chosen, and the controllers come last,
    // when there is a level to keep score for.
    void SetUp() override {
        LevelFlowWindowsTest::SetUp();
        StartAt(OpenLevel);
        Score = std::make_unique<Quarvel::Game::LevelScoreController>();
        Orders = std::make_unique<Quarvel::Game::OrdersController>();
    }
    // Takes the members down in the reverse order of SetUp, before the world they were made in
    // goes.
    void TearDown() override {
        Orders.reset();
        Score.reset();
        LevelFlowWindowsTest::TearDown();
    }
    // The window shows the results as they are when it opens, so a test sets Score and Orders
    // before this call.
    std::shared_ptr<RetryLevelWindow> OpenRetry() {
        return OpenWindow<RetryLevelWindow>([](RetryLevelWindow& w) { w.Show(LevelController::Instance()->GetActiveLevelInfo()); });
    }
    static std::string Row(const std::string& objective) { return "UICanvas/RetryLevelWindow/Panel/Results/" + objective; }
    std::unique_ptr<Quarvel::Game::LevelScoreController> Score;
    std::unique_ptr<Quarvel::Game::OrdersController> Orders;
};

TEST_F(RetryWindowTest, EachRowShowsWhatWasAchievedAgainstItsGoal) {
    Score->SetScore(120);
    Orders->ServedClients = 8;
    Orders->LikesCount = 1;
    auto window = OpenRetry();
    ASSERT_TRUE(window);
    struct Case {
        const char* objective;
        const char* earned;
        const char* goal;
        bool missed;
    };
    // Reaching the goal exactly counts as met, as 8 of 8 clients shows. NO_TRASH is a rule with
    // goal 1 and stands at 0 here, so it is marked as missed too.
    for (const Case& c :
         {Case{"SCORE", "120", "/145", true}, Case{"CLIENTS", "8", "/8", false}, Case{"LIKES", "1", "/3", true}, Case{"NO_TRASH", "0", "/1", true}}) {
        SCOPED_TRACE(c.objective);
        EXPECT_EQ(Driver.LabelText(Row(c.objective) + "/Earned"), c.earned);
        EXPECT_EQ(Driver.LabelText(Row(c.objective) + "/Goal"), c.goal);
        EXPECT_EQ(Driver.IsVisible(Row(c.objective) + "/Hint"), c.missed);
        // The window's table is keyed by the enum, so the name is parsed back. value() throws on a
        // name that is not an objective, which fails the test instead of skipping the row.
        const auto* row = window->objectiveSettings.Find(Quarvel::Core::Utils::EnumTraits<ObjectiveType>::TryParse(c.objective).value());
        ASSERT_TRUE(row && *row);
        EXPECT_EQ((*row)->mainImage->Sprite(), c.missed ? "UI/ButtonRed" : "UI/ButtonGreen");
        const auto color = (*row)->earnedScoreText->GetColor();
        const auto expected = c.missed ? (*row)->failedScoreColor : (*row)->completeScoreColor;
        // Compares red, green and blue and leaves the alpha out, since the text's transparency is
        // not part of this rule.
        EXPECT_EQ(std::tie(color.r, color.g, color.b), std::tie(expected.r, expected.g, expected.b));
    }
    EXPECT_FALSE(Driver.IsVisible(Row("EMOJI") + "/Earned"));
    EXPECT_EQ(window->heartMainImage->Sprite(), "UI/Heart");
}

TEST_F(RetryWindowTest, TryAgainReloadsStraightIntoTheLevel) {
    ASSERT_TRUE(OpenRetry());
    ASSERT_TRUE(Driver.Tap("UICanvas/RetryLevelWindow/Panel/TryAgainButton")) << Driver.LastError();
    ASSERT_TRUE(Reloaded());
    // One tap must cause exactly one reload; the flag below then tells the reloaded scene to skip
    // the lobby.
    EXPECT_EQ(SceneLoads, 1);
    EXPECT_TRUE(Level().AutoStartLevel());
}

TEST_F(RetryWindowTest, EveryOtherWayOfClosingReloadsIntoTheLobby) {
    // SceneLoads goes on counting through the rounds, so the expected total grows with it: 1 after
    // the first way of closing and 4 after the last.
    int loads = 0;
    for (const std::string way : {"close button", "back key", "background", "after the journal"}) {
        SCOPED_TRACE(way);
        StartAt(OpenLevel);
        ASSERT_TRUE(OpenRetry());
        if (way == "after the journal") {
            ASSERT_TRUE(Driver.Tap("UICanvas/RetryLevelWindow/Panel/JournalButton")) << Driver.LastError();
            ASSERT_TRUE(StepUntil([] { return Shown<Quarvel::UI::JournalWindow>() != nullptr; }));
            EXPECT_EQ(SceneLoads, loads) << "the journal opens over the retry window";
            Driver.PressBack();
            // Waits for both conditions: the journal has gone and the retry window below it is
            // shown again.
            ASSERT_TRUE(StepUntil([] { return Shown<Quarvel::UI::JournalWindow>() == nullptr && Shown<RetryLevelWindow>() != nullptr; }));
            Driver.StepSeconds(1.0); // the journal's hide plays out
            // Closing the journal must not be taken for closing the retry window, so the count has
            // not moved yet.
            EXPECT_EQ(SceneLoads, loads);
            CloseBy("close button", "RetryLevelWindow");
        } else {
            CloseBy(way, "RetryLevelWindow");
        }
        ASSERT_TRUE(Reloaded(++loads));
        // Checked again after the wait, because a closing handled twice would push the count past
        // the expected total.
        EXPECT_EQ(SceneLoads, loads) << "one reload per closing";
        EXPECT_FALSE(Level().AutoStartLevel());
    }
}

TEST_F(RetryWindowTest, TheHeartIsTheUnlimitedOneWhileLivesAreUnlimited) {
    // Granted before the window opens, which picks the heart's sprite from the state of the lives.
    Quarvel::Core::State::LivesController::Instance()->AddUnlimitedTime(30);
    auto window = OpenRetry();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->heartMainImage->Sprite(), "UI/ButtonBlue");
}

// ----- pause -----------------------------------------------------------------------------------

TEST_F(LevelFlowWindowsTest, PauseContinuesOrQuitsIntoTheLobby) {
    StartAt(OpenLevel);
    ASSERT_TRUE(OpenWindow<PauseWindow>());
    // The window holds the pause itself for as long as it is open; the test takes none of its own.
    EXPECT_TRUE(Quarvel::Core::PauseController::Instance()->IsPaused());
    ASSERT_TRUE(Driver.Tap("UICanvas/PauseWindow/Panel/ContinueButton"));
    ASSERT_TRUE(AllClosed());
    EXPECT_FALSE(Quarvel::Core::PauseController::Instance()->IsPaused());
    // Continuing returns to the running level, so no scene is loaded.
    EXPECT_EQ(SceneLoads, 0);

    ASSERT_TRUE(OpenWindow<PauseWindow>());
    ASSERT_TRUE(Driver.Tap("UICanvas/PauseWindow/Panel/QuitButton"));
    // The log is compared as a whole, so this also shows that Continue earlier did not report a
    // quit.
    EXPECT_EQ(Log, (Journal{"starter OnLevelQuit"}));
    ASSERT_TRUE(Reloaded());
    EXPECT_FALSE(Level().AutoStartLevel());
}

TEST_F(LevelFlowWindowsTest, ThePauseButtonOpensThePauseWindowOnlyWhileTheGameRuns) {
    StartAt(OpenLevel);
    auto object = Engine::GameObject::Create("Pause");
    object->AddComponent<Engine::UI::Image>();
    auto button = object->AddComponent<Engine::UI::Button>();
    object->AddComponent<Quarvel::UI::PauseButton>();
    // Stands for any other holder of a pause: while one exists, a press must not open the window.
    Quarvel::Core::PauseController::Instance()->PauseBy(this);
    button->Press();
    Driver.StepFrames(10);
    EXPECT_FALSE(Shown<PauseWindow>());
    Quarvel::Core::PauseController::Instance()->UnpauseBy(this);
    // The same button works as soon as the pause is released. So the first press failed because of
    // the pause and not because the object was put together wrongly.
    button->Press();
    EXPECT_TRUE(StepUntil([] { return Shown<PauseWindow>() != nullptr; }));
}

// ----- the lobby's play button -----------------------------------------------------------------

TEST_F(LevelFlowWindowsTest, TheLobbysPlayButtonStartsTheLevelAndShinesWhileNoWindowIsUp) {
    StartAt(HardLevel);
    // The lobby's widget is not a window, so it gets a canvas of its own, and its paths start
    // there and not at UICanvas.
    auto canvas = Engine::GameObject::Create("LobbyCanvas");
    canvas->AddComponent<Engine::UI::Canvas>();
    auto blueprint = Engine::Blueprint::Load("UserInterface/Blueprints/Widgets/PlayButtonWidget");
    ASSERT_TRUE(blueprint);
    blueprint->Instantiate(canvas.get());
    Driver.StepFrames(2);
    auto widget = canvas->GetComponentInChildren<Quarvel::UI::PlayButtonWidget>();
    ASSERT_TRUE(widget);
    // The widget has one label for hard levels and one for the others; the hard level fills the
    // first, and the second stays hidden.
    EXPECT_EQ(Driver.LabelText("LobbyCanvas/PlayButtonWidget/Root/Button/Hard/Level"), "30");
    EXPECT_FALSE(Driver.IsVisible("LobbyCanvas/PlayButtonWidget/Root/Button/Soft/Level"));
    EXPECT_EQ(widget->btnImage->Sprite(), "UI/ButtonRed");

    // The shine starts with this event and then depends on the windows: opening one stops it,
    // closing the last one starts it again.
    Ostrel::Events::EventManager::Fire(Quarvel::Events::Lobby_DidStart{});
    EXPECT_TRUE(widget->IsShining());
    ASSERT_TRUE(OpenWindow<PauseWindow>());
    EXPECT_FALSE(widget->IsShining());
    // The shine must leave the button at its normal size when it stops, not in the middle of a
    // pulse.
    EXPECT_EQ(widget->root->LocalScale().x, 1.0f);
    ASSERT_TRUE(Driver.Tap("UICanvas/PauseWindow/Panel/ContinueButton"));
    ASSERT_TRUE(AllClosed());
    EXPECT_TRUE(widget->IsShining());

    ASSERT_TRUE(Driver.Tap("LobbyCanvas/PlayButtonWidget/Root/Button")) << Driver.LastError();
    // Nothing else is in the log, so neither the shine nor the pause window has called the starter
    // before.
    EXPECT_EQ(Log, (Journal{"starter StartLevel"}));
}

} // namespace
} // namespace QuarvelTest

namespace QuarvelTest {
namespace {

// The level flow's routines wait for the windows through the registered set.
TEST_F(LevelFlowWindowsTest, TheLevelFlowWaitsForEachWindowUntilItHides) {
    StartAt(OpenLevel);
    // Fills the seam that the next line reads; the level flow knows the windows through it and not
    // by their classes.
    Quarvel::UI::LevelFlowWindows::Register();
    auto& windows = Quarvel::Game::LevelFlowSeams::Windows();
    ASSERT_TRUE(Shown<Quarvel::UI::SettingsWindow>() == nullptr);
    // Runs the routine beside the test; done turns true when the routine has ended.
    const auto done = Run(windows.LevelFailedWindow(ObjectiveType::NO_TRASH));
    ASSERT_TRUE(StepUntil([] { return Shown<LevelFailedWindow>() != nullptr; }));
    EXPECT_EQ(Driver.LabelTerm("UICanvas/LevelFailedWindow/Panel/Message"), "Windows/LevelFailed/NoTrash");
    // The window is up but the routine has to be waiting still. If it ended at the opening, the
    // level flow would run on behind the window.
    EXPECT_FALSE(*done);
    ASSERT_TRUE(Driver.Tap("UICanvas/LevelFailedWindow/Panel/CloseButton"));
    EXPECT_TRUE(StepUntil([&] { return *done; }));

    const auto retry = Run(windows.RetryLevelWindow(Level().GetActiveLevelInfo()));
    ASSERT_TRUE(StepUntil([] { return Shown<RetryLevelWindow>() != nullptr; }));
    ASSERT_TRUE(Driver.Tap("UICanvas/RetryLevelWindow/Panel/TryAgainButton"));
    // Trying again ends in a reload, so the reload is awaited here instead of the routine's end.
    EXPECT_TRUE(Reloaded());
    EXPECT_TRUE(Level().AutoStartLevel());
}

TEST_F(LevelFlowWindowsTest, TheBackKeyDuringPlayOpensOnePauseWindow) {
    StartAt(OpenLevel);
    Quarvel::UI::LevelFlowWindows windows;
    windows.ShowPauseWindow();
    ASSERT_TRUE(StepUntil([] { return Shown<PauseWindow>() != nullptr; }));
    // Asked again while the first window is still open, as when the key is pressed twice.
    windows.ShowPauseWindow();
    Driver.StepFrames(10);
    // Counts the windows of every kind, so a duplicate is found even if it lies hidden behind the
    // first.
    EXPECT_EQ(WindowManager::Instance().Windows().size(), 1u);
}

} // namespace
} // namespace QuarvelTest

namespace QuarvelTest {
namespace {

// The level's buttons as their blueprint places them: a click reaches each.
TEST_F(LevelFlowWindowsTest, TheLevelsButtonsAreReachedByAClick) {
    StartAt(OpenLevel);
    auto canvas = Engine::GameObject::Create("LevelCanvas");
    canvas->AddComponent<Engine::UI::Canvas>();
    auto blueprint = Engine::Blueprint::Load("UserInterface/Blueprints/Widgets/StageUI");
    ASSERT_TRUE(blueprint);
    blueprint->Instantiate(canvas.get());
    // The same order as when a level really begins: the flag first, then the event on which the
    // booster buttons set themselves up.
    Level().SetIsPlayingLevel(true);
    Ostrel::Events::EventManager::Fire(Quarvel::Events::Level_WillStart{&Level().GetActiveLevelInfo()});
    Driver.StepFrames(2);
    EXPECT_TRUE(Driver.IsVisible("LevelCanvas/StageUI/Left/Boosters/Sale"));
    EXPECT_TRUE(Driver.IsVisible("LevelCanvas/StageUI/Left/Boosters/Drone"));
    // The label has to match the controller's count, so the test holds for whatever stock the
    // world starts with.
    EXPECT_EQ(Driver.LabelText("LevelCanvas/StageUI/Left/Boosters/Drone/Counter/Count/Label"),
              std::to_string(Boosters().GetBoosterCount(BoosterName::Drone)));
    // The tap goes through the driver at the button's place in the blueprint's layout, so a widget
    // lying over it would make this fail, which pressing the component directly would not show.
    ASSERT_TRUE(Driver.Tap("LevelCanvas/StageUI/Right/PauseButton")) << Driver.LastError();
    ASSERT_TRUE(StepUntil([] { return Shown<PauseWindow>() != nullptr; }));
    ASSERT_TRUE(Driver.Tap("UICanvas/PauseWindow/Panel/ContinueButton"));
    EXPECT_TRUE(AllClosed());
}

} // namespace
} // namespace QuarvelTest
