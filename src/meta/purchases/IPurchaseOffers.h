#pragma once

#include "meta/Offer.h"
#include "meta/OfferType.h"

#include <memory>
#include <string>
#include <vector>

namespace Quarvel::Configs {
class OffersVisual;
}

namespace Quarvel::Core::State {

class OffTimer;
using OfferPtr = std::shared_ptr<Offer>;

// What the purchases, the shop and the price buttons ask of the offers controller: the catalogue,
// the bank lists, the active cyclic offer and the purchase bookkeeping. The offers controller
// implements it; until then `ConfiguredOffers` answers from the configuration alone.
class IPurchaseOffers {
public:
    virtual ~IPurchaseOffers() = default;

    // The whole catalogue in authored order, whatever the type.
    virtual const std::vector<OfferPtr>& GetAllInApps() const = 0;
    // The first row with the id, of any type; null when none.
    virtual OfferPtr GetOfferById(const std::string& offerId) const = 0;
    // The rows of a bank list; empty when the list is (logged).
    virtual std::vector<OfferPtr> GetOffers(OfferType type) = 0;
    virtual bool IsContain(OfferType type, const std::string& offerId) = 0;
    // The slot's offer and timer; null when none.
    virtual OfferPtr GetActiveOffer(OfferType type) = 0;
    virtual const OffTimer* GetActiveTimer(OfferType type) = 0;
    virtual void LookAtOffer() = 0;
    virtual void ChangePlayerTierOnPurchase(const OfferPtr& offer) = 0;
    // Fires Purchase_Complete with the offer's id, or PurchasingError when there is none.
    virtual void PurchaseOffer(const OfferPtr& offer) = 0;
    // Null when the presentation asset is missing.
    virtual std::shared_ptr<Quarvel::Configs::OffersVisual> OffersVisual() const = 0;
};

} // namespace Quarvel::Core::State
