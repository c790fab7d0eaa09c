/*
 * Keeps the lobby's ad entry in step with the ads timer. An Ads_TVTimerChange goes to
 * OnTimerChange, which asks the AdsController whether a televisor ad is loaded and sets button,
 * animation and tooltip from that one answer. The subscription lasts from OnEnable to OnDisable,
 * so a hidden widget gets no events. A tap checks only the network, since the button's
 * interactable state already stands for the ad's readiness.
 */
#include "ui/windows/ads/TelevisorWidgetScript.h"

#include "core/utils/Format.h"
#include "engine/GameObject.h"
#include "engine/localization/LocalizationParamsManager.h"
#include "engine/motion/Skeleton.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "events/AdsEvents.h"
#include "events/EventManager.h"
#include "meta/MetaGateways.h"
#include "meta/ads/AdsController.h"
#include "services/NetworkController.h"
#include "ui/WindowManager.h"
#include "ui/tooltips/TooltipSummoner.h"
#include "ui/windows/NoInternetWindow.h"
#include "ui/windows/ads/TelevisorWindow.h"

namespace Quarvel::UI {

using Core::State::AdTypes;
using Ostrel::Events::EventManager;

void TelevisorWidgetScript::Inject(Engine::DI::Container& /*container*/) { Init(Core::State::AdsController::FromState()); }

void TelevisorWidgetScript::Init(std::shared_ptr<Core::State::AdsController> controller) {
    // Null leaves the present controller in place; OnEnable fetches one from the state if there is
    // still none.
    if (controller) adsController = std::move(controller);
}

std::string TelevisorWidgetScript::PrettyLeft(Ostrel::State::Common::TimeDelta left) {
    using Core::Utils::Format;
    // The largest unit above zero picks the form: 1 day 2 h 3 min 4 s gives "1:02:03:04", while 5
    // min 7 s gives "05:07".
    if (left.Days() > 0) return Format("{0:D1}:{1:D2}:{2:D2}:{3:D2}", left.Days(), left.Hours(), left.Minutes(), left.Seconds());
    if (left.Hours() > 0) return Format("{0:D2}:{1:D2}:{2:D2}", left.Hours(), left.Minutes(), left.Seconds());
    return Format("{0:D2}:{1:D2}", left.Minutes(), left.Seconds());
}

void TelevisorWidgetScript::Start() {
    if (button) {
        button->OnClick.RemoveAllListeners();
        // The widget owns the button, so a strong pointer in the button's listener would close a
        // cycle and neither would be freed.
        std::weak_ptr<TelevisorWidgetScript> weak = SharedFromThis<TelevisorWidgetScript>();
        button->OnClick.AddListener([weak] {
            if (auto self = weak.lock()) self->OnClick();
        });
    }
    const auto* locks = Core::State::MetaGateways::Locks();
    if (locks && locks->IsLocked(Core::State::LockId::Ads)) GetGameObject()->SetActive(false);
}

void TelevisorWidgetScript::OnEnable() {
    if (!adsController) adsController = Core::State::AdsController::FromState();
    if (tooltipSummoner) tooltipSummoner->SetEnabled(false);
    if (animation) animation->Play();
    // The flag pairs one Subscribe with one Unsubscribe, so a repeated enable cannot make
    // OnTimerChange run twice per event.
    if (!subscribed) {
        subscribed = true;
        EventManager::Subscribe(this, &TelevisorWidgetScript::OnTimerChange);
    }
}

void TelevisorWidgetScript::OnDisable() {
    if (!subscribed) return;
    subscribed = false;
    EventManager::Unsubscribe(this, &TelevisorWidgetScript::OnTimerChange);
}

void TelevisorWidgetScript::OnTimerChange(const Events::Ads_TVTimerChange& event) {
    const bool ready = adsController && adsController->IsAdAvailableAndLoaded(AdTypes::TELEVISOR);
    if (button) button->SetInteractable(ready);
    if (tooltipSummoner) tooltipSummoner->SetEnabled(!ready && event.Timer.Seconds() > 0);
    if (animation) {
        if (ready) {
            animation->Play();
        } else {
            animation->Freeze();
        }
    }
    if (ready) return;
    const auto seconds = static_cast<std::int32_t>(event.Timer.Seconds());
    // The text is rebuilt only when the seconds value changes; the start value of -1 lets a first
    // event at 0 through.
    if (seconds == _lastTimeSeconds) return;
    _lastTimeSeconds = seconds;
    if (tooltipParams) tooltipParams->SetParameterValue("PRETTY", PrettyLeft(event.Timer), false);
    if (tooltipSummoner) tooltipSummoner->ForceUpdateText(TooltipTerm, tooltipParams);
}

void TelevisorWidgetScript::OnClick() {
    const auto* network = Quarvel::State::NetworkController::Instance();
    // A missing NetworkController counts as being offline.
    if (network && network->NetworkReachable()) {
        WindowManager::ShowWindow<TelevisorWindow>([](TelevisorWindow& window) { window.Show(); });
    } else {
        WindowManager::ShowWindow<NoInternetWindow>([](NoInternetWindow& window) { window.Show(); });
    }
}

} // namespace Quarvel::UI
