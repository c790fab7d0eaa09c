#pragma once

#include "core/AStarter.h"
#include "core/IController.h"
#include "core/config/defs/GoalInfo.h"
#include "core/config/defs/LevelsDefs.h"
#include "core/utils/TimeDelta.h"
#include "engine/Routine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Quarvel::Events {
struct ScaledTimeTick;
}

namespace Quarvel::Core::State {
class AnalyticsController;
}

namespace Quarvel::UI {
class ChapterChestWidget;
}

namespace Quarvel::Game {

class CanvasManager;
class LevelTimer;
class OrdersManager;

// The lobby/level scene's starter: builds the nine level-scope controllers and drives them after
// the game state each frame, then turns the scene into a level or the lobby. Every level ends in
// a reload of the scene, which destroys the starter and resets its controllers.
class LevelStarter final : public Core::AStarter<LevelStarter> {
public:
    using LevelInfo = Core::Defs::LevelInfo;
    using ObjectiveType = Core::Defs::ObjectiveType;
    using TimeDelta = Ostrel::State::Common::TimeDelta;

    // Set when the scene is built.
    std::shared_ptr<UI::ChapterChestWidget> chestWidget;
    std::shared_ptr<CanvasManager> canvasManager;
    std::shared_ptr<OrdersManager> ordersManager;
    std::shared_ptr<LevelTimer> levelTimer;

    // A level is being played (from the start of play to the win or the fail).
    bool IsPlaying = false;
    // The definition of the level being played; a copy, so a reload of the state leaves it whole.
    LevelInfo CurLevelInfo;

    // Method injection: must run before the object wakes, since the drone controller is made
    // with the routine host. A null host means the starter hosts the drone's routines itself.
    void Init(Core::State::AnalyticsController* analyticsController, Engine::ICoroutineRunner* routineHost);

    // The lobby's play button.
    void StartLevel();
    // Clears IsPlaying, fires Lobby_WillStart and runs the lobby's chain of steps.
    void StartLobby();
    // The pause window's quit: analytics of a quit level (the window then reloads the scene).
    void OnLevelQuit();

    // Coins of a win and of a loss of this level with the current counters.
    static std::int32_t CalcTotalScore(const LevelInfo& levelInfo);
    static std::int32_t CalcFailScore(const LevelInfo& levelInfo);

    // Debug operations; the game never calls them.
    void CheatWinLevel();
    void CheatLoseLevel();

    // Time left on the countdown (may be below zero).
    TimeDelta CurLevelTimer() const { return curLeveltimer; }
    const std::vector<std::unique_ptr<Core::IController>>& Controllers() const { return controllers; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Routine SceneStartCoro();
    Engine::Routine StartLevelCoro();
    Engine::Routine PrepareLevelStart();
    Engine::Routine StartLevelDirect();
    Engine::Routine LobbyCoro();
    Engine::Routine OnLevelWin();
    Engine::Routine LevelFailCoro(ObjectiveType reason);

    void CreateControllers();
    void ResetControllers();
    void StartCountdown();
    void StopCountdown();
    void OnScaledTimeTick(const Events::ScaledTimeTick& e);
    void CheckWinOrFail();
    void OnLevelFail(ObjectiveType reason);
    void SendLevelResultAnalytics(const std::string& result, const std::string& reason);
    void OnQuitting();

    Core::State::AnalyticsController* analyticsController = nullptr;
    Engine::ICoroutineRunner* routineHost = nullptr;
    std::vector<std::unique_ptr<Core::IController>> controllers;
    TimeDelta curLeveltimer;
    bool countdownSubscribed = false;
    bool created = false;
};

} // namespace Quarvel::Game
