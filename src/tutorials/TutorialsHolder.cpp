/*
 * Turns lobby, level and window triggers into tutorial starts. A start tries the trigger's list in
 * order until one executor accepts. Lobby and level starts first force-stop other lists, because
 * only one tutorial may run and a leftover one would make the new start fail. Level and window
 * events arrive through subscriptions held from OnEnable to OnDisable, while the lobby and
 * after-level starts are called directly and hand out a routine handle.
 */
#include "tutorials/TutorialsHolder.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "ui/WindowController.h"

#include <stdexcept>

namespace Quarvel::Tutorials {

namespace {
std::string NameOf(const TutorialExecutor& executor) { return executor.GetGameObject() ? executor.GetGameObject()->Name() : std::string(); }
} // namespace

TutorialExecutor& TutorialsHolder::TutorialsList::operator[](std::size_t index) const {
    // An empty entry inside the list throws too: with three entries and the second one null, index
    // 1 throws although Count() is 3.
    if (index >= tutorials.size() || !tutorials[index]) {
        throw std::out_of_range("TutorialsList: index " + std::to_string(index) + " is out of range (count " + std::to_string(tutorials.size()) +
                                ")");
    }
    return *tutorials[index];
}

std::shared_ptr<TutorialExecutor> TutorialsHolder::TryStartTutorial(const TutorialsList& list) {
    for (const auto& executor : list) {
        if (!executor) continue;
        // Caught per executor, so one that throws does not keep the later ones from being tried.
        try {
            if (executor->TryStartTutorial()) return executor;
        } catch (const std::exception& e) {
            Engine::Log::Error("TutorialsHolder.TryStartTutorial() `{0}`: {1}", NameOf(*executor), e.what());
        }
    }
    return nullptr;
}

void TutorialsHolder::ForceStop(const TutorialsList& list) {
    for (const auto& executor : list)
        if (executor) executor->TryForceStop();
}

void TutorialsHolder::ForceStop(const TutorialsByWindowDict& lists) {
    for (const auto& [type, list] : lists) ForceStop(list);
}

void TutorialsHolder::ForceStopAll() {
    ForceStop(levelTutorials);
    ForceStop(afterLevelTutorials);
    ForceStop(lobbyTutorials);
    ForceStop(windowShowTutorials);
    ForceStop(windowHideTutorials);
}

bool TutorialsHolder::TryStartLobbyTutorial(Engine::RoutineHandle& activity) {
    // Cleared first, so a false return leaves a handle that IsActivityRunning reports as not
    // running.
    activity = Engine::InvalidRoutine;
    // The lobby list itself is not stopped: a lobby tutorial that still runs goes on, and this
    // call then returns false.
    ForceStop(levelTutorials);
    ForceStop(afterLevelTutorials);
    ForceStop(windowShowTutorials);
    ForceStop(windowHideTutorials);
    auto started = TryStartTutorial(lobbyTutorials);
    if (!started) return false;
    Engine::Log::Info("StartLobby tutorial {0}", NameOf(*started));
    activity = started->GetCurActivity();
    return true;
}

bool TutorialsHolder::TryStartAfterLevelTutorial(Engine::RoutineHandle& activity) {
    activity = Engine::InvalidRoutine;
    // Lobby and window tutorials are left running here; while one of them is active, no
    // after-level tutorial can start.
    ForceStop(levelTutorials);
    auto started = TryStartTutorial(afterLevelTutorials);
    if (!started) return false;
    Engine::Log::Info("OnLevelWin tutorial {0}", NameOf(*started));
    activity = started->GetCurActivity();
    return true;
}

bool TutorialsHolder::IsActivityRunning(Engine::RoutineHandle activity) {
    // The order matters: Instance() is reached only when Exists() holds, so without an application
    // the answer is false.
    return activity != Engine::InvalidRoutine && Engine::Application::Exists() && Engine::Application::Instance().Routines().IsRunning(activity);
}

// The check comes before the first wait, so an ended or invalid handle finishes without costing a
// frame.
Engine::Routine TutorialsHolder::WaitForActivity(Engine::RoutineHandle activity) {
    while (IsActivityRunning(activity)) co_await Engine::NextFrame{};
}

void TutorialsHolder::OnEnable() {
    current = this;
    subscriptions.Add<Events::Level_DidStart>(this, &TutorialsHolder::OnLevelDidStart);
    subscriptions.Add<Events::Level_End>(this, &TutorialsHolder::OnLevelEnd);
    subscriptions.Add<Events::Window_Show>(this, &TutorialsHolder::OnWindowShow);
    subscriptions.Add<Events::Window_Hide>(this, &TutorialsHolder::OnWindowHide);
}

void TutorialsHolder::OnDisable() {
    // Unsubscribed before the stops, so an event raised while tutorials are being stopped does not
    // start a new one through this holder.
    subscriptions.Clear();
    // A scene reload takes the executors with it; none may leave its tutorial active.
    ForceStopAll();
    if (current == this) current = nullptr;
}

void TutorialsHolder::OnDestroy() {
    // After OnDisable this pass changes nothing, since TryForceStop ends only a started and not
    // completed tutorial.
    ForceStopAll();
    // Another holder may have taken over: if A is enabled, then B, and then A goes, current must
    // stay B.
    if (current == this) current = nullptr;
}

void TutorialsHolder::OnLevelDidStart(const Events::Level_DidStart&) {
    ForceStop(lobbyTutorials);
    ForceStop(afterLevelTutorials);
    ForceStop(windowShowTutorials);
    ForceStop(windowHideTutorials);
    if (auto started = TryStartTutorial(levelTutorials)) Engine::Log::Info("StartLevel tutorial {0}", NameOf(*started));
}

void TutorialsHolder::OnLevelEnd(const Events::Level_End&) {
    ForceStop(levelTutorials);
    ForceStop(afterLevelTutorials);
}

// A window type without a list is normal and starts nothing. No list is stopped here, so a window
// that opens or closes during a tutorial does not interrupt it.
void TutorialsHolder::StartForWindow(const TutorialsByWindowDict& lists, UI::WindowController* window, const char* trigger) {
    if (!window) return;
    const auto found = lists.find(window->Type);
    if (found == lists.end()) return;
    if (auto started = TryStartTutorial(found->second)) Engine::Log::Info("{0} tutorial {1}", trigger, NameOf(*started));
}

void TutorialsHolder::OnWindowShow(const Events::Window_Show& e) { StartForWindow(windowShowTutorials, e.Window, "Window_Show"); }

void TutorialsHolder::OnWindowHide(const Events::Window_Hide& e) { StartForWindow(windowHideTutorials, e.Window, "Window_Hide"); }

} // namespace Quarvel::Tutorials
