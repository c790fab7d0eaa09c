/*
 * Moves a station through service, cooking and ready food. Cargo starts the service, which refills
 * the semis; cooking then fills the slots one at a time, with Update counting Timer down for both
 * phases. Taking food empties a slot and, on stations with a service type, uses one semi, then
 * picks the next state: service, waiting for an arrival, or cooking. Start sets the initial state
 * without cooking, and the level's start sets it again with cooking allowed.
 */
#include "game/stations/FoodStation.h"

#include "engine/Time.h"
#include "game/stations/StationsController.h"

#include <algorithm>

namespace Quarvel::Game {

const Core::Defs::FoodStationInfo& FoodStation::Info() const { return StationsController::Current().GetStationInfo(foodType); }
bool FoodStation::IsActive() const { return StationsController::Current().IsFoodStationActive(foodType); }
bool FoodStation::WillAppear() const { return StationsController::Current().IsFoodStationWillAppear(foodType); }
std::int32_t FoodStation::SlotsCount() const { return StationsController::Current().GetCurrentSlotsCount(foodType); }

void FoodStation::Start() {
    StationsController::Current().RegisterFoodStation(this);
    SetInitiallyState(false);
    AStation::Start();
}

void FoodStation::OnLevelDidStart() {
    AStation::OnLevelDidStart();
    SetInitiallyState(true);
}

void FoodStation::Update() {
    const auto status = Status();
    if (status != StationStatus::PROCESS && status != StationStatus::SERVICE) return;
    Timer -= Engine::Time::DeltaTime();
    if (Timer > 0.0F) return;
    if (status == StationStatus::PROCESS) OnCookComplete();
    else OnServiceComplete();
}

void FoodStation::SetReadyFoodsCount(std::int32_t count) {
    readyFoodsCount = count;
    ReadyFoodsCountChange.Invoke();
}

void FoodStation::SetSemis(std::int32_t count) {
    SemisCount = count;
    SemisCountChanged.Invoke();
}

// The order of the checks matters: an unserved station waits for cargo whatever else is set, and
// InitiallyReady wins over ArriveToCook. With 3 slots, InitiallyReady gives 3 ready foods and no
// cooking.
void FoodStation::SetInitiallyState(bool canStartCook) {
    const auto& info = Info();
    Timer = 0.0F;
    SetReadyFoodsCount(0);
    if (!info.InitiallyServed) {
        SetStatus(StationStatus::WAIT_SERVICE);
        return;
    }
    SetSemis(info.SemisCount);
    if (info.InitiallyReady) {
        SetReadyFoodsCount(SlotsCount());
        SetStatus(StationStatus::READY);
    } else if (info.ArriveToCook) {
        SetStatus(StationStatus::WAIT_ARRIVE);
    } else if (canStartCook) {
        StartCooking();
    } else {
        SetStatus(StationStatus::NONE);
    }
}

bool FoodStation::TryPutCargo(CargoType cargo) {
    const auto& info = Info();
    if (Status() != StationStatus::WAIT_SERVICE || !info.ServiceType || *info.ServiceType != cargo) return false;
    StartService();
    return true;
}

void FoodStation::StartService() {
    const float seconds = Info().ServiceSec;
    // A service time of 0 or below skips the SERVICE status and completes within this call.
    if (seconds > 0.0F) {
        Timer = seconds;
        SetStatus(StationStatus::SERVICE);
    } else {
        OnServiceComplete();
    }
}

void FoodStation::OnServiceComplete() {
    const auto& info = Info();
    Timer = 0.0F;
    SetSemis(info.SemisCount);
    if (info.ArriveToCook) SetStatus(StationStatus::WAIT_ARRIVE);
    else StartCooking();
}

// A cook time of 0 or below completes at once, as often as there are free slots.
void FoodStation::StartCooking() {
    for (;;) {
        const float seconds = StationsController::Current().GetCurrentCookTimeForFood(foodType);
        if (seconds > 0.0F) {
            Timer = seconds;
            SetStatus(StationStatus::PROCESS);
            return;
        }
        if (!CompleteCook()) return;
    }
}

void FoodStation::OnCookComplete() {
    if (CompleteCook()) StartCooking();
}

// The status passes through READY after a food even if cooking goes on at once. With 2 empty slots
// the first food returns true and the second false, which stops the loop in StartCooking.
bool FoodStation::CompleteCook() {
    Timer = 0.0F;
    const std::int32_t slots = SlotsCount();
    SetReadyFoodsCount(std::min(readyFoodsCount + 1, slots));
    SetStatus(StationStatus::READY);
    return readyFoodsCount < slots;
}

bool FoodStation::TryTakeFood() {
    const auto& info = Info();
    // An empty station still returns false when the visit starts the cooking, since no food was
    // handed over.
    if (readyFoodsCount <= 0) {
        if (info.ArriveToCook && Status() == StationStatus::WAIT_ARRIVE) StartCooking();
        return false;
    }
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires. With a
    // full stock of 3, one taken food leaves 2 semis.
    if (info.ServiceType) SetSemis(std::clamp(SemisCount - 1, 0, std::max(0, info.SemisCount)));
    SetReadyFoodsCount(readyFoodsCount - 1);
    if (SemisCount <= 0) SetStatus(StationStatus::WAIT_SERVICE);
    else if (info.ArriveToCook) SetStatus(StationStatus::WAIT_ARRIVE);
    else StartCooking();
    return true;
}

} // namespace Quarvel::Game
