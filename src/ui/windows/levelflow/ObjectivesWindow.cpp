/*
 * Fills the objective elements, opens the window and lets the animator close it. Entering the show
 * state starts a delay, the delay sets the Hide trigger, and the CloseWindow animation event hides
 * the window.
 */
#include "ui/windows/levelflow/ObjectivesWindow.h"

#include "core/utils/EnumTraits.h"
#include "engine/GameObject.h"
#include "engine/motion/AnimationClip.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/motion/Tweens.h"
#include "ui/WindowController.h"
#include "ui/widgets/ObjectiveElement.h"
#include "ui/windows/levelflow/LevelFlowRows.h"

#include <mutex>

namespace Quarvel::UI {

void ObjectivesWindow::RegisterAnimationEvents() {
    static std::once_flag once;
    std::call_once(once, [] {
        Engine::Motion::AnimationEvents::Register("CloseWindow", &ObjectivesWindow::CloseWindow);
        Engine::Motion::StateBehaviours::Register<ObjectiveWindowShowObjsState>("ObjectiveWindowShowObjsState");
    });
}

void ObjectivesWindow::Show(const Core::Defs::LevelInfo& levelInfo) {
    for (const auto& [type, value] : levelInfo.Goals.ObjectiveDict()) {
        // A goal of 0 is passed on too, as Init(false, 0). A missing element throws here, before
        // the window is shown.
        LevelFlowRows::Find(objectiveSettings, type)->Init(value > 0, value);
    }
    if (auto window = controller()) window->Show();
}

void ObjectivesWindow::ShowObjectives() {
    // Entering the state again restarts the wait instead of leaving two timers that would both set
    // Hide.
    if (hideDelay) hideDelay->Kill();
    std::weak_ptr<ObjectivesWindow> weak = SharedFromThis<ObjectivesWindow>();
    hideDelay = Engine::Motion::Tweens::DelayedCall(HideDelay, [weak] {
        auto self = weak.lock();
        if (self && self->animator) self->animator->SetTrigger("Hide");
    });
    // Counts in real time, so a changed time scale does not stretch the wait.
    hideDelay->SetUnscaledTime();
    hideDelay->SetLink(GetGameObject());
}

void ObjectivesWindow::CloseWindow() {
    if (auto window = controller()) window->Hide();
}

void ObjectivesWindow::OnDestroy() {
    if (hideDelay) hideDelay->Kill();
    hideDelay.reset();
}

void ObjectiveWindowShowObjsState::OnStateEnter(Engine::Motion::Animator& animator, const Engine::Motion::AnimatorStateInfo& /*state*/) {
    if (auto window = animator.GetComponent<ObjectivesWindow>()) window->ShowObjectives();
}

} // namespace Quarvel::UI
