#pragma once

#include "core/GameState.h"
#include "engine/GameObject.h"
#include "events/EventManager.h"
#include "events/LevelEvents.h"
#include "events/TimeEvents.h"
#include "game/flow/LevelFlowSeams.h"
#include "game/flow/LevelStarter.h"
#include "game/level/LevelController.h"
#include "game/level/LevelScoreController.h"
#include "game/orders/OrdersController.h"
#include "meta/BalanceController.h"
#include "meta/LivesController.h"
#include "meta/ProgressController.h"
#include "scenes/Scenes.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"
#include "tutorials/TutorialsController.h"
#include "tutorials/TutorialsHolder.h"

#include <fmt/format.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace QuarvelTest::Flow {

namespace G = Quarvel::Game;
namespace S = Quarvel::Core::State;
using Trace = std::vector<std::string>;

// The level flow's windows, recorded; each closes at once unless the test holds it open.
class RecordedWindows final : public G::ILevelFlowWindows {
public:
    explicit RecordedWindows(Trace& trace) : _trace(trace) {}

    Engine::Routine OneLifeOffer() override {
        _trace.push_back("window OneLifeOffer");
        if (BuyLifeInOffer) S::LivesController::Instance()->AddLive();
        return Held("OneLifeOffer");
    }
    Engine::Routine StartLevelWindow() override {
        _trace.push_back("window StartLevelWindow");
        if (PlayInStartWindow) G::LevelController::Instance()->SetStartLevelWindowConfirm(true);
        return Held("StartLevelWindow");
    }
    Engine::Routine ObjectivesWindow(const LevelInfo&) override {
        _trace.push_back("window ObjectivesWindow");
        return Held("ObjectivesWindow");
    }
    Engine::Routine WinWindow(const LevelInfo&, std::int32_t coins, std::int32_t) override {
        _trace.push_back(fmt::format("window WinWindow {}", coins));
        return Held("WinWindow");
    }
    Engine::Routine LevelFailedWindow(ObjectiveType reason) override {
        _trace.push_back("window LevelFailedWindow " + Quarvel::Core::Utils::EnumTraits<ObjectiveType>::ToString(reason));
        return Held("LevelFailedWindow");
    }
    Engine::Routine RetryLevelWindow(const LevelInfo&) override {
        _trace.push_back("window RetryLevelWindow");
        auto hold = Held("RetryLevelWindow");
        if (!HoldOpen.contains("RetryLevelWindow")) G::LevelController::Instance()->RestartLobby(RetryInRetryWindow);
        return hold;
    }
    Engine::Routine RateUsWindow() override {
        _trace.push_back("window RateUsWindow");
        return Held("RateUsWindow");
    }
    Engine::Routine JournalWindow(Quarvel::Meta::UpgradeType) override {
        _trace.push_back("window JournalWindow");
        return Held("JournalWindow");
    }
    void ShowPauseWindow() override { _trace.push_back("window PauseWindow"); }

    bool PlayInStartWindow = true;
    bool BuyLifeInOffer = false;
    bool RetryInRetryWindow = false;
    // Windows that stay up until released.
    std::set<std::string> HoldOpen;

private:
    Engine::Routine Held(std::string name) {
        return [](std::set<std::string>* hold, std::string window) -> Engine::Routine {
            while (hold->contains(window)) co_await Engine::NextFrame{};
        }(&HoldOpen, std::move(name));
    }
    Trace& _trace;
};

// The lobby/level scene over a save of the test's own data folder, its windows recorded and
// the level's events traced.
class FlowWorld : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        App().DataPath = Data.Path();
        Windows = std::make_shared<RecordedWindows>(Log);
        G::LevelFlowSeams::SetWindows(Windows);
        Quarvel::Scenes::RegisterScenes();
        using Ostrel::Events::EventManager;
        Watch<Quarvel::Events::Lobby_WillStart>([](auto&) { return std::string("Lobby_WillStart"); });
        Watch<Quarvel::Events::Lobby_DidStart>([](auto&) { return std::string("Lobby_DidStart"); });
        Watch<Quarvel::Events::Level_WillStart>([](auto&) { return std::string("Level_WillStart"); });
        Watch<Quarvel::Events::Level_DidStart>([](auto&) { return std::string("Level_DidStart"); });
        Watch<Quarvel::Events::Level_WillEnd>([](auto& e) { return fmt::format("Level_WillEnd {}", e.Win ? "win" : "fail"); });
        Watch<Quarvel::Events::Level_End>([](auto& e) { return fmt::format("Level_End {} {}", e.Win ? "win" : "fail", e.LevelIndex); });
    }

    template <typename T, typename F>
    void Watch(F describe) {
        Ostrel::Events::EventManager::Subscribe<T>(
            nullptr, Ostrel::Events::EventManager::Action<T>::FromCallable([this, describe](const T& e) { Log.push_back(describe(e)); }));
    }

    // Loads the lobby/level scene over the data folder and runs its first frame.
    void LoadLevelScene() {
        App().Scenes().LoadSceneNow(Quarvel::Scenes::LevelSceneIndex);
        Frames(1);
        WithoutTheFirstTutorials();
    }
    // The flow's own rules: the first level's and the first lobby's guided tutorials (they pause
    // the level and hold the lobby) are done.
    static void WithoutTheFirstTutorials() {
        auto* tutorials = Quarvel::Tutorials::TutorialsController::Instance();
        if (!tutorials) return;
        if (auto* holder = Quarvel::Tutorials::TutorialsHolder::Current()) holder->ForceStopAll();
        for (const auto id : {Quarvel::Tutorials::TutorId::FirstLevel, Quarvel::Tutorials::TutorId::FirstUpgrade})
            if (!tutorials->IsCompleted(id)) tutorials->CheatMarkTutorial(id, true);
    }
    // A fresh game, then progress moved on to the level index (so the main menu opens from 1).
    void StartAtLevel(int levelIndex) {
        LoadLevelScene();
        for (int i = 0; i < levelIndex; ++i) Progress().OnFinishLevel(Progress().GetCurrentLevelIndex());
        ReloadScene();
    }
    void ReloadScene() {
        Log.clear();
        App().Scenes().LoadSceneNow(Quarvel::Scenes::LevelSceneIndex);
        Frames(1);
    }
    // A new start of the application over the save in a data folder, at the same moment of the
    // clock (no life comes back by the clock meanwhile), into the lobby/level scene.
    void RestartOver(const std::filesystem::path& dataPath) {
        Engine::Application::Shutdown();
        App().SetClock(Clock);
        App().DataPath = dataPath;
        App().AssetsPath = QUARVEL_ASSETS_DIR;
        Quarvel::Scenes::RegisterScenes();
        App().Scenes().LoadSceneNow(Quarvel::Scenes::LevelSceneIndex);
        Frames(1);
    }
    // Runs frames until the scene has been replaced by a load (at most `frames`).
    bool RunUntilReload(int frames) {
        auto* before = Starter().get();
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            if (Starter().get() != before) return true;
        }
        return false;
    }

    static std::shared_ptr<G::LevelStarter> Starter() { return G::LevelStarter::Instance(); }
    static S::ProgressController& Progress() { return *S::ProgressController::Instance(); }
    static S::LivesController& Lives() { return *S::LivesController::Instance(); }
    static S::BalanceController& Balance() { return *S::BalanceController::Instance(); }
    static G::OrdersController& Orders() { return *G::OrdersController::Instance(); }
    static G::LevelScoreController& Score() { return *G::LevelScoreController::Instance(); }
    // One countdown tick of the given scaled seconds.
    static void Tick(double seconds) {
        Ostrel::Events::EventManager::Fire(
            Quarvel::Events::ScaledTimeTick(Quarvel::Events::TickSpan(static_cast<std::int64_t>(seconds * 10'000'000.0))));
    }

    TempDir Data;
    Trace Log;
    std::shared_ptr<RecordedWindows> Windows;
};

} // namespace QuarvelTest::Flow
