/*
 * Reaches the scene's configuration through its holder, and resets the upgrade shop when the
 * holder initialises.
 */
#include "game/level/CityConfig.h"

namespace Quarvel::Game {

std::shared_ptr<CityConfig> CityConfig::Instance() {
    auto holder = CityConfigHolder::Instance();
    return holder ? holder->config : nullptr;
}

void CityConfigHolder::Init() {
    if (config && config->upgradeShop) config->upgradeShop->Reset();
}

} // namespace Quarvel::Game
