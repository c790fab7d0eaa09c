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

// Which boosters run (the boosters controller).
class IStationsBoosters {
public:
    virtual ~IStationsBoosters() = default;
    virtual bool IsBoosterActive(Core::State::BoosterName booster) const = 0;
};

// The level's score (the level score controller).
class IStationsScore {
public:
    virtual ~IStationsScore() = default;
    virtual void AddScore(std::int32_t score) = 0;
};

// Where the stations find their neighbours. Each accessor is the one place where the
// controller named above takes over once it exists; until then a test installs its own, and a
// missing one answers as an empty level would (no orders, no boosters, no couriers: taps do
// nothing, score is not counted). Installed objects are dropped when the application shuts down.
struct StationsSeams {
    static const IStationsLevel* Level();
    static const IStationsOrders* Orders();
    static IStationsCouriers* Couriers();
    static const IStationsBoosters* Boosters();
    static IStationsScore* Score();

    static void SetLevel(std::shared_ptr<IStationsLevel> level);
    static void SetOrders(std::shared_ptr<IStationsOrders> orders);
    static void SetCouriers(std::shared_ptr<IStationsCouriers> couriers);
    static void SetBoosters(std::shared_ptr<IStationsBoosters> boosters);
    static void SetScore(std::shared_ptr<IStationsScore> score);
};

} // namespace Quarvel::Game
