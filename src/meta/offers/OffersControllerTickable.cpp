/*
 * Sends the offer and timer of the cyclic slot, then of the lose slot, out as events on each tick
 * after State_Loaded has arrived. The handler stays subscribed for the object's lifetime, and
 * loaded is not set back.
 */
#include "meta/offers/OffersControllerTickable.h"

#include "events/EventManager.h"
#include "events/OfferEvents.h"
#include "events/StateEvents.h"
#include "meta/offers/OffersController.h"

namespace Quarvel::Core::State {

using Ostrel::Events::EventManager;

OffersControllerTickable::OffersControllerTickable() { EventManager::Subscribe(this, &OffersControllerTickable::OnStateLoaded); }

OffersControllerTickable::~OffersControllerTickable() { EventManager::Unsubscribe(this, &OffersControllerTickable::OnStateLoaded); }

void OffersControllerTickable::OnStateLoaded(const Events::State_Loaded&) { loaded = true; }

void OffersControllerTickable::Tick() {
    auto* offers = OffersController::Instance();
    if (!loaded || !offers) return;
    const auto cyclic = offers->GetActiveOffer(OfferType::CyclicOffer);
    // Fired with a null offer too when there is none; the local shared pointer keeps a present one
    // alive during the event.
    EventManager::Fire(Events::Offer_CyclicTimerChange(cyclic.get(), offers->GetActiveTimer(OfferType::CyclicOffer)));
    const auto lose = offers->GetActiveOffer(OfferType::LoseOffer);
    EventManager::Fire(Events::Offer_LoseTimerChange(lose.get(), offers->GetActiveTimer(OfferType::LoseOffer)));
}

} // namespace Quarvel::Core::State
