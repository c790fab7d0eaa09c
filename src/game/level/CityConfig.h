#pragma once

#include "core/SceneSingleton.h"

#include <memory>

namespace Quarvel::Game {

// What the city configuration needs of the upgrade shop.
class IUpgradeShop {
public:
    virtual ~IUpgradeShop() = default;
    // Forgets the tiers read so far, so the scene reads the player's tiers anew.
    virtual void Reset() = 0;
};

// The scene's city configuration: its upgrade shop.
class CityConfig {
public:
    std::shared_ptr<IUpgradeShop> upgradeShop;

    // The config of the scene's CityConfigHolder; null when the scene has none.
    static std::shared_ptr<CityConfig> Instance();
};

// Holds the scene's city configuration.
class CityConfigHolder final : public SceneSingleton<CityConfigHolder> {
public:
    std::shared_ptr<CityConfig> config;

protected:
    void Init() override;
};

} // namespace Quarvel::Game
