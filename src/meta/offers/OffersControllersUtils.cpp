/*
 * Turns the offers configuration into the list of shared rows the offer controllers work on, and
 * holds the searches over it and the routine that puts an offer into a slot. A search for a single
 * row takes the first match in configuration order, so that order decides between duplicates and
 * sets where the cyclic chain starts.
 */
#include "meta/offers/OffersControllersUtils.h"

#include "core/persistence/MonetizationStates.h"
#include "engine/Log.h"

#include <algorithm>
#include <stdexcept>

namespace Quarvel::Core::State {

bool OffersCatalogue::OffersIsActive(OfferType type) const {
    return Config && std::find(Config->enabledOffers.begin(), Config->enabledOffers.end(), type) != Config->enabledOffers.end();
}

OffersCatalogue OffersCatalogue::Decode(std::shared_ptr<Quarvel::Configs::OffersConfigData> config) {
    OffersCatalogue catalogue;
    if (config) catalogue.Config = std::move(config);
    const auto& rows = catalogue.Config->Data;
    // Config is kept, so the enabled types can still be asked for while Data stays empty.
    if (!rows.is_array()) {
        Engine::Log::Error("OffersCatalogue.Decode() the offers are no list; no offer is read");
        return catalogue;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        try {
            // Rows are read one at a time so that a bad one costs only itself. Data may then be
            // shorter than the list, and the logged index is the place in the configuration.
            catalogue.Data.push_back(Offer::FromJson(rows[i]));
        } catch (const std::exception& e) {
            const auto id = rows[i].is_object() && rows[i].contains("OfferId") ? rows[i]["OfferId"].dump() : std::string("(no id)");
            Engine::Log::Error("OffersCatalogue.Decode() offer row {0} {1} is left out: {2}", i, id, e.what());
        }
    }
    return catalogue;
}

void OffersControllersUtils::SetOffer(const OfferPtr& offer, OfferState& slot, OfferPtr& activeOffer) {
    // A null offer throws before the slot is touched. GlobalCooldown is left as it is, and saving
    // is up to the caller.
    if (!offer) throw std::runtime_error("OffersControllersUtils.SetOffer() the configuration names no such offer");
    slot.Timer.Stop();
    slot.Timer = OffTimer();
    slot.Timer.Start(OffTimer::TimeDelta::FromMin(static_cast<float>(offer->Lifetime)));
    slot.Id = offer->OfferId;
    slot.HasBeenSeen = false;
    activeOffer = offer;
}

OfferPtr OffersControllersUtils::GetOfferById(const std::vector<OfferPtr>& offers, const std::string& id) {
    for (const auto& offer : offers) {
        if (offer->OfferId == id) return offer;
    }
    return nullptr;
}

OfferPtr OffersControllersUtils::GetOfferById(const std::vector<OfferPtr>& offers, const std::string& id, OfferType type) {
    for (const auto& offer : offers) {
        if (offer->OfferId == id && offer->OfferType == type) return offer;
    }
    return nullptr;
}

OfferPtr OffersControllersUtils::GetStarterCyclicOfferOffers(const std::vector<OfferPtr>& offers) {
    for (const auto& offer : offers) {
        if (offer->OfferType == OfferType::CyclicOffer) return offer;
    }
    return nullptr;
}

std::vector<OfferPtr> OffersControllersUtils::OffersOfType(const std::vector<OfferPtr>& offers, OfferType type) {
    std::vector<OfferPtr> list;
    for (const auto& offer : offers) {
        if (offer->OfferType == type) list.push_back(offer);
    }
    return list;
}

std::vector<Quarvel::Configs::BaseOfferData> OffersControllersUtils::GetAllInApps(Quarvel::Configs::OffersDataSet& tables) {
    std::vector<Quarvel::Configs::BaseOfferData> list;
    for (const auto& [id, row] : tables.BaseOffersDictionary()) {
        // A row with CrystalPrice 0 and PricingTemplate 3 is listed; one with 50 and 3, or with 0
        // and 0, is left out.
        if (row.CrystalPrice == 0 && row.PricingTemplate != 0) list.push_back(row);
    }
    return list;
}

} // namespace Quarvel::Core::State
