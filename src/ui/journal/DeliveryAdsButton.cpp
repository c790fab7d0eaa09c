/*
 * Keeps a rewarded-ad button in step with the ad and network state and turns a click into a
 * request for an ad. Init stores the card, subscribes to the events and hooks the click; from then
 * on each of those events reruns ForceUpdateAdButton, which works out visibility and usability
 * afresh. A click runs the same refresh before it asks for the ad, naming the item in the card's
 * current row.
 */
#include "ui/journal/DeliveryAdsButton.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "events/AdsEvents.h"
#include "events/EventManager.h"
#include "events/ServiceEvents.h"
#include "meta/upgrades/UpgradesController.h"
#include "meta/upgrades/UpgradesSeams.h"
#include "services/NetworkController.h"
#include "ui/journal/JournalCard.h"
#include "ui/journal/JournalItem.h"

namespace Quarvel::UI {

using Ostrel::Events::EventManager;

void DeliveryAdsButton::Init(JournalCard* card) {
    if (!Attached()) return;
    journalCard = card;
    Listen();
    // Skipped once the Button has been found, so a repeated Init can change the card without
    // adding a second click handler. The handler holds a weak pointer and so does not keep this
    // component alive.
    if (!mainButton) {
        mainButton = GetComponent<Engine::UI::Button>();
        if (mainButton) {
            std::weak_ptr<DeliveryAdsButton> weak = SharedFromThis<DeliveryAdsButton>();
            mainButton->OnClick.AddListener([weak] {
                if (auto self = weak.lock()) self->DeliveryBoostForAd();
            });
        }
    }
    ForceUpdateAdButton();
}

void DeliveryAdsButton::Listen() {
    if (listening) return;
    listening = true;
    EventManager::Subscribe(this, &DeliveryAdsButton::OnAdsEvent<Events::Ads_Closed>);
    EventManager::Subscribe(this, &DeliveryAdsButton::OnAdsEvent<Events::Ads_RewardedEvent>);
    EventManager::Subscribe(this, &DeliveryAdsButton::OnAdsEvent<Events::Ads_FailedToShow>);
    EventManager::Subscribe(this, &DeliveryAdsButton::OnAdsEvent<Events::Ads_AvailabilityChanged>);
    EventManager::Subscribe(this, &DeliveryAdsButton::OnAdsEvent<Events::Network_ConnectionStatusChanged>);
}

void DeliveryAdsButton::DestroyNow() {
    StopListening();
    journalCard = nullptr;
    UIBehaviour::DestroyNow();
}

// The button hides itself, so it keeps listening until it is destroyed.
void DeliveryAdsButton::StopListening() {
    if (!listening) return;
    listening = false;
    EventManager::Unsubscribe(this, &DeliveryAdsButton::OnAdsEvent<Events::Ads_Closed>);
    EventManager::Unsubscribe(this, &DeliveryAdsButton::OnAdsEvent<Events::Ads_RewardedEvent>);
    EventManager::Unsubscribe(this, &DeliveryAdsButton::OnAdsEvent<Events::Ads_FailedToShow>);
    EventManager::Unsubscribe(this, &DeliveryAdsButton::OnAdsEvent<Events::Ads_AvailabilityChanged>);
    EventManager::Unsubscribe(this, &DeliveryAdsButton::OnAdsEvent<Events::Network_ConnectionStatusChanged>);
}

void DeliveryAdsButton::ForceUpdateAdButton() {
    // An event may still reach a button whose window is gone; it has nothing left to show.
    if (!Attached()) {
        StopListening();
        return;
    }
    auto* ads = Meta::UpgradesSeams::Ads();
    const auto* network = State::NetworkController::Instance();
    const bool offered = ads && ads->IsAdAvailable() && network && network->NetworkReachable() && !Meta::UpgradesController::FreePayoff;
    GetGameObject()->SetActive(offered);
    // Shown and usable are separate: with an ad available but none loaded, the button stays
    // visible and cannot be pressed.
    if (mainButton) mainButton->SetInteractable(ads && ads->IsSomeAdLoaded());
}

void DeliveryAdsButton::DeliveryBoostForAd() {
    // The refresh comes first because the state may have changed since the last event, and the
    // checks below read the flags it sets.
    ForceUpdateAdButton();
    if (!Attached() || !GetGameObject()->ActiveSelf() || !mainButton || !mainButton->IsInteractable()) return;
    // Blocks a second click while the ad is being requested; the next refresh sets the flag again
    // from whether an ad is loaded.
    mainButton->SetInteractable(false);
    JournalItem* row = journalCard ? journalCard->CurrentItem() : nullptr;
    if (!row || !row->Item()) return;
    // The id, which the ads controller reads back to halve that delivery.
    if (auto* ads = Meta::UpgradesSeams::Ads()) ads->ShowRewardedAd({{"CurItem", row->Item()->Name}});
}

} // namespace Quarvel::UI
