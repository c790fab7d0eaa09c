/*
 * Runs the depot's cycle: READY turns to WAIT_CLICK when a food station lacks this cargo, a tap
 * leads to WAIT_TARGET, the chosen target to WAIT_ARRIVE, and the truck's arrival back to READY.
 * While it waits for a target, Update keeps the set of eligible food stations and their hints
 * current.
 */
#include "game/stations/CargoStation.h"

#include "game/couriers/ICourier.h"
#include "game/stations/StationsController.h"

#include <algorithm>

namespace Quarvel::Game {

const Core::Defs::CargoStationInfo& CargoStation::Info() const { return StationsController::Current().GetCargoStationInfo(); }

void CargoStation::Start() {
    StationsController::Current().RegisterCargoStation(this);
    SetStatus(StationStatus::READY);
    AStation::Start();
}

bool CargoStation::NeedsCargo(const IFoodStation& station) const {
    const auto& service = station.Info().ServiceType;
    return station.Status() == StationStatus::WAIT_SERVICE && service && *service == Info().CargoType;
}

void CargoStation::Update() {
    if (Status() == StationStatus::READY) {
        for (auto* station : StationsController::Current().FoodStations()) {
            if (!NeedsCargo(*station)) continue;
            SetStatus(StationStatus::WAIT_CLICK);
            ShowHintLoop();
            break;
        }
    } else if (Status() == StationStatus::WAIT_TARGET) {
        RefreshTargets();
    }
}

// Compares addresses only, so an entry whose station is gone is never dereferenced; it has to run
// before code that calls the targets.
void CargoStation::PruneTargets() {
    const auto& registered = StationsController::Current().FoodStations();
    std::erase_if(targets, [&](IFoodStation* target) { return std::find(registered.begin(), registered.end(), target) == registered.end(); });
}

void CargoStation::RefreshTargets() {
    PruneTargets();
    bool added = false;
    for (auto* station : StationsController::Current().FoodStations()) {
        if (NeedsCargo(*station)) {
            // The insert stands before the "or" so that it still runs once added is true.
            added = targets.insert(station).second || added;
        } else if (targets.erase(station) > 0) {
            station->HideHint();
        }
    }
    if (!added) return;
    // Restarted together so the targets pulse in step.
    for (auto* target : targets) target->HideHint();
    for (auto* target : targets) target->ShowHintLoop();
}

void CargoStation::OnPointerClick() {
    if (Status() != StationStatus::WAIT_CLICK) return;
    SetStatus(StationStatus::WAIT_TARGET);
    HideHint();
    _onClick.Invoke(*this);
}

void CargoStation::OnTargetSelected() {
    PruneTargets();
    for (auto* target : targets) target->HideHint();
    targets.clear();
    SetStatus(StationStatus::WAIT_ARRIVE);
}

// Other couriers are ignored, and the truck's arrival ends the cycle from whichever state it is
// in.
void CargoStation::OnCourierArrive(ICourier& courier) {
    if (dynamic_cast<ICargoCourier*>(&courier) && Status() != StationStatus::READY) SetStatus(StationStatus::READY);
}

} // namespace Quarvel::Game
