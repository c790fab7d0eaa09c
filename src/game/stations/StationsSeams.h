#pragma once

#include "engine/Routine.h"
#include "game/FoodType.h"
#include "meta/BoosterName.h"

#include <cstdint>
#include <memory>

namespace Quarvel::Game {

class IStation;
class IFoodStation;
class ICargoStation;
class IGarbageStation;

// What the stations ask of the level being played (the level controller).
class IStationsLevel {
public:
    virtual ~IStationsLevel() = default;
    virtual bool HasAnyOrderWithFood(FoodType food) const = 0;
    virtual bool HasAnyOrderWithDirtyDishes() const = 0;
};

// The level's order counters (the orders controller).
class IStationsOrders {
public:
    virtual ~IStationsOrders() = default;
    virtual std::int32_t RemainingOrdersCount() const = 0;
};

// The couriers' queues (the courier controller), which the station taps feed.
class IStationsCouriers {
public:
    virtual ~IStationsCouriers() = default;
    virtual bool TryAddCollectFoodTask(IFoodStation& station) = 0;
    virtual void AddCargoCollectTask(ICargoStation& station) = 0;
    virtual void AddBringCargoTask(ICargoStation& source, IFoodStation& destination) = 0;
    virtual bool TryAddBringGarbageTask(IGarbageStation& station) = 0;
    virtual std::int32_t CountItemsInBag(FoodType food) const = 0;
    virtual bool HasBringRecycleTask(const IStation& station) const = 0;
    // The courier's part of the level start's upgrade animations; false when it has none.
    virtual bool TryAnimateScooterUpgrade(Engine::Routine& routine) = 0;
};

// The level's score (the level score controller).
class IStationsScore {
public:
    virtual ~IStationsScore() = default;
    virtual void AddScore(std::int32_t score) = 0;
};

// Where the stations find their neighbours: an installed stand-in (tests), else the controller
// named above when it exists. The orders and couriers accessors are the one place where those
// controllers take over once they are written. A missing neighbour answers as an empty level
// would (no orders, no couriers: taps do nothing, score is not counted). Installed objects are
// dropped when the application shuts down. Boosters are read from the level services.
struct StationsSeams {
    static const IStationsLevel* Level();
    static const IStationsOrders* Orders();
    static IStationsCouriers* Couriers();
    static IStationsScore* Score();
    static bool IsBoosterActive(Core::State::BoosterName booster);

    static void SetLevel(std::shared_ptr<IStationsLevel> level);
    static void SetOrders(std::shared_ptr<IStationsOrders> orders);
    static void SetCouriers(std::shared_ptr<IStationsCouriers> couriers);
    static void SetScore(std::shared_ptr<IStationsScore> score);
};

} // namespace Quarvel::Game
