/*
 * Connects the tutorial engine to the overlay. Step calls are unpacked and passed to the one host,
 * and Install registers the adapter together with two lookups, for the current tutorial's name and
 * for a goal's position. Those lookups let overlay handlers ask about the controller and the start
 * window without depending on either.
 */
#include "tutorials/overlay/TutorialOverlayAdapter.h"

#include "core/utils/EnumTraits.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "tutorials/TutorialsController.h"
#include "tutorials/overlay/OverlaySeams.h"
#include "ui/widgets/StartLevelGoal.h"
#include "ui/windows/levelflow/StartLevelWindow.h"

namespace Quarvel::Tutorials {

std::function<void()> TutorialOverlayAdapter::AddClickListener(std::function<void()> onClick) {
    return OverlayHandlerHost::AddClickListener(std::move(onClick));
}

void TutorialOverlayAdapter::BeforeStepStart(const OverlayHandlerCall& call) { host.BeforeStepStart(call.Handler, call.Step, call.Fields); }

void TutorialOverlayAdapter::AfterStepComplete(const OverlayHandlerCall& call) { host.AfterStepComplete(call.Handler, call.Step, call.Fields); }

namespace {

std::string CurrentTutorName() {
    const auto* controller = TutorialsController::Instance();
    // With no controller or no running tutorial the name is empty, not an error.
    if (!controller || !controller->CurTutorId) return {};
    return std::string(Core::Utils::EnumTraits<TutorId>::ToString(*controller->CurTutorId));
}

OverlaySeams::GoalLookup StartLevelGoal(UI::AWindow& window, Core::Defs::ObjectiveType type) {
    OverlaySeams::GoalLookup lookup;
    auto* start = dynamic_cast<UI::StartLevelWindow*>(&window);
    // Three outcomes are possible: wrong window (flag false), right window without a usable goal
    // (flag true, no position), and both set. The hole handler words its error by these.
    if (!start) return lookup;
    lookup.IsStartLevelWindow = true;
    const auto* goal = start->levelGoalsDict.Find(type);
    if (!goal || !*goal || (*goal)->IsDestroyed() || !(*goal)->GetGameObject()) return lookup;
    auto rect = (*goal)->GetGameObject()->GetComponent<Engine::UI::RectTransform>();
    if (!rect) return lookup;
    Engine::Vector3 sum{};
    for (const auto& corner : rect->GetWorldCorners()) sum = sum + corner;
    lookup.Position = sum * 0.25f;
    return lookup;
}

} // namespace

void TutorialOverlayAdapter::Install() {
    // Each call creates a new adapter and so a new host.
    TutorialOverlay::Set(std::make_shared<TutorialOverlayAdapter>());
    OverlaySeams::CurrentTutorName() = &CurrentTutorName;
    OverlaySeams::StartLevelGoal() = &StartLevelGoal;
}

} // namespace Quarvel::Tutorials
