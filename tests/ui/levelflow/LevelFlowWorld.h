#pragma once

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/level/LevelController.h"
#include "meta/BoostersController.h"
#include "meta/LivesController.h"
#include "meta/LocksController.h"
#include "ui/WindowController.h"
#include "ui/rewards/RewardWindowWorld.h"
#include "ui/windows/levelflow/LevelFlowHooks.h"

#include <memory>
#include <string>

namespace QuarvelTest {

// The meta-game with locks, lives, boosters and the level controller over the shipped content,
// the window manager with the game's window table, English terms, and a lobby/level scene whose
// loads are counted (the level controller reloads it after a level).
class LevelFlowWorld : public RewardWindowWorld {
protected:
    using BoosterName = Quarvel::Core::State::BoosterName;
    using BoostersController = Quarvel::Core::State::BoostersController;
    using LevelController = Quarvel::Game::LevelController;

    // Level index 25: score 145, 8 clients, 3 likes, no trash, no lost calls; every booster open.
    static constexpr int OpenLevel = 25;
    // Level index 29 is hard.
    static constexpr int HardLevel = 29;

    void SetUp() override {
        RewardWindowWorld::SetUp();
        App().Scenes().RegisterScene(1, "Level", [this](Engine::Scene&) { ++SceneLoads; });
        Quarvel::UI::LevelFlowHooks::SetStarter({[this] { Log.push_back("starter StartLevel"); }, [this] { Log.push_back("starter OnLevelQuit"); }});
    }
    void AddRows(GameState::Registrations& rows) override {
        RewardWindowWorld::AddRows(rows);
        namespace S = Quarvel::Core::State;
        rows.push_back(GameState::Constructed<S::LocksController>("locks"));
        rows.push_back(GameState::Constructed<S::LivesController>("lives"));
        rows.push_back(GameState::Constructed<BoostersController>("boosters"));
        rows.push_back(GameState::Constructed<LevelController>("level"));
    }

    // Starts at a level index with the windows; `more` adds save elements.
    void StartAt(int level, const std::string& more = "") {
        // A reload took the back key's stepper with the old scene.
        if (!App().Scenes().FindGameObject("BackKey")) Back.reset();
        StartWithWindows(SaveAt(level, more));
        Log.clear();
    }

    // Runs frames until the scene has been reloaded the given number of times.
    bool Reloaded(int times = 1) {
        return StepUntil([&] { return SceneLoads >= times; }, 240);
    }

    static BoostersController& Boosters() { return *BoostersController::Instance(); }
    static LevelController& Level() { return *LevelController::Instance(); }

    // Opens window T with an initialiser and waits until it is shown.
    template <typename T>
    std::shared_ptr<T> OpenWindow(WindowManager::Initializer<T> init = {}) {
        WindowManager::ShowWindow<T>(std::move(init));
        StepUntil([] { return Shown<T>() != nullptr; });
        return Shown<T>();
    }
    // Runs frames until no window is up and the last one has played its hide out.
    bool AllClosed() {
        if (!StepUntil([] { return !WindowManager::Instance().HasWindows(); })) return false;
        Driver.StepSeconds(1.0);
        return !WindowManager::Instance().HasWindows();
    }

    int SceneLoads = 0;
};

} // namespace QuarvelTest
