// Input a player gives at the wrong moment, through the game's own windows and the real input
// path: taps while the level is starting, the back key during the win, a lost focus mid-level.
#include "FlowWorld.h"

#include "core/PauseController.h"
#include "core/utils/EnumTraits.h"
#include "engine/iso/IsoObject.h"
#include "engine/iso/IsoWorld.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITestDriver.h"
#include "events/WindowEvents.h"
#include "game/clients/ClientOrderPlace.h"
#include "game/couriers/CourierController.h"
#include "game/flow/CanvasManager.h"
#include "game/stations/FoodStation.h"
#include "ui/WindowController.h"
#include "ui/WindowManager.h"
#include "ui/windows/levelflow/PauseWindow.h"
#include "ui/windows/levelflow/WinWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>

namespace QuarvelTest::Flow {
namespace {

using Quarvel::UI::WindowManager;
using Quarvel::UI::WindowType;

long Count(const Trace& trace, const std::string& entry) { return std::count(trace.begin(), trace.end(), entry); }
bool Has(const Trace& trace, const std::string& entry) { return Count(trace, entry) > 0; }

// The lobby/level scene with the game's own level-flow windows (not the recorded ones), the
// windows' showings and the courier's task changes traced.
class BadInputWorld : public FlowWorld {
protected:
    void SetUp() override {
        FlowWorld::SetUp();
        G::LevelFlowSeams::SetWindows(nullptr); // the scene registers the game's windows
        Watch<Quarvel::Events::Window_Show>([](const auto& e) {
            return "shown " + (e.Window ? Quarvel::Core::Utils::EnumTraits<WindowType>::ToString(e.Window->Type) : std::string("?"));
        });
        Watch<Quarvel::Events::CourierTasksChange>([](auto&) { return std::string("courier tasks"); });
    }

    template <typename Condition>
    static bool RunUntil(Condition condition, int frames) {
        for (int i = 0; i < frames && !condition(); ++i) Frames(1);
        return condition();
    }
    bool Logged(const std::string& entry) const { return Has(Log, entry); }
    // The first level starts by itself while the main menu is locked; runs until it has started.
    void PlayTheFirstLevel() {
        LoadLevelScene();
        ASSERT_TRUE(RunUntil([this] { return Logged("Level_DidStart"); }, 60 * 10)) << "the level did not start";
    }
    // Every goal met and nothing left to earn: the next tick wins.
    static std::int32_t MeetTheGoals() {
        Starter()->CurLevelInfo.Goals = Quarvel::Core::Defs::GoalInfo{};
        Score().SetScore(30);
        Orders().RemainingOrdersCount = 0;
        return G::LevelStarter::CalcTotalScore(Starter()->CurLevelInfo);
    }
    static std::shared_ptr<Quarvel::UI::WinWindow> ShownWinWindow() {
        std::shared_ptr<Quarvel::UI::WinWindow> window;
        std::shared_ptr<Quarvel::UI::WindowController> controller;
        if (!WindowManager::TryGetCurrentController<Quarvel::UI::WinWindow>(window, controller)) return nullptr;
        return controller->State() == Quarvel::UI::WindowState::Shown ? window : nullptr;
    }
    static bool PauseWindowUp() { return WindowManager::Instance().ContainWindow(WindowType::PauseWindow); }
    // Its buttons take taps once it has appeared.
    static bool PauseWindowShown() {
        std::shared_ptr<Quarvel::UI::PauseWindow> window;
        std::shared_ptr<Quarvel::UI::WindowController> controller;
        return WindowManager::TryGetCurrentController<Quarvel::UI::PauseWindow>(window, controller) &&
               controller->State() == Quarvel::UI::WindowState::Shown;
    }
    // The screen point of the middle of a map object's box.
    static std::optional<Engine::Vector2> ScreenPointOf(const Engine::GameObject& object) {
        const auto* iso = Engine::Iso::IsoObject::Of(&object);
        const auto* world = Engine::Iso::IsoWorld::Of(&object);
        if (!iso || !world) return std::nullopt;
        const auto p = iso->Position();
        const auto s = iso->Size();
        return world->Projection.ToScreen(Engine::Vector3{p.x + s.x * 0.5f, p.y + s.y * 0.5f, s.z * 0.5f});
    }
    static std::shared_ptr<G::FoodStation> AFoodStation() {
        for (const auto& station : App().Scenes().FindObjectsOfType<G::FoodStation>())
            if (station->IsActive()) return station;
        return nullptr;
    }

    Engine::UI::UITestDriver Driver;
};

// ----- taps while the level starts -------------------------------------------------------------
// From the start routine to Level_DidStart the interface is blocked, the stations take no taps
// and no client is on the map yet; the back key is the level's, so it opens the pause window
// once the game runs under a window that gives it no meaning. The level then starts normally.

enum class StartInput { PauseButton, FoodStation, OrderPlace, BackKey };
enum class StartMoment { BeforeTheObjectivesWindow, UnderTheObjectivesWindow };

struct StartCase {
    const char* Name;
    StartMoment Moment;
    StartInput Input;
    bool OpensPause;
};
void PrintTo(const StartCase& c, std::ostream* os) { *os << c.Name; }

class TapsWhileStartingTest : public BadInputWorld, public ::testing::WithParamInterface<StartCase> {
protected:
    void Give(StartInput input) {
        switch (input) {
        case StartInput::PauseButton:
            Driver.Tap("LevelCanvas/StageUI/Right/PauseButton");
            break;
        case StartInput::FoodStation: {
            auto station = AFoodStation();
            ASSERT_TRUE(station);
            const auto point = ScreenPointOf(*station->GetGameObject());
            ASSERT_TRUE(point);
            Driver.TapAt(*point);
            break;
        }
        case StartInput::OrderPlace: {
            const auto places = App().Scenes().FindObjectsOfType<G::ClientOrderPlace>();
            ASSERT_FALSE(places.empty());
            for (const auto& place : places) {
                if (const auto point = ScreenPointOf(*place->GetGameObject())) Driver.TapAt(*point);
            }
            break;
        }
        case StartInput::BackKey:
            Driver.PressBack();
            break;
        }
    }
};

TEST_P(TapsWhileStartingTest, TheInputChangesNothingOfThePlayAndTheLevelStartsNormally) {
    const auto& c = GetParam();
    LoadLevelScene();
    ASSERT_TRUE(Logged("Level_WillStart"));
    ASSERT_FALSE(Logged("Level_DidStart"));
    if (c.Moment == StartMoment::UnderTheObjectivesWindow) ASSERT_TRUE(RunUntil([this] { return Logged("shown ObjectivesWindow"); }, 120));
    else ASSERT_FALSE(Logged("shown ObjectivesWindow")) << "the window is still loading";
    EXPECT_FALSE(Starter()->canvasManager->levelCanvas->Interactable()) << "the start blocks the interface";

    Give(c.Input);
    if (HasFatalFailure()) return;
    Frames(2);
    EXPECT_FALSE(Logged("courier tasks")) << "no trip before the level has started";
    EXPECT_FALSE(Logged("Level_DidStart"));
    EXPECT_EQ(PauseWindowUp(), c.OpensPause);

    if (c.OpensPause) {
        // Under the pause window the start goes on; its countdown stands until play resumes.
        ASSERT_TRUE(RunUntil([this] { return Logged("Level_DidStart"); }, 60 * 10));
        const auto before = Starter()->CurLevelTimer();
        Frames(60);
        EXPECT_EQ(Starter()->CurLevelTimer(), before) << "paused";
        ASSERT_TRUE(RunUntil([] { return Quarvel::Core::PauseController::Instance()->IsPaused() && PauseWindowUp(); }, 60));
        Driver.PressBack(); // the pause window's own back key continues
        ASSERT_TRUE(RunUntil([] { return !PauseWindowUp(); }, 120));
    }
    ASSERT_TRUE(RunUntil([this] { return Logged("Level_DidStart"); }, 60 * 10));
    EXPECT_EQ(Count(Log, "Level_DidStart"), 1);
    EXPECT_FALSE(Logged("courier tasks"));
    EXPECT_TRUE(Starter()->IsPlaying);
    EXPECT_TRUE(Starter()->canvasManager->levelCanvas->Interactable()) << "unblocked once started";
    const auto started = Starter()->CurLevelTimer();
    Frames(60);
    EXPECT_LT(Starter()->CurLevelTimer().Span, started.Span) << "the countdown runs";

    // The same tap on a station now sends the courier: the taps above did reach the map.
    auto station = AFoodStation();
    ASSERT_TRUE(station);
    ASSERT_TRUE(Driver.TapAt(*ScreenPointOf(*station->GetGameObject()))) << Driver.LastError();
    Frames(1);
    EXPECT_TRUE(Logged("courier tasks"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TapsWhileStartingTest,
    ::testing::Values(StartCase{"PauseButtonBeforeTheWindow", StartMoment::BeforeTheObjectivesWindow, StartInput::PauseButton, false},
                      StartCase{"StationBeforeTheWindow", StartMoment::BeforeTheObjectivesWindow, StartInput::FoodStation, false},
                      StartCase{"OrderPlacesBeforeTheWindow", StartMoment::BeforeTheObjectivesWindow, StartInput::OrderPlace, false},
                      StartCase{"BackKeyWhileTheWindowLoads", StartMoment::BeforeTheObjectivesWindow, StartInput::BackKey, false},
                      StartCase{"PauseButtonUnderTheWindow", StartMoment::UnderTheObjectivesWindow, StartInput::PauseButton, false},
                      StartCase{"StationUnderTheWindow", StartMoment::UnderTheObjectivesWindow, StartInput::FoodStation, false},
                      StartCase{"OrderPlacesUnderTheWindow", StartMoment::UnderTheObjectivesWindow, StartInput::OrderPlace, false},
                      StartCase{"BackKeyUnderTheWindow", StartMoment::UnderTheObjectivesWindow, StartInput::BackKey, true}),
    [](const auto& param) { return std::string(param.param.Name); });

} // namespace
} // namespace QuarvelTest::Flow

namespace QuarvelTest::Flow {
namespace {

// ----- the back key during the win -------------------------------------------------------------
// During the wait before the win window no level is played and no window is up: the key does
// nothing. On the window it skips the counting first, then continues. Pressed at any of these
// moments, the win pays once, finishes the level once and reaches the lobby.

struct BackCase {
    const char* Name;
    bool DuringTheWait;     // every frame until the window is up
    bool WhileCounting;     // once to skip, once to continue
    bool EveryFrameToLobby; // every frame from the win to the reload
};
void PrintTo(const BackCase& c, std::ostream* os) { *os << c.Name; }

class BackKeyInTheWinTest : public BadInputWorld, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackKeyInTheWinTest, NoHangThePayoutOnceAndTheLobby) {
    const auto& c = GetParam();
    PlayTheFirstLevel();
    if (HasFatalFailure()) return;
    const auto coinsBefore = Balance().GetBalance().SoftCurrency;
    const auto coins = MeetTheGoals();
    ASSERT_GT(coins, 0);
    auto* scene = Starter().get();
    auto reloaded = [scene] { return Starter().get() != scene; };
    ASSERT_TRUE(RunUntil([this] { return Logged("Level_WillEnd win"); }, 30));

    auto pressUntil = [&](const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames && !done(); ++i) Driver.PressBack();
        return done();
    };
    if (c.EveryFrameToLobby) {
        ASSERT_TRUE(pressUntil(reloaded, 60 * 20)) << "the win sequence hangs";
    } else {
        if (c.DuringTheWait) {
            // Up to the window's arrival on the stack; from then on the key is the window's.
            ASSERT_TRUE(pressUntil([] { return WindowManager::Instance().ContainWindow(WindowType::WinWindow); }, 60 * 10));
        }
        ASSERT_TRUE(RunUntil([] { return ShownWinWindow() != nullptr; }, 60 * 10));
        EXPECT_FALSE(Logged("shown PauseWindow")) << "no level is played during the win";
        auto window = ShownWinWindow();
        ASSERT_TRUE(window);
        if (c.WhileCounting) {
            ASSERT_FALSE(window->Skipped());
            Driver.PressBack();
            EXPECT_TRUE(window->Skipped()) << "the first press skips the counting";
            EXPECT_TRUE(window->CoinsReleased());
            Frames(10);
            EXPECT_TRUE(ShownWinWindow()) << "and does not close the window";
            Driver.PressBack();
        } else {
            ASSERT_TRUE(RunUntil([&] { return window->CoinsReleased(); }, 60 * 10));
            ASSERT_TRUE(Driver.Tap("UICanvas/WinWindow/Content/ContinueButton")) << Driver.LastError();
        }
        ASSERT_TRUE(RunUntil(reloaded, 60 * 10)) << "the win sequence hangs";
    }
    Frames(2);
    EXPECT_EQ(Balance().GetBalance().SoftCurrency, coinsBefore + coins) << "paid once";
    EXPECT_EQ(Progress().GetCurrentLevelIndex(), 1) << "finished once";
    EXPECT_EQ(Lives().Lives(), Lives().MaxLives());
    EXPECT_EQ(Count(Log, "shown WinWindow"), 1);
    EXPECT_EQ(Count(Log, "Level_End win 0"), 1);
    EXPECT_FALSE(Logged("shown PauseWindow"));
    const auto end = std::find(Log.begin(), Log.end(), "Level_End win 0");
    EXPECT_NE(std::find(end, Log.end(), "Lobby_WillStart"), Log.end()) << "the lobby is reached";
    ASSERT_TRUE(Starter());
    EXPECT_FALSE(Starter()->IsPlaying);
}

INSTANTIATE_TEST_SUITE_P(Cases, BackKeyInTheWinTest,
                         ::testing::Values(BackCase{"DuringTheWaitBeforeTheWindow", true, false, false},
                                           BackCase{"WhileTheWindowCounts", false, true, false},
                                           BackCase{"DuringTheWaitAndWhileCounting", true, true, false},
                                           BackCase{"EveryFrameFromTheWinToTheLobby", false, false, true}),
                         [](const auto& param) { return std::string(param.param.Name); });

// ----- a lost focus mid-level ------------------------------------------------------------------
// The focus goes to the game state only: no pause window, the level goes on. What is on disk at
// that moment is a sound game: mid-level every change is written already; in the win's wait the
// whole win is. Either way the level then ends with its win window for this level and pays once.

enum class FocusMoment { MidLevel, TheWaitBeforeTheWinWindow };

struct FocusCase {
    const char* Name;
    FocusMoment Moment;
    bool AgainUnderTheWinWindow;
};
void PrintTo(const FocusCase& c, std::ostream* os) { *os << c.Name; }

class FocusLostTest : public BadInputWorld, public ::testing::WithParamInterface<FocusCase> {
protected:
    // A kill at this moment: the save as it is on disk now.
    void KeepTheSave() { std::filesystem::copy_file(Data.Path() / "save.xml", Killed.Path() / "save.xml"); }
    TempDir Killed;
};

TEST_P(FocusLostTest, NoPauseWindowTheLevelGoesOnAndTheSaveHoldsASoundGame) {
    const auto& c = GetParam();
    PlayTheFirstLevel();
    if (HasFatalFailure()) return;
    const auto coinsBefore = Balance().GetBalance().SoftCurrency;
    std::int32_t coins = 0;
    if (c.Moment == FocusMoment::TheWaitBeforeTheWinWindow) {
        coins = MeetTheGoals();
        ASSERT_TRUE(RunUntil([this] { return Logged("Level_WillEnd win"); }, 30));
        Frames(30);
        ASSERT_FALSE(Logged("shown WinWindow"));
    } else {
        Score().SetScore(12);
        Frames(60);
    }
    const bool playing = Starter()->IsPlaying;
    App().SetFocus(false);
    Frames(1);
    KeepTheSave();
    Frames(30);
    App().SetFocus(true);
    Frames(1);
    EXPECT_FALSE(PauseWindowUp());
    EXPECT_EQ(Starter()->IsPlaying, playing);
    EXPECT_EQ(Score().GetCurScore(), c.Moment == FocusMoment::MidLevel ? 12 : 30) << "the level's counters stay";

    if (c.Moment == FocusMoment::MidLevel) coins = MeetTheGoals();
    ASSERT_TRUE(RunUntil([] { return ShownWinWindow() != nullptr; }, 60 * 10));
    EXPECT_EQ(Driver.LabelText("UICanvas/WinWindow/Content/Title"), "Level 1 complete!") << "the window is the won level's";
    if (c.AgainUnderTheWinWindow) {
        App().SetFocus(false);
        Frames(1);
        App().SetFocus(true);
        Frames(1);
    }
    Driver.PressBack();
    Driver.PressBack();
    ASSERT_TRUE(RunUntilReload(60 * 10));
    Frames(2);
    EXPECT_EQ(Balance().GetBalance().SoftCurrency, coinsBefore + coins) << "paid once";
    EXPECT_EQ(Progress().GetCurrentLevelIndex(), 1);
    EXPECT_EQ(Count(Log, "Level_End win 0"), 1);
    EXPECT_FALSE(Logged("shown PauseWindow"));

    RestartOver(Killed.Path()); // the next start after the kill
    ASSERT_NE(S::ProgressController::Instance(), nullptr);
    const bool won = c.Moment == FocusMoment::TheWaitBeforeTheWinWindow;
    EXPECT_EQ(Progress().GetCurrentLevelIndex(), won ? 1 : 0);
    EXPECT_EQ(Balance().GetBalance().SoftCurrency, coinsBefore + (won ? coins : 0));
    EXPECT_EQ(Lives().Lives(), Lives().MaxLives());
}

INSTANTIATE_TEST_SUITE_P(Cases, FocusLostTest,
                         ::testing::Values(FocusCase{"MidLevel", FocusMoment::MidLevel, false},
                                           FocusCase{"MidLevelAndUnderTheWinWindow", FocusMoment::MidLevel, true},
                                           FocusCase{"TheWaitBeforeTheWinWindow", FocusMoment::TheWaitBeforeTheWinWindow, false},
                                           FocusCase{"TheWaitAndUnderTheWinWindow", FocusMoment::TheWaitBeforeTheWinWindow, true}),
                         [](const auto& param) { return std::string(param.param.Name); });

} // namespace
} // namespace QuarvelTest::Flow

namespace QuarvelTest::Flow {
namespace {

// ----- the pause button in the win's wait ------------------------------------------------------
// The level's interface is up during the wait before the win window, and its pause button opens
// the pause window there; a quit through it reloads the scene mid-sequence. The win already
// credited is kept whole: its level is finished and written with its coins.

class PauseQuitTest : public BadInputWorld {};

TEST_F(PauseQuitTest, QuittingThroughThePauseWindowKeepsTheWholeWin) {
    PlayTheFirstLevel();
    if (HasFatalFailure()) return;
    const auto coinsBefore = Balance().GetBalance().SoftCurrency;
    const auto coins = MeetTheGoals();
    ASSERT_TRUE(RunUntil([this] { return Logged("Level_WillEnd win"); }, 30));
    Frames(10);
    ASSERT_TRUE(Driver.Tap("LevelCanvas/StageUI/Right/PauseButton")) << Driver.LastError();
    ASSERT_TRUE(RunUntil([] { return PauseWindowShown(); }, 60)) << "the game is not paused: the button opens the window";
    Frames(60 * 4);
    EXPECT_FALSE(Logged("shown WinWindow")) << "the wait stands while paused";
    ASSERT_TRUE(Driver.Tap("UICanvas/PauseWindow/Panel/QuitButton")) << Driver.LastError();
    ASSERT_TRUE(RunUntilReload(60 * 20));
    Frames(2);
    EXPECT_EQ(Balance().GetBalance().SoftCurrency, coinsBefore + coins);
    EXPECT_EQ(Progress().GetCurrentLevelIndex(), 1) << "the credited win finishes its level";
    RestartOver(Data.Path());
    EXPECT_EQ(Balance().GetBalance().SoftCurrency, coinsBefore + coins) << "written";
    EXPECT_EQ(Progress().GetCurrentLevelIndex(), 1) << "written";
}

} // namespace
} // namespace QuarvelTest::Flow

namespace QuarvelTest::Flow {
namespace {

// ----- the back key through a loss -------------------------------------------------------------
// Pressed every frame from the loss on: the failed window closes, then the retry window, whose
// hide reloads the scene; the loss pays its half once.

TEST_F(BackKeyInTheWinTest, ThroughALossTheKeyClosesEachWindowAndTheLossPaysHalfOnce) {
    PlayTheFirstLevel();
    if (HasFatalFailure()) return;
    const auto coinsBefore = Balance().GetBalance().SoftCurrency;
    Starter()->CurLevelInfo.Goals = Quarvel::Core::Defs::GoalInfo{};
    Starter()->CurLevelInfo.Goals.Score = 100;
    Score().SetScore(9);
    Orders().RemainingOrdersCount = 0;
    const auto paid = G::LevelStarter::CalcFailScore(Starter()->CurLevelInfo);
    ASSERT_EQ(paid, 5);
    ASSERT_TRUE(RunUntil([this] { return Logged("Level_WillEnd fail"); }, 30));
    auto* scene = Starter().get();
    for (int i = 0; i < 60 * 20 && Starter().get() == scene; ++i) Driver.PressBack();
    ASSERT_NE(Starter().get(), scene) << "the loss hangs";
    Frames(2);
    EXPECT_EQ(Balance().GetBalance().SoftCurrency, coinsBefore + paid);
    EXPECT_EQ(Count(Log, "shown LevelFailedWindow"), 1);
    EXPECT_EQ(Count(Log, "shown RetryLevelWindow"), 1);
    EXPECT_EQ(Count(Log, "Level_End fail 0"), 1);
    EXPECT_FALSE(Logged("shown PauseWindow"));
    EXPECT_EQ(Progress().GetCurrentLevelIndex(), 0);
}

} // namespace
} // namespace QuarvelTest::Flow

namespace QuarvelTest::Flow {
namespace {

// The pause window that the back key opened during the start quits the level half-started: the
// reloaded scene has no window left of the old one and starts its level again.
TEST_F(PauseQuitTest, AQuitFromThePauseWindowOfTheStartReloadsIntoALevelThatStarts) {
    LoadLevelScene();
    ASSERT_TRUE(RunUntil([this] { return Logged("shown ObjectivesWindow"); }, 120));
    Driver.PressBack();
    ASSERT_TRUE(RunUntil([] { return PauseWindowShown(); }, 60));
    ASSERT_TRUE(Driver.Tap("UICanvas/PauseWindow/Panel/QuitButton")) << Driver.LastError();
    Log.clear();
    ASSERT_TRUE(RunUntil([this] { return Logged("Level_WillStart"); }, 60 * 10)) << "the quit reloads the scene";
    ASSERT_TRUE(RunUntil([this] { return Logged("Level_DidStart"); }, 60 * 10)) << "the new start waits on a window of the old scene";
    EXPECT_EQ(Count(Log, "shown ObjectivesWindow"), 1);
    EXPECT_FALSE(PauseWindowUp());
    EXPECT_TRUE(Starter()->IsPlaying);
    EXPECT_TRUE(Starter()->canvasManager->levelCanvas->Interactable());
}

} // namespace
} // namespace QuarvelTest::Flow
