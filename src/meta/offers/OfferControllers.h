#pragma once

#include "meta/LevelId.h"
#include "meta/offers/IOfferController.h"
#include "meta/offers/OffersControllersUtils.h"

#include <string>

namespace Quarvel::Core::State {

class OfferState;

// The chain of cyclic offers: each follows the last after its lifetime and a pause, or after
// the cooldown that a purchase starts.
class CyclicOffersController final : public IOfferController {
public:
    explicit CyclicOffersController(const OffersCatalogue& catalogue) : _catalogue(catalogue) {}

    OfferPtr GetOffer(OffersState& state) override;
    // The cached offer, else the slot's cyclic row (which is then cached); null while disabled.
    OfferPtr GetActiveOffer(OffersState& state) override;
    void DropActiveOffer() override { activeOffer.reset(); }
    const OffTimer* GetActiveTimer(OffersState& state) override;
    bool HasBeenSeen(const OffersState& state) override;
    std::vector<OfferPtr> GetOffers(OffersState& state) override;

private:
    const OffersCatalogue& _catalogue;
    OfferPtr activeOffer;
};

// The rows of one bank page; nothing is ever presented on its own.
class BankOffersController : public IOfferController {
public:
    BankOffersController(const OffersCatalogue& catalogue, OfferType type) : _catalogue(catalogue), _type(type) {}

    OfferPtr GetOffer(OffersState&) override { return nullptr; }
    OfferPtr GetActiveOffer(OffersState&) override { return nullptr; }
    void DropActiveOffer() override {}
    const OffTimer* GetActiveTimer(OffersState&) override { return nullptr; }
    bool HasBeenSeen(const OffersState&) override { return false; }
    // Empty (logged) when the page has no row.
    std::vector<OfferPtr> GetOffers(OffersState& state) override;

private:
    const OffersCatalogue& _catalogue;
    OfferType _type;
};

class OffersSmallBankController final : public BankOffersController {
public:
    explicit OffersSmallBankController(const OffersCatalogue& catalogue) : BankOffersController(catalogue, OfferType::SmallBankOffer) {}
};

class BigBankOffersController final : public BankOffersController {
public:
    explicit BigBankOffersController(const OffersCatalogue& catalogue) : BankOffersController(catalogue, OfferType::BigBankOffer) {}
    int GetStep(const OffersState&) const { return 0; }
};

// The lose slot: it is never filled here, only read.
class LoseOffersController final : public IOfferController {
public:
    explicit LoseOffersController(const OffersCatalogue& catalogue) : _catalogue(catalogue) {}

    OfferPtr GetOffer(OffersState&) override { return nullptr; }
    OfferPtr GetActiveOffer(OffersState& state) override;
    void DropActiveOffer() override { activeOffer.reset(); }
    const OffTimer* GetActiveTimer(OffersState& state) override;
    bool HasBeenSeen(const OffersState& state) override;
    std::vector<OfferPtr> GetOffers(OffersState&) override { return {}; }

private:
    const OffersCatalogue& _catalogue;
    OfferPtr activeOffer;
};

// The offer forced on a level: the first row of the level whose id is not the one presented last.
class WinOffersController final : public IOfferController {
public:
    explicit WinOffersController(const OffersCatalogue& catalogue) : _catalogue(catalogue) {}

    OfferPtr GetOffer(OffersState& state) override;
    OfferPtr GetActiveOffer(OffersState&) override { return nullptr; }
    void DropActiveOffer() override {}
    const OffTimer* GetActiveTimer(OffersState&) override { return nullptr; }
    bool HasBeenSeen(const OffersState&) override { return false; }
    std::vector<OfferPtr> GetOffers(OffersState&) override { return {}; }
    bool LevelHasWinOffer(const std::string& levelId) const;

private:
    const OffersCatalogue& _catalogue;
    OfferPtr activeOffer;
};

} // namespace Quarvel::Core::State
