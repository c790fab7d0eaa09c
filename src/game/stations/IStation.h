#pragma once

#include "core/config/defs/StationsDefs.h"
#include "engine/Routine.h"
#include "engine/Signal.h"
#include "game/CargoType.h"
#include "game/UpgradeAttribute.h"
#include "game/stations/StationStatus.h"

#include <cstdint>
#include <memory>

namespace Quarvel::Game {

class ICourier;
class ICourierTarget;
class DirtyDishes;

// A station on the level map as couriers, clients and hints see it.
class IStation {
public:
    virtual ~IStation() = default;
    virtual bool IsActive() const = 0;
    virtual StationStatus Status() const = 0;
    virtual std::shared_ptr<ICourierTarget> FoodTarget() const = 0;
    virtual void OnCourierArrive(ICourier& courier) = 0;
    virtual void OnCourierLeave(ICourier& courier) = 0;
    virtual void ShowHintOnce() = 0;
    virtual void ShowHintLoop() = 0;
    virtual void HideHint() = 0;
    // An invalid routine when there is nothing to show.
    virtual Engine::Routine AnimateAppear() = 0;
    virtual Engine::Routine AnimateUpgrade(UpgradeAttribute attribute, float oldValue, float newValue) = 0;
};

class IFoodStation : public virtual IStation {
public:
    virtual const Core::Defs::FoodStationInfo& Info() const = 0;
    // Raised when the player taps the station.
    virtual Engine::Signal<IFoodStation&>& OnClick() = 0;
    // Refills the station when it waits for exactly this cargo.
    virtual bool TryPutCargo(CargoType cargo) = 0;
    // Hands one ready food to the courier.
    virtual bool TryTakeFood() = 0;
    virtual std::int32_t ReadyFoodsCount() const = 0;
};

class ICargoStation : public virtual IStation {
public:
    virtual const Core::Defs::CargoStationInfo& Info() const = 0;
    virtual Engine::Signal<ICargoStation&>& OnClick() = 0;
    // The player picked the food station the truck serves.
    virtual void OnTargetSelected() = 0;
};

class IGarbageStation : public virtual IStation {
public:
    virtual const Core::Defs::GarbageStationInfo& Info() const = 0;
    virtual Engine::Signal<IGarbageStation&>& OnClick() = 0;
    virtual bool TryPutGarbage(const DirtyDishes& dishes) = 0;
};

} // namespace Quarvel::Game
