#pragma once

#include "engine/Routine.h"
#include "game/UpgradeAttribute.h"

#include <cstdint>

// What the station model asks of its looks. The station visuals implement these; the model
// never draws.
namespace Quarvel::Game {

// A particle hint that draws the player's eye to a station.
class IStationHint {
public:
    virtual ~IStationHint() = default;
    virtual bool IsPlaying() const = 0;
    virtual void Play(bool loop) = 0;
    // Stops and clears the particles.
    virtual void Stop() = 0;
};

// A station that appears on the map the first time its upgrade is owned.
class IStationAppearAnimation {
public:
    virtual ~IStationAppearAnimation() = default;
    // The station waits hidden for its appearance.
    virtual void Prepare() = 0;
    virtual Engine::Routine Animate() = 0;
};

// The change of an upgraded value shown over a station or the courier.
class IValuesUpgradeAnimation {
public:
    virtual ~IValuesUpgradeAnimation() = default;
    virtual Engine::Routine AnimateUpgrade(UpgradeAttribute attribute, float oldValue, float newValue) = 0;
};

// Coins flying up from where they were earned.
class IMoneyEffect {
public:
    virtual ~IMoneyEffect() = default;
    virtual void Show(std::int32_t amount) = 0;
};

} // namespace Quarvel::Game
