/*
 * Keeps one process-wide set of replaceable functions and hands each out by reference, so a
 * feature assigns its own function to the reference and the handlers call whatever is there. The
 * set is created with its defaults on first use. A reset hook writes the defaults back into the
 * same objects, so a reference taken earlier stays valid but then leads to the default again.
 */
#include "tutorials/overlay/OverlaySeams.h"

#include "engine/Application.h"
#include "engine/di/ProjectContext.h"
#include "game/level/LevelController.h"
#include "meta/ProgressController.h"
#include "services/analytics/AnalyticsController.h"

namespace Quarvel::Tutorials {

namespace {

struct Seams {
    std::function<std::string()> currentTutorName;
    std::function<void(Services::AnalyticsParams&)> tutorialStarted;
    std::function<std::int32_t()> currentAttempt;
    std::function<std::optional<Core::Defs::GoalInfo>()> activeLevelGoals;
    std::function<OverlaySeams::GoalLookup(UI::AWindow&, Core::Defs::ObjectiveType)> startLevelGoal;
};

// Serves both the first fill and each reset, so a new member needs its default here or a
// replacement would survive a reset.
void Defaults(Seams& seams) {
    seams.currentTutorName = [] { return std::string(); };
    seams.tutorialStarted = [](Services::AnalyticsParams& parameters) {
        // Without a project context the event is dropped quietly; Instance() is asked only once a
        // context is known to exist.
        if (!Engine::DI::ProjectContext::Exists()) return;
        auto& container = Engine::DI::ProjectContext::Instance();
        if (auto analytics = container.TryResolve<Core::State::AnalyticsController>()) analytics->TutorialStarted(parameters);
    };
    seams.currentAttempt = []() -> std::int32_t {
        auto* progress = Core::State::ProgressController::Instance();
        return progress ? progress->GetCurrentAttempt() : 0;
    };
    seams.activeLevelGoals = []() -> std::optional<Core::Defs::GoalInfo> {
        auto* level = Game::LevelController::Instance();
        if (!level) return std::nullopt;
        return level->GetActiveLevelInfo().Goals;
    };
    seams.startLevelGoal = [](UI::AWindow&, Core::Defs::ObjectiveType) { return OverlaySeams::GoalLookup{}; };
}

// The hook is added inside the static's initializer, so it is added once. The initializer fills
// its local copy and must not call Get() itself, which would enter the unfinished initialization
// again; the hook does so only when it runs later.
Seams& Get() {
    static Seams seams = [] {
        Seams made;
        Defaults(made);
        Engine::Application::AddResetHook([] { Defaults(Get()); });
        return made;
    }();
    return seams;
}

} // namespace

std::function<std::string()>& OverlaySeams::CurrentTutorName() { return Get().currentTutorName; }
std::function<void(Services::AnalyticsParams&)>& OverlaySeams::TutorialStarted() { return Get().tutorialStarted; }
std::function<std::int32_t()>& OverlaySeams::CurrentAttempt() { return Get().currentAttempt; }
std::function<std::optional<Core::Defs::GoalInfo>()>& OverlaySeams::ActiveLevelGoals() { return Get().activeLevelGoals; }
std::function<OverlaySeams::GoalLookup(UI::AWindow&, Core::Defs::ObjectiveType)>& OverlaySeams::StartLevelGoal() { return Get().startLevelGoal; }

} // namespace Quarvel::Tutorials
