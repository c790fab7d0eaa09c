#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"
#include "events/LevelEvents.h"
#include "events/WindowEvents.h"
#include "game/BusSubscription.h"
#include "tutorials/TutorialExecutor.h"
#include "ui/WindowType.h"

#include <map>
#include <memory>
#include <vector>

namespace Quarvel::Tutorials {

// The city scene's tutorials in five trigger lists. On a trigger it force-stops what the trigger
// ends and starts the first startable tutorial of the trigger's list.
class TutorialsHolder : public Engine::Component {
public:
    // A read-only list of executors in authored order.
    class TutorialsList {
    public:
        std::vector<std::shared_ptr<TutorialExecutor>> tutorials;

        // std::out_of_range outside the list.
        TutorialExecutor& operator[](std::size_t index) const;
        std::size_t Count() const { return tutorials.size(); }
        auto begin() const { return tutorials.begin(); }
        auto end() const { return tutorials.end(); }
    };
    using TutorialsByWindowDict = std::map<UI::WindowType, TutorialsList>;

    TutorialsList levelTutorials;
    TutorialsList afterLevelTutorials;
    TutorialsList lobbyTutorials;
    TutorialsByWindowDict windowShowTutorials;
    TutorialsByWindowDict windowHideTutorials;

    // The lobby sequence: true when a lobby tutorial started; `activity` is its routine (it ends
    // when the tutorial completes or is stopped), otherwise InvalidRoutine.
    bool TryStartLobbyTutorial(Engine::RoutineHandle& activity);
    // The win sequence, 3 s after the win.
    bool TryStartAfterLevelTutorial(Engine::RoutineHandle& activity);

    // Whether a handle from above still runs.
    static bool IsActivityRunning(Engine::RoutineHandle activity);
    // A routine step that ends with the activity.
    static Engine::Routine WaitForActivity(Engine::RoutineHandle activity);

    // The first executor of the list that starts, or null; a broken executor is logged and passed.
    static std::shared_ptr<TutorialExecutor> TryStartTutorial(const TutorialsList& list);
    static void ForceStop(const TutorialsList& list);
    static void ForceStop(const TutorialsByWindowDict& lists);
    // Every list: what the holder's teardown does.
    void ForceStopAll();

    // The holder of the loaded scene, or null.
    static TutorialsHolder* Current() { return current; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnLevelDidStart(const Events::Level_DidStart& e);
    void OnLevelEnd(const Events::Level_End& e);
    void OnWindowShow(const Events::Window_Show& e);
    void OnWindowHide(const Events::Window_Hide& e);
    void StartForWindow(const TutorialsByWindowDict& lists, UI::WindowController* window, const char* trigger);

    Game::BusSubscriptions subscriptions;
    static inline TutorialsHolder* current = nullptr;
};

} // namespace Quarvel::Tutorials
