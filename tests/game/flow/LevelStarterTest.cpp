/*
 * Plays whole levels through the real starter and checks what it did from an ordered log of events
 * and windows. A test loads a scene, overwrites the loaded level's goals and the score and order
 * counters, ticks the clock, and compares the log, lives, coins and progress. The counters have to
 * be set after the load and before the tick, since the end check reads them during the tick. A
 * finished level leads to a scene reload, so tests that go past it run frames until the reload and
 * then ask for the starter again.
 */
#include "FlowWorld.h"

#include "core/utils/EnumTraits.h"
#include "engine/ui/CanvasGroup.h"
#include "events/WindowEvents.h"
#include "game/flow/CanvasManager.h"
#include "game/level/LevelServices.h"
#include "ui/WindowController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace QuarvelTest::Flow {
namespace {

using ObjectiveType = Quarvel::Core::Defs::ObjectiveType;

bool Has(const Trace& trace, const std::string& entry) { return std::find(trace.begin(), trace.end(), entry) != trace.end(); }
// Matches only at position 0, so "Level_WillEnd" counts both "Level_WillEnd win" and
// "Level_WillEnd fail".
long CountOf(const Trace& trace, const std::string& prefix) {
    return std::count_if(trace.begin(), trace.end(), [&](const std::string& e) { return e.rfind(prefix, 0) == 0; });
}

class LevelStarterTest : public FlowWorld {};

TEST_F(LevelStarterTest, WhileTheMainMenuIsLockedTheSceneGoesStraightIntoTheFirstLevelWithoutTakingALife) {
    LoadLevelScene();
    ASSERT_TRUE(Starter());
    EXPECT_TRUE(Starter()->IsPlaying);
    // The whole log is compared, so a single lobby entry before or after these three would fail
    // the test.
    EXPECT_EQ(Log, (Trace{"Level_WillStart", "window ObjectivesWindow", "Level_DidStart"}));
    EXPECT_EQ(Lives().Lives(), Lives().MaxLives());
    EXPECT_EQ(Starter()->Controllers().size(), 9u) << "the drone is the ninth";
    EXPECT_GT(Starter()->CurLevelTimer().Span, 0) << "the countdown runs";
    // The countdown starts at the level's full lose timer and has not yet been moved off it here.
    EXPECT_EQ(Starter()->CurLevelTimer(), Starter()->CurLevelInfo.LoseTimer);
}

// Two reloads in a row cover a teardown of controllers that were themselves built after a reload.
TEST_F(LevelStarterTest, AReloadResetsTheLevelControllersSoTheNextSceneBuildsThemAgain) {
    LoadLevelScene();
    auto* first = G::OrdersController::Instance();
    ASSERT_NE(first, nullptr);
    ReloadScene();
    ReloadScene();
    ASSERT_TRUE(Starter());
    EXPECT_NE(G::OrdersController::Instance(), nullptr);
    EXPECT_TRUE(Starter()->IsPlaying);
}

// The end check, on a level whose goals and counters the case sets.
struct EndCase {
    const char* Name;
    Quarvel::Core::Defs::GoalInfo Goals;
    std::int32_t Score, Likes, Emojis, Served, Remaining, Failed, Canceled;
    const char* Expected; // "win", a fail reason, or "" for a level that goes on
};

// Both rule flags default to off, so a call with four numbers describes a level that can't fail
// while orders remain and time is left.
Quarvel::Core::Defs::GoalInfo Goals(std::int32_t score, std::int32_t likes, std::int32_t emojis, std::int32_t clients, bool dontLoseCalls = false,
                                    bool noTrash = false) {
    Quarvel::Core::Defs::GoalInfo goals;
    goals.Score = score;
    goals.LikesCount = likes;
    goals.EmojiCount = emojis;
    goals.ClientsCount = clients;
    goals.DontLoseCalls = dontLoseCalls;
    goals.NoTrash = noTrash;
    return goals;
}

// Takes the parameter through WithParamInterface because FlowWorld already is the gtest fixture;
// TestWithParam would bring in a second Test base.
class LevelEndTest : public FlowWorld, public ::testing::WithParamInterface<EndCase> {};

TEST_P(LevelEndTest, TheFirstFailingComparisonOrImmediateFailDecides) {
    const auto& c = GetParam();
    LoadLevelScene();
    // Drops the entries of the level's start, so the exact comparisons below see only what the end
    // check causes.
    Log.clear();
    Starter()->CurLevelInfo.Goals = c.Goals;
    Score().SetScore(c.Score);
    auto& orders = Orders();
    orders.LikesCount = c.Likes;
    orders.PositiveEmojiCount = c.Emojis;
    orders.ServedClients = c.Served;
    // With orders remaining the goals are not judged yet; only a broken immediate rule ends the
    // level then.
    orders.RemainingOrdersCount = c.Remaining;
    orders.FailedOrders = c.Failed;
    orders.CanceledFoods = c.Canceled;
    Tick(0.2);
    Tick(0.2); // a level already ended does not end twice
    const std::string expected = c.Expected;
    if (expected.empty()) {
        EXPECT_TRUE(Starter()->IsPlaying);
        EXPECT_EQ(CountOf(Log, "Level_WillEnd"), 0);
    } else if (expected == "win") {
        // The win window is not in the log yet: it opens later than these two ticks, while a loss
        // opens its windows at once.
        EXPECT_EQ(Log, (Trace{"Level_WillEnd win"}));
    } else {
        // The number after the result is the index of the level that ended, 0 for the first one.
        EXPECT_EQ(Log, (Trace{"Level_WillEnd fail", "window LevelFailedWindow " + expected, "window RetryLevelWindow", "Level_End fail 0"}));
    }
}

// The numbers after the goals are score, likes, emojis, served, remaining, failed and canceled.
// Each short case also leaves a later goal unmet where order matters: LikesShort has 1 of 2 likes
// and 0 of 2 emojis and must report LIKES, EmojisShort has 1 of 2 emojis and 0 of 3 clients and
// must report EMOJI. OrdersLeftGoOn has 0 of 10 points but two orders left, so nothing ends. The
// lambda's argument is gtest's param info, hence param.param; the names must be unique and valid
// in a test name.
INSTANTIATE_TEST_SUITE_P(Cases, LevelEndTest,
                         ::testing::Values(EndCase{"AllMetWins", Goals(10, 1, 1, 1), 10, 1, 1, 1, 0, 0, 0, "win"},
                                           EndCase{"ZeroGoalsAreAlwaysMet", Goals(0, 0, 0, 0), 0, 0, 0, 0, 0, 0, 0, "win"},
                                           EndCase{"ScoreBeforeLikesAndEmojis", Goals(10, 2, 2, 0), 9, 0, 0, 0, 0, 0, 0, "SCORE"},
                                           EndCase{"LikesShort", Goals(10, 2, 2, 0), 10, 1, 0, 0, 0, 0, 0, "LIKES"},
                                           EndCase{"EmojisShort", Goals(10, 2, 2, 3), 10, 2, 1, 0, 0, 0, 0, "EMOJI"},
                                           EndCase{"ClientsShort", Goals(10, 0, 0, 3), 10, 0, 0, 2, 0, 0, 0, "CLIENTS"},
                                           EndCase{"OrdersLeftGoOn", Goals(10, 0, 0, 0), 0, 0, 0, 0, 2, 0, 0, ""},
                                           EndCase{"ALostCallFailsAtOnce", Goals(0, 0, 0, 0, true), 0, 0, 0, 0, 3, 1, 0, "DONT_LOSE_CALLS"},
                                           EndCase{"ImmediateFailBeatsTheEndOnTheSameTick", Goals(0, 0, 0, 0, true), 5, 0, 0, 0, 0, 1, 0,
                                                   "DONT_LOSE_CALLS"},
                                           EndCase{"TrashFailsAtOnce", Goals(0, 0, 0, 0, false, true), 0, 0, 0, 0, 3, 0, 1, "NO_TRASH"},
                                           EndCase{"TrashWithoutTheRuleIsFine", Goals(0, 0, 0, 0), 0, 0, 0, 0, 3, 0, 1, ""}),
                         [](const auto& param) { return std::string(param.param.Name); });

// Within a tick the end check comes before the countdown is lowered. The first tick takes the
// timer to zero after the check has passed, and the 0.1 s tick is the first to see it.
TEST_F(LevelStarterTest, TheCheckSeesThePreviousTicksCountdownSoZeroEndsTheLevelOnTheNextTick) {
    LoadLevelScene();
    Log.clear();
    Starter()->CurLevelInfo.Goals = Goals(1, 0, 0, 0);
    // Orders stay open, so only the countdown can end this level; the unmet goal of 1 point turns
    // that end into a loss.
    Orders().RemainingOrdersCount = 3;
    Tick(Starter()->CurLevelInfo.LoseTimer.Sec());
    EXPECT_LE(Starter()->CurLevelTimer().Span, 0);
    EXPECT_TRUE(Starter()->IsPlaying);
    Tick(0.1);
    EXPECT_FALSE(Starter()->IsPlaying);
    EXPECT_TRUE(Has(Log, "window LevelFailedWindow SCORE"));
}

// Reports a running tutorial for as long as it is installed, which holds the countdown.
class StillTutorial final : public G::ITutorialState {
public:
    bool IsTutorialActive() const override { return true; }
};

TEST_F(LevelStarterTest, DuringATutorialTheCountdownStandsButTheCheckStillEndsTheLevel) {
    LoadLevelScene();
    Log.clear();
    // The services are reached through a static accessor, so the previous tutorial state is kept
    // and put back at the end.
    auto saved = G::LevelServices::Current().Tutorials;
    G::LevelServices::Current().Tutorials = std::make_shared<StillTutorial>();
    const auto before = Starter()->CurLevelTimer();
    // Two open orders keep the level going through the five seconds, so the timer can be compared
    // on a level that still plays.
    Orders().RemainingOrdersCount = 2;
    Tick(5.0);
    EXPECT_EQ(Starter()->CurLevelTimer(), before);
    // All goals are zero and no orders are left, so the next check finds a win even though the
    // tutorial is still active.
    Starter()->CurLevelInfo.Goals = Goals(0, 0, 0, 0);
    Orders().RemainingOrdersCount = 0;
    Tick(0.2);
    EXPECT_TRUE(Has(Log, "Level_WillEnd win"));
    G::LevelServices::Current().Tutorials = saved;
}

// The win: coins of the total score, lives, progress and the reload into the lobby, one write.
TEST_F(LevelStarterTest, AWinPaysOnceGivesTheLifeBackTwiceAdvancesAndReloadsIntoTheLobby) {
    // The index counts from zero, so 1 is the second level, where the scene opens in the lobby.
    StartAtLevel(1);
    ASSERT_FALSE(Starter()->IsPlaying) << "the main menu is open from the second level";
    EXPECT_TRUE(Has(Log, "Lobby_DidStart"));
    // Two lives are dropped to leave room below the maximum for the reward. With a maximum of M
    // the count goes M-2 before the start, M-3 while playing and M-1 after the win.
    Lives().DropLive();
    Lives().DropLive();
    const auto livesBefore = Lives().Lives();
    const auto coinsBefore = Balance().GetBalance().SoftCurrency;
    Log.clear();
    Starter()->StartLevel();
    EXPECT_EQ(Lives().Lives(), livesBefore - 1);
    Starter()->CurLevelInfo.Goals = Goals(20, 0, 0, 0);
    Score().SetScore(25);
    Orders().RemainingOrdersCount = 0;
    // Computed before the tick, while the level info and the score still belong to this level; the
    // reload replaces the scene they came from.
    const std::int32_t coins = G::LevelStarter::CalcTotalScore(Starter()->CurLevelInfo);
    Tick(0.2);
    // A win needs far more room than the 10 given to a loss, because its window opens only after a
    // delay.
    ASSERT_TRUE(RunUntilReload(400));
    Frames(2);
    EXPECT_EQ(Balance().GetBalance().SoftCurrency, coinsBefore + coins);
    EXPECT_EQ(Lives().Lives(), livesBefore + 1) << "two lives back against the one taken";
    EXPECT_EQ(Progress().GetCurrentLevelIndex(), 2);
    EXPECT_TRUE(Has(Log, fmt::format("window WinWindow {}", coins)));
    // The event carries the index of the level just won, 1, although the progress already stands
    // at 2.
    EXPECT_TRUE(Has(Log, "Level_End win 1"));
    EXPECT_TRUE(Has(Log, "Lobby_DidStart"));
    // A missing entry would give Log.end(), so the order below means something only together with
    // the two Has checks above.
    const auto winAt = std::find(Log.begin(), Log.end(), fmt::format("window WinWindow {}", coins));
    const auto endAt = std::find(Log.begin(), Log.end(), "Level_End win 1");
    EXPECT_LT(winAt, endAt) << "progress moves on after the win window";
}

// The payout is (earned + 1) / 2 in whole numbers: 3 gives 2, 8 gives 4 and 0 stays 0. The goal of
// 100 is out of reach for each score, so every round is a loss.
TEST_F(LevelStarterTest, ALossPaysHalfTheScoreObjectiveRoundedUpAndGivesNoLifeBack) {
    for (const auto& [score, paid] : {std::pair{3, 2}, std::pair{0, 0}, std::pair{8, 4}}) {
        SCOPED_TRACE(score);
        LoadLevelScene();
        Log.clear();
        // Read anew in each round, since the coins paid in one round are still there in the next.
        const auto coinsBefore = Balance().GetBalance().SoftCurrency;
        const auto livesBefore = Lives().Lives();
        Starter()->CurLevelInfo.Goals = Goals(100, 0, 0, 0);
        Score().SetScore(score);
        Orders().RemainingOrdersCount = 0;
        EXPECT_EQ(G::LevelStarter::CalcFailScore(Starter()->CurLevelInfo), paid);
        Tick(0.2);
        // The coins are already there after the one tick, before the reload.
        EXPECT_EQ(Balance().GetBalance().SoftCurrency, coinsBefore + paid);
        EXPECT_EQ(Lives().Lives(), livesBefore);
        EXPECT_TRUE(Has(Log, "window LevelFailedWindow SCORE"));
        // Finishes this round's reload, so it can't run into the scene loaded by the next round.
        ASSERT_TRUE(RunUntilReload(10));
        Frames(2);
    }
}

TEST_F(LevelStarterTest, RetryReloadsIntoTheLevelAgainWithoutTheLobby) {
    StartAtLevel(1);
    // Makes the scripted retry window answer with a retry.
    Windows->RetryInRetryWindow = true;
    Log.clear();
    Starter()->StartLevel();
    Starter()->CurLevelInfo.Goals = Goals(100, 0, 0, 0);
    Orders().RemainingOrdersCount = 0;
    Tick(0.2);
    ASSERT_TRUE(RunUntilReload(10));
    Frames(2);
    EXPECT_TRUE(Starter()->IsPlaying);
    // One start is the call above, the other comes from the reloaded scene, without a second call
    // to StartLevel.
    EXPECT_EQ(CountOf(Log, "Level_WillStart"), 2);
    const auto lastEnd = std::find(Log.begin(), Log.end(), "Level_End fail 1");
    // Needed before the count: starting from Log.end() it would find zero lobby entries and pass
    // without having checked anything.
    ASSERT_NE(lastEnd, Log.end());
    EXPECT_EQ(std::count(lastEnd, Log.end(), "Lobby_WillStart"), 0);
}

TEST_F(LevelStarterTest, WithoutALifeTheOneLifeOfferComesAndWithoutBuyingNoLevelStarts) {
    StartAtLevel(1);
    while (Lives().Lives() > 0) Lives().DropLive();
    Log.clear();
    Starter()->StartLevel();
    Frames(2);
    // The refused offer is the only entry, so no level start was announced before the life check.
    EXPECT_EQ(Log, (Trace{"window OneLifeOffer"}));
    EXPECT_FALSE(Starter()->IsPlaying);
    EXPECT_TRUE(Starter()->canvasManager->lobbyCanvas->Interactable()) << "the interface is unblocked";

    Windows->BuyLifeInOffer = true;
    Log.clear();
    Starter()->StartLevel();
    EXPECT_TRUE(Starter()->IsPlaying);
    // The purchase adds one and the start takes one: 0 + 1 - 1 = 0.
    EXPECT_EQ(Lives().Lives(), 0) << "the bought life is the one the level takes";
}

// The life is taken only once play is chosen. The same call first leaves the lives alone with the
// window closed, then lowers them by one with play chosen.
TEST_F(LevelStarterTest, TheStartWindowClosedWithoutPlayStartsNothingAndTakesNoLife) {
    StartAtLevel(2);
    ASSERT_FALSE(Starter()->IsPlaying);
    Windows->PlayInStartWindow = false;
    const auto lives = Lives().Lives();
    Log.clear();
    Starter()->StartLevel();
    Frames(2);
    EXPECT_EQ(Log, (Trace{"window StartLevelWindow"}));
    EXPECT_EQ(Lives().Lives(), lives);
    Windows->PlayInStartWindow = true;
    Starter()->StartLevel();
    EXPECT_TRUE(Starter()->IsPlaying);
    EXPECT_EQ(Lives().Lives(), lives - 1);
}

// Blocking and hiding are separate states: a block turns off Interactable on the canvas group,
// while switching between lobby and level changes which canvas object is active.
TEST_F(LevelStarterTest, TheLobbyBlocksItsInterfaceUntilItsStepsAreDone) {
    StartAtLevel(1);
    Windows->HoldOpen.clear();
    auto canvases = Starter()->canvasManager;
    EXPECT_EQ(canvases->Current(), G::CanvasManager::UIType::LOBBY);
    EXPECT_TRUE(canvases->lobbyCanvas->Interactable());
    EXPECT_FALSE(canvases->levelCanvas->GetGameObject()->ActiveSelf());
    EXPECT_LT(std::find(Log.begin(), Log.end(), "Lobby_WillStart"), std::find(Log.begin(), Log.end(), "Lobby_DidStart"));
    Starter()->StartLevel();
    EXPECT_EQ(canvases->Current(), G::CanvasManager::UIType::LEVEL);
    EXPECT_TRUE(canvases->levelCanvas->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(canvases->lobbyCanvas->GetGameObject()->ActiveSelf());
}

} // namespace
} // namespace QuarvelTest::Flow

namespace QuarvelTest::Flow {
namespace {

// The lobby's steps of features registered through the seams, recorded with whether the
// interface was blocked when each ran.
class RecordedLobbySteps final : public G::ITutorialsHolder, public G::IAdsLobbyStep, public G::IOffersLobbySteps {
public:
    // Keeps a reference to the test's log, not a copy, so its entries interleave with the lobby
    // events; the log must outlive this object.
    explicit RecordedLobbySteps(Trace& trace) : _trace(trace) {}
    // The contract of the steps: true means that activity was filled in and has to be run to its
    // end, false means there is nothing to wait for.
    bool TryStartLobbyTutorial(Engine::Routine& activity) override { return Step("lobby tutorial", LobbyTutorial, activity); }
    bool TryStartAfterLevelTutorial(Engine::Routine& activity) override { return Step("after-level tutorial", false, activity); }
    bool TryShowTvWindow(Engine::Routine& activity) override { return Step("tv", true, activity); }
    bool TryGetCyclicOfferActivity(Engine::Routine& activity) override { return Step("cyclic offer", true, activity); }
    bool TryGetWinOfferActivity(Engine::Routine& activity) override { return Step("win offer", false, activity); }

    bool LobbyTutorial = true;

private:
    // Records the step when it is asked, even if it then declines, together with the state of the
    // lobby canvas at that moment.
    bool Step(const std::string& name, bool runs, Engine::Routine& activity) {
        const auto starter = G::LevelStarter::Instance();
        const bool blocked = starter && !starter->canvasManager->lobbyCanvas->Interactable();
        _trace.push_back(name + (blocked ? " (blocked)" : ""));
        if (!runs) return false;
        // The lambda captures nothing and takes its data as parameters. Parameters are copied into
        // the coroutine's frame, whereas captures would stay in the temporary lambda object, which
        // is gone before the coroutine resumes.
        activity = [](Trace* trace, std::string step) -> Engine::Routine {
            // Waiting a frame puts the "done" entry later than the call, so a lobby that did not
            // wait would log the next step first.
            co_await Engine::NextFrame{};
            trace->push_back(step + " done");
        }(&_trace, name);
        return true;
    }
    Trace& _trace;
};

TEST_F(LevelStarterTest, TheLobbyRunsEachRegisteredStepToItsEndInOrderAndTheTutorialBeforeTheBlock) {
    auto steps = std::make_shared<RecordedLobbySteps>(Log);
    // One object serves all three seams, registered before the start because the lobby asks for
    // its steps while starting.
    G::LevelFlowSeams::SetTutorials(steps);
    G::LevelFlowSeams::SetAds(steps);
    G::LevelFlowSeams::SetOffers(steps);
    StartAtLevel(1);
    Frames(10);
    // The tutorial has no "(blocked)" mark, as it runs before the interface is blocked. The win
    // offer is asked but declines, so it has no "done" entry, and the after-level tutorial is not
    // asked at all on this start.
    EXPECT_EQ(Log, (Trace{"Lobby_WillStart", "lobby tutorial", "lobby tutorial done", "tv (blocked)", "tv done", "cyclic offer (blocked)",
                          "cyclic offer done", "win offer (blocked)", "Lobby_DidStart"}));
    EXPECT_TRUE(Starter()->canvasManager->lobbyCanvas->Interactable());
}

} // namespace
} // namespace QuarvelTest::Flow

namespace QuarvelTest::Flow {
namespace {

TEST_F(LevelStarterTest, AHardLevelsWinPaysTheScoreObjectiveOnceMore) {
    LoadLevelScene();
    // A reference, so switching IsHard changes the starter's own level while its goals and score
    // stay the same for both sums.
    auto& level = Starter()->CurLevelInfo;
    level.Goals = Goals(20, 0, 0, 0);
    Score().SetScore(30);
    const auto earned = Score().GetEarnedScore(ObjectiveType::SCORE, level.Goals);
    ASSERT_GT(earned, 0);
    level.IsHard = false;
    const auto normal = G::LevelStarter::CalcTotalScore(level);
    level.IsHard = true;
    EXPECT_EQ(G::LevelStarter::CalcTotalScore(level), normal + earned);
    // Adding one before the whole-number division rounds up, so an earned 5 would pay 3.
    EXPECT_EQ(G::LevelStarter::CalcFailScore(level), (earned + 1) / 2) << "a loss is the same on a hard level";
}

} // namespace
} // namespace QuarvelTest::Flow

namespace QuarvelTest::Flow {
namespace {

// A quit with 77.3 s of a 90 s countdown left has used 12 whole seconds of it.
TEST_F(LevelStarterTest, QuittingSendsTheLevelsResultWithTheWholeSecondsUsed) {
    LoadLevelScene();
    Orders().RemainingOrdersCount = 3;
    Starter()->CurLevelInfo.Goals = Goals(50, 0, 0, 0);
    // Runs the countdown down to exactly 77.3 s, whatever length the loaded level has.
    Tick(Starter()->CurLevelTimer().Sec() - 77.3);
    // Replaced after the tick, so the countdown keeps its 77.3 s and only the length it is
    // measured against changes: 90 - 77.3 = 12.7, cut to 12.
    Starter()->CurLevelInfo.LoseTimer = Ostrel::State::Common::TimeDelta::FromSec(90.0f);
    Starter()->OnLevelQuit();
    Frames(2);
    std::ifstream file(Data.Path() / "analytics_engine.jsonl");
    std::stringstream text;
    text << file.rdbuf();
    const auto all = text.str();
    const auto quit = all.find("level_quit");
    ASSERT_NE(quit, std::string::npos) << all;
    // Cuts out the one line holding the event. On the first line rfind gives npos, and npos + 1
    // wraps to 0, so the cut still starts at the beginning of the text.
    const auto line = all.substr(all.rfind('\n', quit) + 1, all.find('\n', quit) - all.rfind('\n', quit));
    // Despite its key the value is the time used, not the 77.3 s left.
    EXPECT_NE(line.find("\"timeleft\":12"), std::string::npos) << line;
}

} // namespace
} // namespace QuarvelTest::Flow

namespace QuarvelTest::Flow {
namespace {

TEST_F(LevelStarterTest, ARetryWithoutALifeOffersOneAndWithoutBuyingItTheLobbyStarts) {
    StartAtLevel(1);
    while (Lives().Lives() > 1) Lives().DropLive();
    Windows->RetryInRetryWindow = true;
    Starter()->StartLevel();
    // The loop above leaves one life and the start takes it, so the retry finds none.
    ASSERT_EQ(Lives().Lives(), 0);
    Starter()->CurLevelInfo.Goals = Goals(100, 0, 0, 0);
    Orders().RemainingOrdersCount = 0;
    Log.clear();
    Tick(0.2);
    ASSERT_TRUE(RunUntilReload(10));
    Frames(2);
    const auto offer = std::find(Log.begin(), Log.end(), "window OneLifeOffer");
    ASSERT_NE(offer, Log.end()) << "the level start of the retry offers a life";
    // Searched from the offer onward, so only a lobby start that follows the refusal counts.
    EXPECT_NE(std::find(offer, Log.end(), "Lobby_WillStart"), Log.end()) << "without it the lobby starts";
    EXPECT_FALSE(Starter()->IsPlaying);
}

TEST_F(LevelStarterTest, TheWinAndRetryWindowsHideBothCanvases) {
    // The pause window is the counterexample: it must leave the level canvas showing. The scene is
    // loaded again for each type, so a canvas hidden in one round does not carry over.
    for (const auto type : {Quarvel::UI::WindowType::WinWindow, Quarvel::UI::WindowType::RetryLevelWindow, Quarvel::UI::WindowType::PauseWindow}) {
        SCOPED_TRACE(Quarvel::Core::Utils::EnumTraits<Quarvel::UI::WindowType>::ToString(type));
        LoadLevelScene();
        auto canvases = Starter()->canvasManager;
        ASSERT_EQ(canvases->Current(), G::CanvasManager::UIType::LEVEL);
        auto object = Engine::GameObject::Create("Window");
        auto window = object->AddComponent<Quarvel::UI::WindowController>();
        window->Type = type;
        // The event is fired by hand with a bare window component, so the canvases react to the
        // window's type alone. It carries a raw pointer, which the local window keeps valid during
        // the call.
        Ostrel::Events::EventManager::Fire(Quarvel::Events::Window_Show(window.get()));
        const bool hides = type != Quarvel::UI::WindowType::PauseWindow;
        EXPECT_EQ(canvases->Current(), hides ? G::CanvasManager::UIType::HIDDEN : G::CanvasManager::UIType::LEVEL);
        EXPECT_EQ(canvases->levelCanvas->GetGameObject()->ActiveSelf(), !hides);
        EXPECT_FALSE(canvases->lobbyCanvas->GetGameObject()->ActiveSelf());
    }
}

} // namespace
} // namespace QuarvelTest::Flow
