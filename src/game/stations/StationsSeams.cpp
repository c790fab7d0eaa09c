/*
 * Resolves the stations' neighbours on each request: an installed object comes first, then a small
 * adapter over the live controller, then null. The adapters hold no state and look the controller
 * up again on every call, so one static adapter serves successive controller instances. Orders has
 * no controller fallback, and boosters come straight from LevelServices.
 */
#include "game/stations/StationsSeams.h"

#include "game/couriers/CourierController.h"
#include "game/level/LevelController.h"
#include "game/level/LevelScoreController.h"
#include "game/level/LevelServices.h"
#include "meta/ResettableSlot.h"

namespace Quarvel::Game {

using Core::State::ResettableSlot;

namespace {

// Dereferences the controller instance without a check, relying on Level() to hand out this
// adapter only while an instance exists. Callers should therefore ask Level() at each use instead
// of keeping the pointer.
class LevelControllerOrders final : public IStationsLevel {
public:
    bool HasAnyOrderWithFood(FoodType food) const override { return LevelController::Instance()->HasAnyOrderWithFood(food); }
    bool HasAnyOrderWithDirtyDishes() const override { return LevelController::Instance()->HasAnyOrderWithDirtyDishes(); }
};

class LevelScoreControllerScore final : public IStationsScore {
public:
    void AddScore(std::int32_t score) override { LevelScoreController::Instance()->AddScore(score); }
};

class ControllerCouriers final : public IStationsCouriers {
public:
    bool TryAddCollectFoodTask(IFoodStation& station) override { return Controller().TryAddCollectFoodTask(station); }
    void AddCargoCollectTask(ICargoStation& station) override { Controller().AddCargoCollectTask(station); }
    void AddBringCargoTask(ICargoStation& source, IFoodStation& destination) override { Controller().AddBringCargoTask(source, destination); }
    bool TryAddBringGarbageTask(IGarbageStation& station) override { return Controller().TryAddBringGarbageTask(station); }
    std::int32_t CountItemsInBag(FoodType food) const override { return Controller().CountItemsInBag(food); }
    bool HasBringRecycleTask(const IStation& station) const override { return Controller().HasBringRecycleTask(station); }
    bool TryAnimateScooterUpgrade(Engine::Routine& routine) override { return Controller().TryAnimateScooterUpgrade(routine); }

private:
    // Carries the same precondition for all the forwarding methods above: Couriers() has just
    // found a live CourierController.
    static CourierController& Controller() { return *CourierController::Instance(); }
};

} // namespace

const IStationsLevel* StationsSeams::Level() {
    if (auto* installed = ResettableSlot<IStationsLevel>::Get()) return installed;
    static const LevelControllerOrders level;
    return LevelController::Instance() ? &level : nullptr;
}

// The static adapter outlives any one level, so the null test is on the controller and not on the
// adapter.
IStationsScore* StationsSeams::Score() {
    if (auto* installed = ResettableSlot<IStationsScore>::Get()) return installed;
    static LevelScoreControllerScore score;
    return LevelScoreController::Instance() ? &score : nullptr;
}

const IStationsOrders* StationsSeams::Orders() { return ResettableSlot<IStationsOrders>::Get(); }
IStationsCouriers* StationsSeams::Couriers() {
    if (auto* installed = ResettableSlot<IStationsCouriers>::Get()) return installed;
    static ControllerCouriers couriers;
    return CourierController::Instance() ? &couriers : nullptr;
}

// Without a booster service every booster reads as inactive, which leaves the time multipliers in
// StationsController at 1.
bool StationsSeams::IsBoosterActive(Core::State::BoosterName booster) {
    const auto& boosters = LevelServices::Current().Boosters;
    return boosters && boosters->IsBoosterActive(booster);
}

void StationsSeams::SetLevel(std::shared_ptr<IStationsLevel> level) { ResettableSlot<IStationsLevel>::Set(std::move(level)); }
void StationsSeams::SetOrders(std::shared_ptr<IStationsOrders> orders) { ResettableSlot<IStationsOrders>::Set(std::move(orders)); }
void StationsSeams::SetCouriers(std::shared_ptr<IStationsCouriers> couriers) { ResettableSlot<IStationsCouriers>::Set(std::move(couriers)); }
void StationsSeams::SetScore(std::shared_ptr<IStationsScore> score) { ResettableSlot<IStationsScore>::Set(std::move(score)); }

} // namespace Quarvel::Game
