/*
 * Runs the three windows of the returning player's campaign: the base reward, the progress and the
 * main reward. Each Show reads its data from PlayerReturnController, binds the buttons and then
 * shows the window through its controller. The start window confirms its reward as OK is pressed,
 * while the finish window waits for its chest animation and leaves the confirmation to a callback
 * given to the chest window.
 */
#include "ui/windows/rewards/PlayerReturnWindows.h"

#include "core/components/LocaleUtils.h"
#include "core/utils/EnumTraits.h"
#include "engine/GameObject.h"
#include "engine/blueprints/Blueprint.h"
#include "engine/motion/AnimationClip.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "meta/rewards/PlayerReturnController.h"
#include "ui/WindowController.h"
#include "ui/WindowManager.h"
#include "ui/windows/rewards/ChestRewardPlaceHolder.h"
#include "ui/windows/rewards/ChestWindow.h"

#include <mutex>

namespace Quarvel::UI {

using Core::State::PlayerReturnController;

namespace {

// The name of the player type serves as the last part of the locale keys. Without a controller it
// is the name of None.
std::string TypeName() {
    const auto* controller = PlayerReturnController::Instance();
    const auto type = controller ? controller->PlayerType() : Core::State::ReturnedPlayerType::None;
    return Core::Utils::EnumTraits<Core::State::ReturnedPlayerType>::ToString(type);
}

template <typename W>
void Rebind(const std::shared_ptr<Engine::UI::Button>& button, W* window, void (*action)(W&)) {
    if (!button) return;
    // Show may run many times on one window, so old listeners go first; otherwise one press would
    // run the action once per showing.
    button->OnClick.RemoveAllListeners();
    // The listener holds the window weakly, so a button that the window itself refers to does not
    // keep it alive.
    std::weak_ptr<W> weak = window->template SharedFromThis<W>();
    button->OnClick.AddListener([weak, action] {
        if (auto self = weak.lock()) action(*self);
    });
}

void HideWindow(AWindow& window) {
    if (auto controller = window.controller()) controller->Hide();
}

} // namespace

void PlayerReturnStartWindow::Show() {
    // Slots of an earlier showing are destroyed before new ones are made. The list holds no null
    // entries, because the loop below adds a slot only after checking it.
    for (auto& slot : placeholders) Engine::Object::Destroy(slot->GetGameObject());
    placeholders.clear();
    auto* returning = PlayerReturnController::Instance();
    auto slotBlueprint = Engine::Blueprint::Load(placeHolder);
    if (returning && slotBlueprint && returning->PlayerType() != Core::State::ReturnedPlayerType::None) {
        for (const auto& reward : returning->GetBaseReward()) {
            auto object = slotBlueprint->Instantiate(rewardsContainer ? rewardsContainer.get() : GetGameObject());
            auto slot = object->GetComponent<ChestRewardPlaceHolder>();
            if (!slot) continue;
            object->SetActive(true);
            if (auto rect = object->GetComponent<Engine::UI::RectTransform>()) rect->SetLocalScale({1.0f, 1.0f, 1.0f});
            slot->Setup(reward);
            placeholders.push_back(slot);
        }
    }
    Rebind<PlayerReturnStartWindow>(okButton, this, [](PlayerReturnStartWindow& self) {
        // Confirmed before the window hides, so the campaign has already been told when hide
        // handlers run.
        if (auto* campaign = PlayerReturnController::Instance()) campaign->OnBaseRewardConfirmed();
        HideWindow(self);
    });
    if (auto window = controller()) window->Show();
}

void PlayerReturnProgressWindow::Show() {
    Rebind<PlayerReturnProgressWindow>(okButton, this, [](PlayerReturnProgressWindow& self) { HideWindow(self); });
    Utils::LocaleUtils::SetLocale(message, "PlayerReturn/ProgressWindow/" + TypeName());
    if (const auto* returning = PlayerReturnController::Instance(); returning && barAnimator) {
        barAnimator->SetInteger("Wins", returning->Wins());
        barAnimator->SetInteger("ShownWins", returning->ShownWins());
    }
    if (auto window = controller()) window->Show();
}

void PlayerReturnFinishWindow::RegisterAnimationEvents() {
    static std::once_flag once;
    std::call_once(
        once, [] { Engine::Motion::AnimationEvents::Register("OnChestAnimationFinished", &PlayerReturnFinishWindow::OnChestAnimationFinished); });
}

void PlayerReturnFinishWindow::Show() {
    // Opens the guard for this showing; OnChestAnimationFinished closes it again.
    _handedOver = false;
    if (const auto* returning = PlayerReturnController::Instance()) rewards = returning->GetMainReward();
    Rebind<PlayerReturnFinishWindow>(okButton, this, [](PlayerReturnFinishWindow& self) { self.Ok(); });
    Rebind<PlayerReturnFinishWindow>(closeScrenButton, this, [](PlayerReturnFinishWindow& self) { self.Ok(); });
    if (auto window = controller()) window->Show();
    // Clears a trigger left over from an earlier showing, which could otherwise play the OK
    // animation without a press.
    if (windowAnimator) windowAnimator->ResetTrigger("OkPressed");
    Utils::LocaleUtils::SetLocale(message, "PlayerReturn/FinishWindow/" + TypeName());
}

void PlayerReturnFinishWindow::Ok() {
    if (windowAnimator) {
        // The handover is not done here: it follows when the clip fires the event
        // OnChestAnimationFinished. Both buttons lead to this method.
        windowAnimator->SetTrigger("OkPressed");
    } else {
        OnChestAnimationFinished(); // without an animation the chest comes at once
    }
}

void PlayerReturnFinishWindow::OnChestAnimationFinished() {
    // The animation's event may come again; the reward is handed over once.
    if (_handedOver) return;
    _handedOver = true;
    HideWindow(*this);
    // Path and rewards are copied, so the callback below reads nothing from this window, which has
    // already been told to hide.
    const auto blueprint = rewardBlueprint;
    const auto list = rewards;
    WindowManager::ShowWindow<ChestWindow>([blueprint, list](ChestWindow& window) {
        window.Configure(blueprint, &list, [] {
            if (auto* returning = PlayerReturnController::Instance()) returning->OnMainRewardConfirmed();
        });
        window.Show(false);
    });
}

} // namespace Quarvel::UI
