#pragma once

#include "meta/Offer.h"

#include <memory>
#include <vector>

namespace Quarvel::Core::State {

class OffersState;
class OffTimer;
using OfferPtr = std::shared_ptr<Offer>;

// The work of one offer type on the saved slots. GetOffer may change a slot; the caller saves.
class IOfferController {
public:
    virtual ~IOfferController() = default;
    // The offer to present now; null when none.
    virtual OfferPtr GetOffer(OffersState& state) = 0;
    virtual OfferPtr GetActiveOffer(OffersState& state) = 0;
    virtual void DropActiveOffer() = 0;
    virtual const OffTimer* GetActiveTimer(OffersState& state) = 0;
    virtual bool HasBeenSeen(const OffersState& state) = 0;
    virtual std::vector<OfferPtr> GetOffers(OffersState& state) = 0;
};

} // namespace Quarvel::Core::State
