#pragma once

#include "core/config/IapConfig.h"
#include "meta/Offer.h"
#include "meta/OfferType.h"

#include <memory>
#include <string>
#include <vector>

namespace Quarvel::Core::State {

class OfferState;
using OfferPtr = std::shared_ptr<Offer>;

// The decoded offers configuration: the catalogue rows that could be read, in authored order,
// and the configuration they came from.
struct OffersCatalogue {
    std::vector<OfferPtr> Data;
    std::shared_ptr<Quarvel::Configs::OffersConfigData> Config = std::make_shared<Quarvel::Configs::OffersConfigData>();

    bool OffersIsActive(OfferType type) const;

    // Each row on its own: a row that cannot be read (a missing id, an unknown reward kind, a
    // field of the wrong type) is logged with its index and left out; the others still count.
    static OffersCatalogue Decode(std::shared_ptr<Quarvel::Configs::OffersConfigData> config);
};

class OffersControllersUtils {
public:
    // A new lifetime for `offer` in the slot, starting now on the game clock, unseen; the
    // controller's cached offer becomes it. No offer throws: the chain names a missing row.
    static void SetOffer(const OfferPtr& offer, OfferState& slot, OfferPtr& activeOffer);
    static OfferPtr GetOfferById(const std::vector<OfferPtr>& offers, const std::string& id);
    static OfferPtr GetOfferById(const std::vector<OfferPtr>& offers, const std::string& id, OfferType type);
    // The first cyclic row; null when there is none.
    static OfferPtr GetStarterCyclicOfferOffers(const std::vector<OfferPtr>& offers);
    static std::vector<OfferPtr> OffersOfType(const std::vector<OfferPtr>& offers, OfferType type);
    // The base rows sold through the store (no crystal price, a pricing template).
    static std::vector<Quarvel::Configs::BaseOfferData> GetAllInApps(Quarvel::Configs::OffersDataSet& tables);
};

} // namespace Quarvel::Core::State
