/*
 * Collects dirty dishes into a batch, recycles it on a timer and pays out when the timer ends.
 * TryPutGarbage starts a batch or joins a running one, Update counts it down, and completion shows
 * and scores the money and returns the station to READY. Update also decides whether leftover
 * garbage calls for a looping hint.
 */
#include "game/stations/GarbageStation.h"

#include "engine/Time.h"
#include "game/stations/StationVisuals.h"
#include "game/stations/StationsController.h"
#include "game/stations/StationsSeams.h"

namespace Quarvel::Game {

const Core::Defs::GarbageStationInfo& GarbageStation::Info() const { return StationsController::Current().GetGarbageStationInfo(); }
bool GarbageStation::IsActive() const { return StationsController::Current().IsGarbageStationActive(); }
bool GarbageStation::WillAppear() const { return StationsController::Current().IsGarbageStationWillAppear(); }

void GarbageStation::Start() {
    StationsController::Current().RegisterGarbageStation(this);
    SetStatus(StationStatus::READY);
    AStation::Start();
}

bool GarbageStation::TryPutGarbage(const DirtyDishes& dishes) {
    if (dishes.Food != Info().GarbageType) return false;
    if (Status() == StationStatus::READY) {
        totalDishes.push_back(dishes);
        StartRecycling();
        return true;
    }
    // Joining a running batch neither restarts nor lengthens the timer: dishes added with 1 s left
    // are paid 1 s later.
    if (Status() == StationStatus::PROCESS && Info().BringAllAtOnce) {
        totalDishes.push_back(dishes);
        return true;
    }
    return false;
}

void GarbageStation::StartRecycling() {
    const float seconds = StationsController::Current().GetCurrentRecycleTime();
    if (seconds > 0.0F) {
        Timer = seconds;
        SetStatus(StationStatus::PROCESS);
    } else {
        OnRecycleComplete();
    }
}

void GarbageStation::OnRecycleComplete() {
    std::int32_t money = 0;
    // Each entry is paid by its own band, so a batch can mix rewards: 5 and 3 add up to 8.
    for (const auto& dishes : totalDishes) money += StationsController::Current().GetCurrentRewardForFood(FoodType::RECYCLE, dishes.TimerType);
    if (moneyFx) moneyFx->Show(money);
    if (auto* score = StationsSeams::Score()) score->AddScore(money);
    totalDishes.clear();
    Timer = 0.0F;
    SetStatus(StationStatus::READY);
}

void GarbageStation::Update() {
    if (Status() == StationStatus::PROCESS) {
        Timer -= Engine::Time::DeltaTime();
        if (Timer <= 0.0F) OnRecycleComplete();
    }
    UpdateForcedHint();
}

void GarbageStation::UpdateForcedHint() {
    const auto* orders = StationsSeams::Orders();
    const auto* couriers = StationsSeams::Couriers();
    // The hint waits until the orders have run out and no courier is already bringing dishes here;
    // a null orders or couriers source does not hold it back.
    const bool needed = Status() == StationStatus::READY && (!orders || orders->RemainingOrdersCount() <= 0) &&
                        StationsController::Current().HasNonRecycledGarbage() && !(couriers && couriers->HasBringRecycleTask(*this));
    // Acts on changes only, so a running loop is not restarted on each frame.
    if (needed == wasShownForcedHint) return;
    wasShownForcedHint = needed;
    if (needed) ShowHintLoop();
    else HideHint();
}

} // namespace Quarvel::Game
