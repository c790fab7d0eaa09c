#pragma once

#include "meta/purchases/IPurchaseOffers.h"

#include <memory>
#include <vector>

namespace Quarvel::Core::State {

// The catalogue of "Configs/IapConfig" with no offer slots: no cyclic, lose or win offer is ever
// active, so a purchase starts no cooldown and clears no slot.
class ConfiguredOffers final : public IPurchaseOffers {
public:
    // The shipped configuration; a missing or bad one leaves the catalogue empty, logged.
    ConfiguredOffers();
    explicit ConfiguredOffers(std::vector<OfferPtr> catalogue, std::shared_ptr<Quarvel::Configs::OffersVisual> visual = nullptr);

    const std::vector<OfferPtr>& GetAllInApps() const override { return _offers; }
    OfferPtr GetOfferById(const std::string& offerId) const override;
    std::vector<OfferPtr> GetOffers(OfferType type) override;
    bool IsContain(OfferType type, const std::string& offerId) override;
    OfferPtr GetActiveOffer(OfferType) override { return nullptr; }
    const OffTimer* GetActiveTimer(OfferType) override { return nullptr; }
    void LookAtOffer() override {}
    void ChangePlayerTierOnPurchase(const OfferPtr&) override {}
    void PurchaseOffer(const OfferPtr& offer) override;
    std::shared_ptr<Quarvel::Configs::OffersVisual> OffersVisual() const override { return _visual; }

private:
    std::vector<OfferPtr> _offers;
    std::shared_ptr<Quarvel::Configs::OffersVisual> _visual;
};

} // namespace Quarvel::Core::State
