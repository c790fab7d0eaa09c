/*
 * Offers to double a win's coins for a watched ad. TryInitButton stores the amount and the
 * callback, subscribes and decides whether the button shows; each connection change decides it
 * again, and the reward event runs the callback and ends the cycle. The ad controller is a raw
 * pointer that this class doesn't own, so it has to outlive its use here.
 */
#include "ui/windows/levelflow/WinWindowDoubleRewardsButton.h"

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "events/AdsEvents.h"
#include "events/EventManager.h"
#include "events/ServiceEvents.h"
#include "services/NetworkController.h"
#include "ui/windows/levelflow/LevelFlowHooks.h"

namespace Quarvel::UI {

namespace {
using Ostrel::Events::EventManager;

bool Reachable() {
    const auto* network = Quarvel::State::NetworkController::Instance();
    return network && network->NetworkReachable();
}
} // namespace

void WinWindowDoubleRewardsButton::Show(bool shown) {
    if (adBtn) adBtn->GetGameObject()->SetActive(shown);
}

bool WinWindowDoubleRewardsButton::IsShown() const { return adBtn && adBtn->GetGameObject()->ActiveInHierarchy(); }

void WinWindowDoubleRewardsButton::TryInitButton(bool isHard, std::function<void()> onFire, std::int32_t coins) {
    if (isHard) {
        Show(false);
        return;
    }
    // A controller set through Init wins; the hook is asked only while there is none.
    if (!adsController) adsController = LevelFlowHooks::DoublingAd();
    totalEarnedCoins = coins;
    onFireDoubleScore = std::move(onFire);
    // The flag keeps a repeated setup from subscribing both handlers twice.
    if (!subscribed) {
        EventManager::Subscribe(this, &WinWindowDoubleRewardsButton::OnRewarded);
        EventManager::Subscribe(this, &WinWindowDoubleRewardsButton::OnConnectionChanged);
        subscribed = true;
    }
    Show(adsController && adsController->IsAdAvailableAndLoaded() && Reachable());
    if (adBtn) {
        adBtn->OnClick.RemoveAllListeners();
        // The listener is kept by a button this component itself holds, so a strong pointer in it
        // would form a cycle.
        std::weak_ptr<WinWindowDoubleRewardsButton> weak = SharedFromThis<WinWindowDoubleRewardsButton>();
        adBtn->OnClick.AddListener([weak] {
            if (auto self = weak.lock()) self->StartAds();
        });
    }
}

void WinWindowDoubleRewardsButton::StartAds() {
    if (!adsController) return;
    adsController->ShowRewardedAd(totalEarnedCoins);
}

void WinWindowDoubleRewardsButton::OnRewarded(const Events::Ads_RewardedEvent& /*e*/) {
    if (onFireDoubleScore) onFireDoubleScore();
    Show(false);
    // Without this a later connection change could show the button again.
    Unsubscribe();
    if (adBtn) adBtn->OnClick.RemoveAllListeners();
}

void WinWindowDoubleRewardsButton::OnConnectionChanged(const Events::Network_ConnectionStatusChanged& e) {
    // Takes the reachability from the event instead of asking the network controller.
    Show(adsController && adsController->IsAdAvailableAndLoaded() && e.NetworkReacheable);
}

void WinWindowDoubleRewardsButton::Unsubscribe() {
    if (!subscribed) return;
    EventManager::Unsubscribe(this, &WinWindowDoubleRewardsButton::OnRewarded);
    EventManager::Unsubscribe(this, &WinWindowDoubleRewardsButton::OnConnectionChanged);
    subscribed = false;
}

void WinWindowDoubleRewardsButton::OnDestroy() {
    Unsubscribe();
    if (adBtn) adBtn->OnClick.RemoveAllListeners();
}

} // namespace Quarvel::UI
