/*
 * Answers catalogue questions from a list of offers read once at construction, by linear searches
 * in authored order. Rows are handed out as shared pointers to the same objects, so a change made
 * through one is seen by all holders. The crediting step only raises events: one for a delivered
 * offer, another for a missing offer or an exception.
 */
#include "meta/purchases/ConfiguredOffers.h"

#include "core/config/IapConfig.h"
#include "core/config/OffersVisual.h"
#include "engine/Log.h"
#include "events/EventManager.h"
#include "events/PurchaseEvents.h"

namespace Quarvel::Core::State {

using Codes = Events::PurchasingError::PurchasingErrorCodes;

ConfiguredOffers::ConfiguredOffers() {
    try {
        // An exception from loading or parsing ends here, so construction goes on with an empty
        // list and lookups then find nothing. The presentation asset is loaded after the try
        // block, whatever became of the offers.
        const auto config = Quarvel::Configs::IapConfig::LoadDefault();
        _offers = Offer::ListFromJson(config->GetConfigData()->Data);
    } catch (const std::exception& e) {
        Engine::Log::Error("ConfiguredOffers() the offers configuration is unusable: {0}", e.what());
    }
    _visual = Quarvel::Configs::OffersVisual::Load();
}

ConfiguredOffers::ConfiguredOffers(std::vector<OfferPtr> catalogue, std::shared_ptr<Quarvel::Configs::OffersVisual> visual)
    : _offers(std::move(catalogue)), _visual(std::move(visual)) {}

OfferPtr ConfiguredOffers::GetOfferById(const std::string& offerId) const {
    for (const auto& offer : _offers) {
        if (offer->OfferId == offerId) return offer;
    }
    return nullptr;
}

std::vector<OfferPtr> ConfiguredOffers::GetOffers(OfferType type) {
    std::vector<OfferPtr> list;
    for (const auto& offer : _offers) {
        if (offer->OfferType == type) list.push_back(offer);
    }
    if (list.empty()) Engine::Log::Info("{0} are empty", Utils::EnumTraits<OfferType>::ToString(type));
    return list;
}

bool ConfiguredOffers::IsContain(OfferType type, const std::string& offerId) {
    for (const auto& offer : _offers) {
        if (offer->OfferType == type && offer->OfferId == offerId) return true;
    }
    return false;
}

// A std::exception that comes out of firing Purchase_Complete is turned into a PurchasingError, so
// it does not reach the payout that called this and make it count as failed.
void ConfiguredOffers::PurchaseOffer(const OfferPtr& offer) {
    using Ostrel::Events::EventManager;
    if (!offer) {
        EventManager::Fire(Events::PurchasingError("error", Codes::PayoutCreditingOfferIsNull));
        return;
    }
    try {
        EventManager::Fire(Events::Purchase_Complete(offer->OfferId));
    } catch (const std::exception& e) {
        EventManager::Fire(Events::PurchasingError(
            "exception", fmt::format("{0}. {1}", Utils::EnumTraits<Codes>::ToString(Codes::PayoutCreditingException), e.what())));
    }
}

} // namespace Quarvel::Core::State
