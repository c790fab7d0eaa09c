/*
 * Runs a two-stage loop of video and crystal. ShowAd asks the AdsController for a televisor video
 * and holds the ad button; the answer comes back as events, of which OnRewarded opens the second
 * stage while the others free the button. GetReward pays and starts CollectRoutine, which launches
 * the flight and then returns to the first stage or hides the window. rewardTime marks a crystal
 * still owed, heldBack one that is paid but kept off the counter; OnDisable settles both.
 */
#include "ui/windows/ads/TelevisorWindow.h"

#include "engine/Application.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "events/AdsEvents.h"
#include "events/EventManager.h"
#include "meta/BalanceController.h"
#include "meta/ads/AdsController.h"
#include "ui/WindowController.h"
#include "ui/widgets/BalanceWidget.h"
#include "ui/widgets/ResourceFlyingController.h"

namespace Quarvel::UI {

using Core::State::AdTypes;
using Ostrel::Events::EventManager;

void TelevisorWindow::Inject(Engine::DI::Container& /*container*/) { Init(Core::State::AdsController::FromState()); }

void TelevisorWindow::Init(std::shared_ptr<Core::State::AdsController> controller) { adsController = std::move(controller); }

void TelevisorWindow::Show() {
    if (auto window = controller()) window->Show();
}

void TelevisorWindow::Start() {
    // Built without the project's container (tests, tools): the running state's controller.
    if (!adsController) adsController = Core::State::AdsController::FromState();
    SetBtnsAd(true);
    // The counter the crystal flies to is drawn above the window while it is open.
    crystalWidget = Engine::Application::Instance().Scenes().FindObjectOfType<BalanceCrystalWidget>();
    if (crystalWidget) {
        if (auto canvas = crystalWidget->GetComponent<Engine::UI::Canvas>()) {
            canvas->SetOverrideSorting(true);
            // Remembered so that OnDisable lifts the override only if this window set it.
            widgetOverridden = true;
        }
    }
    if (!subscribed) {
        subscribed = true;
        EventManager::Subscribe(this, &TelevisorWindow::OnRewarded);
        EventManager::Subscribe(this, &TelevisorWindow::OnClosed);
        EventManager::Subscribe(this, &TelevisorWindow::OnFailed);
        EventManager::Subscribe(this, &TelevisorWindow::OnAvailability);
    }
    std::weak_ptr<TelevisorWindow> weak = SharedFromThis<TelevisorWindow>();
    if (adButton) {
        adButton->OnClick.RemoveAllListeners();
        adButton->OnClick.AddListener([weak] {
            if (auto self = weak.lock()) self->ShowAd();
        });
    }
    if (getRewardButton) {
        getRewardButton->OnClick.RemoveAllListeners();
        getRewardButton->OnClick.AddListener([weak] {
            if (auto self = weak.lock()) self->GetReward();
        });
    }
}

void TelevisorWindow::ShowAd() {
    if (!adsController) return;
    // Held while the video plays, so a second tap asks for no second video.
    if (adButton) adButton->SetInteractable(false);
    const bool asked = adsController->ShowRewardedAd(AdTypes::TELEVISOR, {});
    // Without a request there is no answer to wait for, so the button is freed at once and no
    // timeout starts.
    if (!asked) {
        ReleaseAdButton();
        return;
    }
    // A network that never answers must not keep the button for good.
    if (release != Engine::InvalidRoutine) StopRoutine(release);
    release = StartRoutine(ReleaseLater());
}

Engine::Routine TelevisorWindow::ReleaseLater() {
    co_await Engine::WaitForSecondsRealtime{AnswerTimeout};
    // Cleared before the call, or ReleaseAdButton would stop the very routine it is running in.
    release = Engine::InvalidRoutine;
    ReleaseAdButton();
}

void TelevisorWindow::ReleaseAdButton() {
    if (release != Engine::InvalidRoutine) {
        // The exchange empties the handle before StopRoutine runs, so a routine is never stopped
        // twice through it.
        StopRoutine(std::exchange(release, Engine::InvalidRoutine));
    }
    if (adButton) adButton->SetInteractable(true);
}

void TelevisorWindow::OnRewarded(const Events::Ads_RewardedEvent& event) {
    if (event.Type != AdTypes::TELEVISOR) return;
    // Nothing is paid here: the switch sets rewardTime, and GetReward or OnDisable turns that into
    // the crystal.
    SetBtnsAd(false);
}

void TelevisorWindow::OnClosed(const Events::Ads_Closed& /*event*/) { ReleaseAdButton(); }

void TelevisorWindow::OnFailed(const Events::Ads_FailedToShow& /*event*/) { ReleaseAdButton(); }

void TelevisorWindow::OnAvailability(const Events::Ads_AvailabilityChanged& event) {
    if (event.IsAvailable) ReleaseAdButton();
}

// The stage and the debt change together: showing the second stage arms GetReward, and going back
// to the first cancels whatever was owed, so pay before calling this with true.
void TelevisorWindow::SetBtnsAd(bool isAd) {
    if (firstStage) firstStage->SetActive(isAd);
    if (secondStage) secondStage->SetActive(!isAd);
    if (isAd) ReleaseAdButton();
    rewardTime = !isAd;
}

// Makes the same switch as OnRewarded without an event, so a call leaves one crystal owed.
void TelevisorWindow::HandleAdFinished() { SetBtnsAd(false); }

// Both callers clear rewardTime first, so one debt leads here once.
void TelevisorWindow::PayCrystal() {
    if (auto* balance = Core::State::BalanceController::Instance()) {
        balance->AddBalance(Core::State::PriceInfo(0, 1), Source);
    } else {
        Engine::Log::Error("TelevisorWindow.PayCrystal() no balance controller: the crystal is not given");
    }
}

void TelevisorWindow::GetReward() {
    if (!rewardTime) return;
    // Cleared before anything else, so neither a second tap nor OnDisable can pay for the same
    // video again.
    rewardTime = false;
    // Held back first: the counter shows the crystal when its icon lands.
    if (crystalWidget) {
        crystalWidget->Retain(1);
        heldBack = true;
    }
    PayCrystal();
    if (getRewardButton) getRewardButton->SetInteractable(false);
    StartRoutine(CollectRoutine());
}

Engine::Routine TelevisorWindow::CollectRoutine() {
    co_await Engine::WaitForSeconds{FlyDelay};
    auto flying = ResourceFlyingController::Instance();
    if (crystalWidget && heldBack) {
        // From here the flight answers for the retained crystal; with the flag still set,
        // OnDisable would release it a second time.
        heldBack = false;
        if (flying) {
            const auto rect = crystalObject ? Engine::UI::RectTransform::Of(*crystalObject) : nullptr;
            flying->Launch(rect ? rect->Position() : Engine::Vector3{}, crystalWidget, FlyingResourceType::Crystals, 1, false);
        } else {
            // With no flight to wait for, the counter may show the crystal now.
            crystalWidget->Release(1);
        }
    }
    co_await Engine::WaitForSeconds{NextDelay};
    // Made tappable again before the stage changes, as the next video's reward uses the same
    // button.
    if (getRewardButton) getRewardButton->SetInteractable(true);
    if (adsController && adsController->IsAdAvailableAndLoaded(AdTypes::TELEVISOR)) {
        SetBtnsAd(true);
    } else if (auto window = controller()) {
        window->Hide();
    }
}

void TelevisorWindow::OnDisable() {
    // Unsubscribed before the debt is settled, so a late reward event cannot set rewardTime again
    // afterwards.
    if (subscribed) {
        subscribed = false;
        EventManager::Unsubscribe(this, &TelevisorWindow::OnRewarded);
        EventManager::Unsubscribe(this, &TelevisorWindow::OnClosed);
        EventManager::Unsubscribe(this, &TelevisorWindow::OnFailed);
        EventManager::Unsubscribe(this, &TelevisorWindow::OnAvailability);
    }
    // A watched video's crystal that was not collected is still paid.
    if (rewardTime) {
        rewardTime = false;
        PayCrystal();
    }
    // A flight that never started gives its share back.
    if (crystalWidget && heldBack) crystalWidget->Release(1);
    heldBack = false;
    if (crystalWidget && widgetOverridden) {
        if (auto canvas = crystalWidget->GetComponent<Engine::UI::Canvas>()) canvas->SetOverrideSorting(false);
        widgetOverridden = false;
    }
}

} // namespace Quarvel::UI
