/*
 * Decides on enabling whether a rewarded-ad button may be seen, and wires the lobby button that
 * leads to the shop. AdvertisingButton uses an injected controller or fetches one from the state,
 * and listens for failed shows only while it is usable.
 */
#include "ui/windows/ads/AdvertisingButton.h"

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "events/AdsEvents.h"
#include "events/EventManager.h"
#include "meta/ads/AdsController.h"
#include "ui/WindowManager.h"
#include "ui/windows/NoInternetWindow.h"
#include "ui/windows/ShopWindow.h"

namespace Quarvel::UI {

using Ostrel::Events::EventManager;

void AdvertisingButton::Inject(Engine::DI::Container& /*container*/) { Init(Core::State::AdsController::FromState()); }

void AdvertisingButton::Init(std::shared_ptr<Core::State::AdsController> controller) {
    // A null controller is ignored, so one already held is kept.
    if (controller) adsController = std::move(controller);
}

void AdvertisingButton::OnEnable() {
    if (!adsController) adsController = Core::State::AdsController::FromState();
    if (!adsController || !adsController->IsSomeAdLoaded()) {
        GetGameObject()->SetActive(false);
        return;
    }
    // The flag pairs each Subscribe with one Unsubscribe; a button that hid itself above never
    // subscribed, and OnDisable then does nothing.
    if (!subscribed) {
        subscribed = true;
        EventManager::Subscribe(this, &AdvertisingButton::OnFailed);
    }
}

void AdvertisingButton::OnDisable() {
    if (!subscribed) return;
    subscribed = false;
    EventManager::Unsubscribe(this, &AdvertisingButton::OnFailed);
}

void AdvertisingButton::OnFailed(const Events::Ads_FailedToShow& /*event*/) {
    WindowManager::ShowWindow<NoInternetWindow>([](NoInternetWindow& window) { window.Show(); });
    GetGameObject()->SetActive(false);
}

void AddCrystalsButton::OnEnable() {
    if (notificationMark) notificationMark->SetActive(false);
    if (!button) button = GetComponent<Engine::UI::Button>();
    if (!button) return;
    // OnEnable can run many times, and without this each run would add another shop opening to one
    // tap.
    button->OnClick.RemoveAllListeners();
    button->OnClick.AddListener([] { WindowManager::ShowWindow<ShopWindow>([](ShopWindow& shop) { shop.Show(Source); }); });
}

} // namespace Quarvel::UI
