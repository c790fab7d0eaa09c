#pragma once

#include "core/AController.h"
#include "core/config/defs/CourierDefs.h"
#include "engine/Routine.h"
#include "game/BusSubscription.h"
#include "game/FoodType.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace Quarvel::Events {
struct Level_WillEnd;
}

namespace Quarvel::Game {

class ICourierTask;
class ICourierTarget;
class IFoodCourier;
class ICargoCourier;
class IClient;
class IStation;
class IFoodStation;
class ICargoStation;
class IGarbageStation;

// Level-scope controller of the two couriers' work: one first-in-first-out queue of tasks per
// courier, the head of each driven once per frame on scaled time. It limits the queued food
// trips, drops trips whose client has gone, reports changes of the food queue on the bus, gives
// the food courier its speed and empties the food queue when the level ends.
class CourierController final : public Core::AController<CourierController> {
public:
    using TaskPtr = std::shared_ptr<ICourierTask>;

    // The courier definitions of the definitions controller.
    CourierController() = default;
    // Definitions of its own (tests, tools).
    explicit CourierController(Core::Defs::CourierDefs defs) : _defs(std::move(defs)) {}

    void Init() override;
    void Update() override;
    void Reset() override;

    const Core::Defs::CourierDefs& Info() const;

    void RegisterFoodCourier(IFoodCourier* courier);
    void RegisterCargoCourier(ICargoCourier* courier);
    // A courier whose object goes away: it is forgotten with its queue.
    void UnregisterCourier(const void* courier);
    IFoodCourier* FoodCourier() const { return foodCourier; }
    ICargoCourier* CargoCourier() const { return cargoCourier; }

    // Food trips: refused (false) beyond the limit; throw without a food courier.
    bool TryAddCollectFoodTask(IFoodStation& station);
    bool TryAddBringFoodTask(IClient& client);
    bool TryAddCollectGarbageTask(IClient& client);
    bool TryAddBringGarbageTask(IGarbageStation& station);
    // Truck trips: no limit; throw without a truck.
    void AddCargoCollectTask(ICargoStation& station);
    void AddBringCargoTask(ICargoStation& source, IFoodStation& destination);

    bool CanAddFoodTask() const;
    int CountFoodMoveTasks() const;
    void ClearAllFoodTasks();
    void ClearFutureFoodTasks();
    const std::vector<TaskPtr>& FoodTasks() const { return foodTasks; }
    const std::vector<TaskPtr>& CargoTasks() const { return cargoTasks; }

    std::int32_t CountItemsInBag(FoodType food) const;
    bool HasFoodInBag(FoodType food) const;
    bool HasEmptySlotInBag() const;
    bool HasCollectFoodTask(FoodType food) const;
    bool HasBringFoodTask(const IClient& client) const;
    bool HasBringRecycleTask(const IStation& station) const;

    static float SuperStaffMul();
    float GetFoodCourierCurSpeed() const;
    bool TryAnimateScooterUpgrade(Engine::Routine& routine);

private:
    IFoodCourier& RequireFoodCourier() const;
    ICargoCourier& RequireCargoCourier() const;
    bool TryAddFoodTrip(const std::shared_ptr<ICourierTarget>& target, TaskPtr action);
    void UpdateQueue(std::vector<TaskPtr>& tasks);
    void SweepExpiredTasks();
    void OnLevelWillEnd(const Events::Level_WillEnd& e);

    IFoodCourier* foodCourier = nullptr;
    std::vector<TaskPtr> foodTasks;
    ICargoCourier* cargoCourier = nullptr;
    std::vector<TaskPtr> cargoTasks;
    std::set<const ICourierTarget*> expiredTargets;
    std::optional<Core::Defs::CourierDefs> _defs;
    BusSubscriptions subscriptions;
};

} // namespace Quarvel::Game
