/*
 * Drives a booster toggle from the boosters controller and from booster events. SetupButton takes
 * the lock state and prepares the tooltips, then Refresh copies the active and unlimited states
 * into the counter, the markers and the tooltips, and runs again after a tap that switches the
 * booster. The event handlers compare the event's booster with their own and ignore the rest.
 * Between refreshes the stored flags decide what Click may do.
 */
#include "ui/widgets/BoosterButton.h"

#include "core/utils/EnumTraits.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/localization/LocalizationParamsManager.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Skeleton.h"
#include "engine/ui/CanvasGroup.h"
#include "events/EventManager.h"
#include "events/MetaEvents.h"
#include "meta/BoostersController.h"
#include "meta/LockId.h"
#include "meta/LocksController.h"
#include "ui/WindowManager.h"
#include "ui/tooltips/TooltipSummoner.h"
#include "ui/widgets/BoosterCounter.h"
#include "ui/widgets/PrettyTimer.h"
#include "ui/windows/additional/AdditionalWindow.h"

namespace Quarvel::UI {

namespace {
using Core::State::BoostersController;
using Ostrel::Events::EventManager;

void Show(const std::shared_ptr<Engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
void Enable(const std::shared_ptr<TooltipSummoner>& tooltip, bool enabled) {
    if (tooltip) tooltip->SetEnabled(enabled);
}
std::string NameOf(Core::State::BoosterName booster) { return Core::Utils::EnumTraits<Core::State::BoosterName>::ToString(booster); }
} // namespace

void BoosterButton::OnEnable() {
    EventManager::Subscribe(this, &BoosterButton::OnCountChange);
    EventManager::Subscribe(this, &BoosterButton::OnActivated);
    EventManager::Subscribe(this, &BoosterButton::OnUnlimitedChange);
    EventManager::Subscribe(this, &BoosterButton::OnUnlimitedTimerChange);
}

void BoosterButton::OnDisable() {
    EventManager::Unsubscribe(this, &BoosterButton::OnCountChange);
    EventManager::Unsubscribe(this, &BoosterButton::OnActivated);
    EventManager::Unsubscribe(this, &BoosterButton::OnUnlimitedChange);
    EventManager::Unsubscribe(this, &BoosterButton::OnUnlimitedTimerChange);
}

void BoosterButton::SetupButton(std::shared_ptr<Engine::UI::CanvasGroup> parentCanvasGroup) {
    canvasGroup = std::move(parentCanvasGroup);
    // The canvas group is kept even for None, but the button's objects stay as they are.
    if (booster == BoosterName::None) return;
    auto* boosters = BoostersController::Instance();
    isOpened = BoostersController::IsBoosterAvailable(booster);
    isUnlim = boosters && boosters->IsBoosterUnlimited(booster);
    Show(open, isOpened);
    Show(close, !isOpened);
    Show(bufftimerObj, isUnlim);
    if (closeTooltip) {
        // The closed tooltip names the level the booster opens at.
        auto params = closeTooltip->GetComponent<Engine::LocalizationParamsManager>();
        if (!params) params = closeTooltip->GetGameObject()->AddComponent<Engine::LocalizationParamsManager>();
        // The lock is looked up by the booster's own name; without a matching one LEVEL isn't set
        // here.
        const auto lock = Core::Utils::EnumTraits<Core::State::LockId>::TryParse(NameOf(booster));
        if (const auto* locks = Core::State::LocksController::Instance(); locks && lock) {
            try {
                // One is added for display: a stored 9 reads as 10.
                params->SetParameterValue("LEVEL", std::to_string(locks->GetLevelIdByLockId(*lock).Level + 1));
            } catch (const std::exception& e) {
                Engine::Log::Warning("BoosterButton " + NameOf(booster) + ": " + e.what());
            }
        }
        closeTooltip->SetTooltip("Boosters/Closed", params);
    }
    if (autoboosterTooltip) autoboosterTooltip->SetTooltip("Autoboosters/Tooltip/Auto" + NameOf(booster), nullptr);
    Refresh();
    // Starts invisible until Update copies the group's alpha. Without a group Update leaves the
    // colour alone, so nothing there would bring the graphic back; hence the test.
    if (skeleton && canvasGroup) skeleton->SetColor(Engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
}

// Reads the active and unlimited states afresh but not isOpened, which only SetupButton sets.
void BoosterButton::Refresh() {
    auto* boosters = BoostersController::Instance();
    if (booster == BoosterName::None || !boosters) return;
    isActive = boosters->IsBoosterActive(booster);
    isUnlim = boosters->IsBoosterUnlimited(booster);
    const auto count = boosters->GetBoosterCount(booster);
    if (animator && isActive) animator->SetTrigger("Activate");
    if (counter) {
        using State = BoosterCounter::CounterState;
        // Unlimited wins over active, so a booster that is both shows the infinity sign.
        counter->Set(count, isUnlim ? State::Infinitive : isActive ? State::Active : State::Idle);
    }
    Show(backOn, isActive);
    Enable(closeTooltip, !isOpened);
    Enable(autoboosterTooltip, isUnlim);
    Show(bufftimerObj, isUnlim);
}

void BoosterButton::OnPointerClick(Engine::UI::PointerEventData& /*data*/) { Click(); }

void BoosterButton::Click() {
    auto* boosters = BoostersController::Instance();
    // Taps on a locked or unlimited booster end here; the tooltip that Refresh enabled for that
    // state answers them.
    if (!isOpened || isUnlim || !boosters) return;
    if (isActive) {
        boosters->DeactivateBooster(booster);
        PlayFail();
        Refresh();
        return;
    }
    if (boosters->ActivateBooster(booster)) {
        PlayActivate();
        Refresh();
        return;
    }
    if (animator) animator->SetTrigger("FailActivate");
    // The booster is captured by value, so the window's setup doesn't need this button any more.
    WindowManager::ShowWindow<AdditionalWindow>([name = booster](AdditionalWindow& window) { window.ShowBooster(name); });
}

void BoosterButton::PlayActivate() {
    if (!animator) return;
    animator->SetTrigger("Activate");
    // Clears an opposite trigger that is still waiting, which could otherwise play after this one.
    animator->ResetTrigger("FailActivate");
}

void BoosterButton::PlayFail() {
    if (!animator) return;
    animator->SetTrigger("FailActivate");
    animator->ResetTrigger("Activate");
}

void BoosterButton::Update() {
    // The skeletal graphic fades with its window.
    if (!skeleton || !canvasGroup) return;
    const float a = canvasGroup->Alpha();
    // All channels take the same value, so colour fades along with opacity: alpha 0.5 gives 0.5
    // four times.
    skeleton->SetColor(Engine::Color{a, a, a, a});
}

void BoosterButton::OnCountChange(const Events::Booster_CountChange& e) {
    if (e.BoosterName == booster) Refresh();
}

void BoosterButton::OnActivated(const Events::Booster_Activated& e) {
    if (e.BoosterName == booster) PlayActivate();
}

void BoosterButton::OnUnlimitedChange(const Events::Booster_UnlimitedChange& e) {
    if (e.BoosterName != booster) return;
    // The end of an unlimited period plays the fail animation; Refresh then brings back the count,
    // the plus or the check.
    if (e.IsUnlimited) PlayActivate();
    else PlayFail();
    Refresh();
}

void BoosterButton::OnUnlimitedTimerChange(const Events::Booster_UnlimitedTimerChange& e) {
    // Only the time is passed on; SetupButton and Refresh decide whether the timer is visible.
    if (e.BoosterName == booster && buffTimer) buffTimer->Set(e.Timer);
}

} // namespace Quarvel::UI
