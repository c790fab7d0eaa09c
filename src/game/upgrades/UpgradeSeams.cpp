/*
 * Finds the upgrade shop, the record owner and the level index for the upgrade code, and resets
 * the shop when it or the record owner is replaced.
 */
#include "game/upgrades/UpgradeSeams.h"

#include "engine/resources/Resources.h"
#include "game/level/CityConfig.h"
#include "game/level/LevelServices.h"
#include "game/upgrades/UpgradeShop.h"
#include "meta/ResettableSlot.h"

namespace Quarvel::Game {

using Core::State::ResettableSlot;

std::shared_ptr<UpgradeShop> UpgradeSeams::CityShop() {
    if (const auto& shop = ResettableSlot<UpgradeShop>::Shared()) return shop;
    if (const auto config = CityConfig::Instance()) {
        // A city shop that is null or of another type fails the cast, and the search goes on to
        // the default resource.
        if (auto shop = std::dynamic_pointer_cast<UpgradeShop>(config->upgradeShop)) return shop;
    }
    return Engine::Resources::Load<UpgradeShop>(UpgradeShop::DefaultPath);
}

IUpgradeRecords* UpgradeSeams::Records() { return ResettableSlot<IUpgradeRecords>::Get(); }

std::int32_t UpgradeSeams::CurrentLevelIndex() {
    const auto& progress = LevelServices::Current().Progress;
    return progress ? progress->GetCurrentLevelIndex() : 0;
}

void UpgradeSeams::SetCityShop(std::shared_ptr<UpgradeShop> shop) {
    ResettableSlot<UpgradeShop>::Set(std::move(shop));
    if (auto* installed = ResettableSlot<UpgradeShop>::Get()) installed->Reset();
}

// The new owner is installed before the reset, which reaches whichever shop CityShop() resolves,
// even one that was not installed here.
void UpgradeSeams::SetRecords(std::shared_ptr<IUpgradeRecords> records) {
    ResettableSlot<IUpgradeRecords>::Set(std::move(records));
    // The items' cached records belong to the previous owner.
    if (auto shop = CityShop()) shop->Reset();
}

} // namespace Quarvel::Game
