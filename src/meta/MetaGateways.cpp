/*
 * Stores each registered gateway in a ResettableSlot chosen by its interface type, so a setter and
 * its getter must name the same type. Getters hand out raw pointers that are null while nothing is
 * registered, so callers have to test them.
 */
#include "meta/MetaGateways.h"

#include "meta/ResettableSlot.h"

namespace Quarvel::Core::State {

void MetaGateways::SetAnalytics(std::shared_ptr<IEconomyAnalytics> analytics) { ResettableSlot<IEconomyAnalytics>::Set(std::move(analytics)); }
IEconomyAnalytics* MetaGateways::Analytics() { return ResettableSlot<IEconomyAnalytics>::Get(); }

// LivesController registers itself through a pointer that owns nothing, so it has to set null here
// before it is destroyed; LocksController does the same with SetLocks.
void MetaGateways::SetLives(std::shared_ptr<ILivesGateway> lives) { ResettableSlot<ILivesGateway>::Set(std::move(lives)); }
ILivesGateway* MetaGateways::Lives() { return ResettableSlot<ILivesGateway>::Get(); }

void MetaGateways::SetBoosters(std::shared_ptr<IBoostersGateway> boosters) { ResettableSlot<IBoostersGateway>::Set(std::move(boosters)); }
IBoostersGateway* MetaGateways::Boosters() { return ResettableSlot<IBoostersGateway>::Get(); }

void MetaGateways::SetLocks(std::shared_ptr<ILocksGateway> locks) { ResettableSlot<ILocksGateway>::Set(std::move(locks)); }
ILocksGateway* MetaGateways::Locks() { return ResettableSlot<ILocksGateway>::Get(); }

void MetaGateways::SetUpgrades(std::shared_ptr<IUpgradesGateway> upgrades) { ResettableSlot<IUpgradesGateway>::Set(std::move(upgrades)); }
IUpgradesGateway* MetaGateways::Upgrades() { return ResettableSlot<IUpgradesGateway>::Get(); }

void MetaGateways::SetExchangeWindow(ExchangeWindowOpener opener) {
    // An empty function is stored as null, so a non-null ExchangeWindow() can be called without a
    // second test.
    ResettableSlot<const ExchangeWindowOpener>::Set(opener ? std::make_shared<const ExchangeWindowOpener>(std::move(opener)) : nullptr);
}
const ExchangeWindowOpener* MetaGateways::ExchangeWindow() { return ResettableSlot<const ExchangeWindowOpener>::Get(); }

} // namespace Quarvel::Core::State
