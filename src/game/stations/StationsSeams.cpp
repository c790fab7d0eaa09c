#include "game/stations/StationsSeams.h"

#include "game/level/LevelController.h"
#include "game/level/LevelScoreController.h"
#include "game/level/LevelServices.h"
#include "game/upgrades/SeamSlot.h"

namespace Quarvel::Game {

namespace {

class LevelControllerOrders final : public IStationsLevel {
public:
    bool HasAnyOrderWithFood(FoodType food) const override { return LevelController::Instance()->HasAnyOrderWithFood(food); }
    bool HasAnyOrderWithDirtyDishes() const override { return LevelController::Instance()->HasAnyOrderWithDirtyDishes(); }
};

class LevelScoreControllerScore final : public IStationsScore {
public:
    void AddScore(std::int32_t score) override { LevelScoreController::Instance()->AddScore(score); }
};

} // namespace

const IStationsLevel* StationsSeams::Level() {
    if (auto* installed = SeamSlot<IStationsLevel>::Get()) return installed;
    static const LevelControllerOrders level;
    return LevelController::Instance() ? &level : nullptr;
}

IStationsScore* StationsSeams::Score() {
    if (auto* installed = SeamSlot<IStationsScore>::Get()) return installed;
    static LevelScoreControllerScore score;
    return LevelScoreController::Instance() ? &score : nullptr;
}

const IStationsOrders* StationsSeams::Orders() { return SeamSlot<IStationsOrders>::Get(); }
IStationsCouriers* StationsSeams::Couriers() { return SeamSlot<IStationsCouriers>::Get(); }

bool StationsSeams::IsBoosterActive(Core::State::BoosterName booster) {
    const auto& boosters = LevelServices::Current().Boosters;
    return boosters && boosters->IsBoosterActive(booster);
}

void StationsSeams::SetLevel(std::shared_ptr<IStationsLevel> level) { SeamSlot<IStationsLevel>::Set(std::move(level)); }
void StationsSeams::SetOrders(std::shared_ptr<IStationsOrders> orders) { SeamSlot<IStationsOrders>::Set(std::move(orders)); }
void StationsSeams::SetCouriers(std::shared_ptr<IStationsCouriers> couriers) { SeamSlot<IStationsCouriers>::Set(std::move(couriers)); }
void StationsSeams::SetScore(std::shared_ptr<IStationsScore> score) { SeamSlot<IStationsScore>::Set(std::move(score)); }

} // namespace Quarvel::Game
