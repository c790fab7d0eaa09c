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
class ILevelOrders {
public:
    virtual ~ILevelOrders() = default;
    virtual bool HasAnyOrderWithFood(FoodType food) const = 0;
    virtual bool HasAnyOrderWithDirtyDishes() const = 0;
};

// The level's order counters (the orders controller).
class IOrdersProgress {
public:
    virtual ~IOrdersProgress() = default;
    virtual std::int32_t RemainingOrdersCount() const = 0;
};

// The couriers' queues (the courier controller), which the station taps feed.
class ICourierTasks {
public:
    virtual ~ICourierTasks() = default;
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
class IBoosterState {
public:
    virtual ~IBoosterState() = default;
    virtual bool IsBoosterActive(Core::State::BoosterName booster) const = 0;
};

// The level's score (the level score controller).
class ILevelScore {
public:
    virtual ~ILevelScore() = default;
    virtual void AddScore(std::int32_t score) = 0;
};

// Where the stations find their neighbours. Each accessor is the one place where the
// controller named above takes over once it exists; until then a test installs its own, and a
// missing one answers as an empty level would (no orders, no boosters, no couriers: taps do
// nothing, score is not counted). Installed objects are dropped when the application shuts down.
struct StationsSeams {
    static const ILevelOrders* Level();
    static const IOrdersProgress* Orders();
    static ICourierTasks* Couriers();
    static const IBoosterState* Boosters();
    static ILevelScore* Score();

    static void SetLevel(std::shared_ptr<ILevelOrders> level);
    static void SetOrders(std::shared_ptr<IOrdersProgress> orders);
    static void SetCouriers(std::shared_ptr<ICourierTasks> couriers);
    static void SetBoosters(std::shared_ptr<IBoosterState> boosters);
    static void SetScore(std::shared_ptr<ILevelScore> score);
};

} // namespace Quarvel::Game
