#include "engine/Random.h"
#include "engine/di/ProjectContext.h"
#include "game/autoplay/Autoplayer.h"
#include "game/flow/LevelStarter.h"
#include "game/orders/OrdersController.h"
#include "meta/BalanceController.h"
#include "meta/LivesController.h"
#include "meta/ProgressController.h"
#include "scenes/Scenes.h"
#include "services/RecordingAnalytics.h"
#include "services/analytics/AnalyticsServices.h"
#include "services/gdpr/GDPR.h"
#include "support/Shell.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"
#include "tutorials/TutorialsController.h"
#include "tutorials/TutorialsHolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

using Quarvel::Game::Autoplayer;
namespace S = Quarvel::Core::State;

// The whole game headless from its first scene, played by the autoplayer's taps.
class AutoplayTest : public QuarvelTest::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        App().DataPath = Data.Path();
        Engine::Random::Seed(Seed);
        com::brasmo::gdpr::GDPR::Instance().AcceptPolicy();
    }
    std::shared_ptr<Autoplayer> Start(int levels) {
        auto player = Autoplayer::Create(levels);
        Quarvel::Scenes::RegisterScenes();
        App().Scenes().LoadSceneNow(Quarvel::Scenes::StartupSceneIndex);
        return player;
    }
    static void PlayUntil(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames && !done(); ++i) Frames(1);
    }
    static bool Tapped(const Autoplayer& player, const std::string& prefix) {
        return std::any_of(player.Taps().begin(), player.Taps().end(), [&](const std::string& t) { return t.rfind(prefix, 0) == 0; });
    }

    static constexpr std::uint32_t Seed = 1;
    QuarvelTest::TempDir Data;
};

TEST_F(AutoplayTest, TheFirstThreeLevelsAreWonThroughTapsAndTheSaveHoldsTheProgress) {
    auto player = Start(3);
    PlayUntil([&] { return player->Finished(); }, 3 * 60 * 60 * 5);
    ASSERT_TRUE(player->Finished()) << player->Results().size() << " levels ended";
    const auto& results = player->Results();
    for (std::size_t i = 0; i < results.size(); ++i) {
        SCOPED_TRACE(results[i].ToString());
        EXPECT_EQ(results[i].Level, static_cast<int>(i) + 1);
        EXPECT_TRUE(results[i].Won);
        EXPECT_EQ(results[i].Lives, 5) << "two lives back against the one taken";
    }
    // The first level's coins: the start balance and its score once (its only goal is the score).
    EXPECT_EQ(results[0].Coins, 500 + results[0].Score);
    for (const char* step : {"window StartMenuWindow: PlayButton", "answer: ", "collect: ", "bring: ", "review: ", "window WinWindow", "lobby: play",
                             "window StartLevelWindow: PlayButton"}) {
        EXPECT_TRUE(Tapped(*player, step)) << step;
    }
    PlayUntil([] { return Quarvel::Game::LevelStarter::Instance() && !Quarvel::Game::LevelStarter::Instance()->IsPlaying; }, 600);

    // A new run over the same data folder starts where this one stopped.
    const auto coins = S::BalanceController::Instance()->GetBalance().SoftCurrency;
    Engine::Application::Shutdown();
    App().SetClock(Clock);
    App().DataPath = Data.Path();
    App().AssetsPath = QUARVEL_ASSETS_DIR;
    Quarvel::Scenes::RegisterScenes();
    App().Scenes().LoadSceneNow(Quarvel::Scenes::LevelSceneIndex);
    Frames(1);
    ASSERT_NE(S::ProgressController::Instance(), nullptr);
    EXPECT_EQ(S::ProgressController::Instance()->GetCurrentLevelIndex(), 3);
    EXPECT_EQ(S::BalanceController::Instance()->GetBalance().SoftCurrency, coins);
    EXPECT_EQ(coins, results.back().Coins);
}

// Some score, then no more taps: the level is lost, pays half of its score rounded up, and the
// retry window's try-again starts it again.
TEST_F(AutoplayTest, ALevelPlayedBadlyIsLostPaysHalfItsScoreAndRetryStartsItAgain) {
    auto player = Start(1);
    player->StopAfterScore = 12;
    std::int32_t coinsBefore = 0;
    PlayUntil([&] { return Quarvel::Game::LevelStarter::Instance() && Quarvel::Game::LevelStarter::Instance()->IsPlaying; }, 600);
    // The guided first level holds the countdown while it waits for taps, and this player stops
    // tapping: it plays the level without its guide.
    PlayUntil([&] { return Quarvel::Tutorials::TutorialsController::IsTutorialActive(); }, 600);
    if (auto* holder = Quarvel::Tutorials::TutorialsHolder::Current()) holder->ForceStopAll();
    coinsBefore = S::BalanceController::Instance()->GetBalance().SoftCurrency;
    PlayUntil([&] { return player->Finished(); }, 60 * 60 * 5);
    ASSERT_TRUE(player->Finished());
    const auto& result = player->Results().front();
    EXPECT_FALSE(result.Won);
    EXPECT_GE(result.Score, 12);
    EXPECT_LT(result.Score, 50);
    EXPECT_EQ(result.Coins, coinsBefore + static_cast<std::int32_t>(std::ceil(result.Score / 2.0)));
    EXPECT_EQ(result.Lives, 5) << "the first level takes no life while the main menu is locked";
    EXPECT_TRUE(Tapped(*player, "window RetryLevelWindow: TryAgainButton"));
    PlayUntil([] { return Quarvel::Game::LevelStarter::Instance() && Quarvel::Game::LevelStarter::Instance()->IsPlaying; }, 600);
    ASSERT_TRUE(Quarvel::Game::LevelStarter::Instance());
    EXPECT_TRUE(Quarvel::Game::LevelStarter::Instance()->IsPlaying) << "the level starts again";
    EXPECT_EQ(S::ProgressController::Instance()->GetCurrentLevelIndex(), 0);
}

// Level 2 is entered from the lobby's play button: its start takes a life, and its win gives
// two back, each capped at the maximum, so from three lives the player ends with four.
TEST_F(AutoplayTest, TheSecondLevelFromTheLobbyTakesALifeAndItsWinGivesTwoBack) {
    auto player = Start(2);
    std::int32_t livesBefore = 0;
    player->OnResult = [&](const Autoplayer::Result& result) {
        if (result.Level != 1) return;
        auto* lives = S::LivesController::Instance();
        lives->DropLive();
        lives->DropLive();
        livesBefore = lives->Lives();
    };
    auto levelTwoPlaying = [] {
        const auto starter = Quarvel::Game::LevelStarter::Instance();
        return starter && starter->IsPlaying && S::ProgressController::Instance()->GetCurrentLevelIndex() == 1;
    };
    PlayUntil(levelTwoPlaying, 60 * 60 * 5);
    ASSERT_TRUE(levelTwoPlaying());
    EXPECT_EQ(livesBefore, 3) << "the main menu is open after the first level: lives can be taken";
    EXPECT_TRUE(Tapped(*player, "lobby: play"));
    EXPECT_EQ(S::LivesController::Instance()->Lives(), livesBefore - 1) << "the start takes one";
    PlayUntil([&] { return player->Finished(); }, 60 * 60 * 5);
    ASSERT_TRUE(player->Finished());
    const auto& result = player->Results().back();
    SCOPED_TRACE(result.ToString());
    EXPECT_EQ(result.Level, 2);
    EXPECT_TRUE(result.Won);
    EXPECT_EQ(result.Lives, livesBefore + 1) << "one back from the win sequence, one from finishing the level";
}

// A level whose goals forbid losing a call fails at the first failed order, long before its time
// is up: the calls are left unanswered on purpose.
TEST_F(AutoplayTest, ALevelThatForbidsLosingCallsFailsAtTheFirstFailedOrder) {
    auto recorder = std::make_shared<QuarvelTest::RecordingAnalytics>();
    auto player = Start(2);
    Engine::DI::ProjectContext::Instance().Resolve<Quarvel::Services::AnalyticsServices>()->SetServices({recorder});
    constexpr std::int32_t DontLoseCallsLevel = 20; // the first shipped level with that goal
    player->RetryAfterLoss = false;
    player->OnResult = [&](const Autoplayer::Result& result) {
        if (result.Level != 1) return;
        player->StopAfterScore = 0; // no more map taps
        S::ProgressController::Instance()->PushLevel(DontLoseCallsLevel);
    };
    auto playing = [] {
        const auto starter = Quarvel::Game::LevelStarter::Instance();
        return starter && starter->IsPlaying && S::ProgressController::Instance()->GetCurrentLevelIndex() == DontLoseCallsLevel;
    };
    PlayUntil(playing, 60 * 60 * 5);
    ASSERT_TRUE(playing());
    auto starter = Quarvel::Game::LevelStarter::Instance();
    ASSERT_TRUE(starter->CurLevelInfo.Goals.DontLoseCalls);
    PlayUntil([&] { return !starter->IsPlaying; }, 60 * 60 * 5);
    ASSERT_FALSE(starter->IsPlaying);
    EXPECT_EQ(Quarvel::Game::OrdersController::Instance()->FailedOrders, 1);
    const auto left = starter->CurLevelTimer();
    EXPECT_GT(static_cast<double>(left.Span) / static_cast<double>(decltype(left)::TicksPerSecond), 30.0)
        << "ended by the failed order, not by the time";
    const auto lose = std::find_if(recorder->Events.begin(), recorder->Events.end(), [](const auto& e) { return e.Name == "level_lose"; });
    ASSERT_NE(lose, recorder->Events.end());
    EXPECT_EQ(Quarvel::Services::ToText(lose->Parameters.At("lose_condition")), "dont_lose_calls");
    PlayUntil([&] { return player->Finished(); }, 60 * 60);
    ASSERT_TRUE(player->Finished());
    EXPECT_FALSE(player->Results().back().Won);
    EXPECT_EQ(player->Results().back().Level, DontLoseCallsLevel + 1);
}

// Level 13 brings the first dirty dishes with a guide that holds the level until they are
// collected; a bag stocked full of foods that no client on the map wants has to make room.
TEST_F(AutoplayTest, TheFirstLevelWithDishesIsPlayedThroughItsGuideToItsEnd) {
    auto player = Start(2);
    constexpr std::int32_t DishesLevel = 12; // counted from 0
    player->OnResult = [&](const Autoplayer::Result& result) {
        if (result.Level == 1) S::ProgressController::Instance()->PushLevel(DishesLevel);
    };
    PlayUntil([&] { return player->Finished(); }, 60 * 60 * 8);
    ASSERT_TRUE(player->Finished()) << "the guide holds the level: " << player->Taps().size() << " taps";
    const auto& result = player->Results().back();
    SCOPED_TRACE(result.ToString());
    EXPECT_EQ(result.Level, DishesLevel + 1);
    EXPECT_TRUE(Quarvel::Tutorials::TutorialsController::Instance()->IsCompleted(Quarvel::Tutorials::TutorId::RecycleLevel));
    EXPECT_TRUE(Tapped(*player, "throw: ")) << "a food out of the full bag, for the dishes";
    EXPECT_TRUE(Tapped(*player, "dishes: ")) << "collected by a tap on the client";
    EXPECT_TRUE(Tapped(*player, "bring dishes: "));
}

std::string LevelLines(const std::string& output) {
    std::istringstream in(output);
    std::string line, lines;
    while (std::getline(in, line)) {
        if (line.rfind("level ", 0) == 0) lines += line + "\n";
    }
    return lines;
}

// The command line: one line per level, the same lines on every run of a seed.
TEST(AutoplayCommandLine, ASeedGivesTheSameLinesOnEveryRun) {
    std::string first;
    for (int run = 0; run < 2; ++run) {
        QuarvelTest::TempDir data;
        const auto [output, status] =
            QuarvelTest::RunShell(QuarvelTest::ShellQuoted(QUARVEL_BINARY) + " --headless --accept-consent --autoplay 2 --seed 1 --data-dir " +
                                  QuarvelTest::ShellQuoted(data.Path().string()) + " 2>/dev/null");
        EXPECT_EQ(status, 0) << output;
        const auto lines = LevelLines(output);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 2) << output;
        EXPECT_NE(output.find("quarvel: autoplay played 2 levels"), std::string::npos) << output;
        if (run == 0) first = lines;
        else EXPECT_EQ(lines, first);
    }
}

// The first ten shipped levels are winnable by a person's taps: the autoplayer wins each of them.
TEST(AutoplayCommandLine, TheFirstTenLevelsAreWon) {
    QuarvelTest::TempDir data;
    const auto [output, status] =
        QuarvelTest::RunShell(QuarvelTest::ShellQuoted(QUARVEL_BINARY) + " --headless --accept-consent --autoplay 10 --seed 1 --data-dir " +
                              QuarvelTest::ShellQuoted(data.Path().string()) + " 2>/dev/null");
    EXPECT_EQ(status, 0) << output;
    std::istringstream lines(LevelLines(output));
    int level = 0;
    for (std::string line; std::getline(lines, line);) {
        ++level;
        EXPECT_EQ(line.rfind("level " + std::to_string(level) + ": won ", 0), 0u) << line;
    }
    EXPECT_EQ(level, 10) << output;
}

TEST(AutoplayCommandLine, BadNumbersAreRefusedWithTheUsage) {
    for (const char* arguments : {"--autoplay 0", "--autoplay x", "--autoplay", "--seed 3", "--autoplay 2 --seed -1"}) {
        SCOPED_TRACE(arguments);
        QuarvelTest::TempDir data;
        const auto [output, status] = QuarvelTest::RunShell(QuarvelTest::ShellQuoted(QUARVEL_BINARY) + " --headless " + arguments + " --data-dir " +
                                                            QuarvelTest::ShellQuoted(data.Path().string()) + " 2>&1");
        EXPECT_EQ(status, 64) << output;
        EXPECT_NE(output.find("usage: quarvel"), std::string::npos) << output;
    }
}

} // namespace
