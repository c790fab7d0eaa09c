/*
 * Picks the offer that each kind of slot presents and answers questions about it from the shared
 * catalogue and the saved OffersState. The cyclic chain and the win offer fill their slot through
 * SetOffer, which also restarts its timer and clears the seen flag. Nothing here saves, so whoever
 * calls GetOffer has to write the state if a slot changed.
 */
#include "meta/offers/OfferControllers.h"

#include "core/persistence/MonetizationStates.h"
#include "engine/Log.h"
#include "meta/MetaGateways.h"
#include "meta/ProgressController.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Quarvel::Core::State {

using U = OffersControllersUtils;
using Utils::EnumTraits;

namespace {

bool CyclicLocked() {
    const auto* locks = MetaGateways::Locks();
    return locks && locks->IsLocked(LockId::CyclicOfferEntryLevel);
}

// A looked-up slot row is shown in the bank when a little lot of the same id exists.
OfferPtr LookUp(const OffersCatalogue& catalogue, const OfferState& slot, OfferType type) {
    auto offer = U::GetOfferById(catalogue.Data, slot.Id, type);
    if (offer) offer->CanBeShownInBank = U::GetOfferById(catalogue.Data, offer->OfferId, OfferType::SmallBankOffer) != nullptr;
    return offer;
}

// The row a chain names; a missing one is an error of the configuration.
const OfferPtr& Named(const OfferPtr& offer, const std::string& id, const char* what) {
    // Throws before the caller's SetOffer runs, so the slot keeps its id and timer. The result
    // refers to the argument, often a temporary, and must be used within the same expression.
    if (!offer) throw std::runtime_error(fmt::format("the configuration has no {0} '{1}'", what, id));
    return offer;
}

} // namespace

OfferPtr CyclicOffersController::GetOffer(OffersState& state) {
    if (!_catalogue.OffersIsActive(OfferType::CyclicOffer) || CyclicLocked()) return nullptr;
    auto& slot = state.CyclicOffer;
    const auto current = U::GetOfferById(_catalogue.Data, slot.Id, OfferType::CyclicOffer);
    // A slot id without a cyclic row in the catalogue starts the chain at its first row.
    if (!current) {
        U::SetOffer(Named(U::GetStarterCyclicOfferOffers(_catalogue.Data), "", "cyclic offer to start with"), slot, activeOffer);
        return activeOffer;
    }
    // The cooldown is judged before the lifetime, so a bought offer moves on by nextOffer_onBuy.
    // Without the Stop, the next call would find the same cooldown run out again and skip one more
    // offer.
    if (slot.GlobalCooldown.IsActive() && slot.GlobalCooldown.TimeLeft().Span <= 0) {
        slot.GlobalCooldown.Stop();
        U::SetOffer(
            Named(U::GetOfferById(_catalogue.Data, current->nextOffer_onBuy, OfferType::CyclicOffer), current->nextOffer_onBuy, "cyclic offer"), slot,
            activeOffer);
        return activeOffer;
    }
    if (slot.GlobalCooldown.IsActive()) return nullptr;
    // With a Lifetime of 60 and a timeToSwitch_onExpiration of 30, the next offer comes once more
    // than 90 minutes have passed since StartTime. Until then, the pause included, the current one
    // is still returned.
    const auto switchTime =
        slot.Timer.StartTime + slot.Timer.DeltaTime + OffTimer::TimeDelta::FromMin(static_cast<float>(current->timeToSwitch_onExpiration));
    if (switchTime < slot.Timer.CurrentTimerTime()) {
        U::SetOffer(Named(U::GetOfferById(_catalogue.Data, current->nextOffer_onExpiration), current->nextOffer_onExpiration, "offer"), slot,
                    activeOffer);
        return activeOffer;
    }
    return current;
}

OfferPtr CyclicOffersController::GetActiveOffer(OffersState& state) {
    if (!_catalogue.OffersIsActive(OfferType::CyclicOffer)) return nullptr;
    // A failed lookup leaves the cache null, so it is tried again on the next call.
    if (!activeOffer) activeOffer = LookUp(_catalogue, state.CyclicOffer, OfferType::CyclicOffer);
    return activeOffer;
}

const OffTimer* CyclicOffersController::GetActiveTimer(OffersState& state) { return &state.CyclicOffer.Timer; }

bool CyclicOffersController::HasBeenSeen(const OffersState& state) { return state.CyclicOffer.HasBeenSeen; }

std::vector<OfferPtr> CyclicOffersController::GetOffers(OffersState&) { return U::OffersOfType(_catalogue.Data, OfferType::CyclicOffer); }

std::vector<OfferPtr> BankOffersController::GetOffers(OffersState&) {
    auto list = U::OffersOfType(_catalogue.Data, _type);
    if (list.empty()) Engine::Log::Info("{0} are empty", EnumTraits<OfferType>::ToString(_type));
    return list;
}

OfferPtr LoseOffersController::GetActiveOffer(OffersState& state) {
    if (!activeOffer) activeOffer = LookUp(_catalogue, state.LoseOffer, OfferType::LoseOffer);
    return activeOffer;
}

const OffTimer* LoseOffersController::GetActiveTimer(OffersState& state) { return &state.LoseOffer.Timer; }

bool LoseOffersController::HasBeenSeen(const OffersState& state) { return state.LoseOffer.HasBeenSeen; }

OfferPtr WinOffersController::GetOffer(OffersState& state) {
    if (!_catalogue.OffersIsActive(OfferType::WinOffer)) return nullptr;
    const auto* progress = ProgressController::Instance();
    if (!progress) return nullptr;
    const auto& level = progress->LevelId();
    // SetOffer stores the id, so a level with rows A and B gives A, B, A on successive calls. A
    // level with a single row gives it once, then null while the slot holds that id.
    for (const auto& offer : _catalogue.Data) {
        if (offer->OfferType != OfferType::WinOffer || !(offer->forceShowOnLevel == level) || offer->OfferId == state.WinOffer.Id) continue;
        U::SetOffer(offer, state.WinOffer, activeOffer);
        return offer;
    }
    return nullptr;
}

bool WinOffersController::LevelHasWinOffer(const std::string& levelId) const {
    const auto* row = _catalogue.Config->OffersDataSet.OffersLevelsDictionary().Find(levelId);
    return row && row->HasWinOffer;
}

} // namespace Quarvel::Core::State
