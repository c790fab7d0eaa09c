#pragma once

#include "game/couriers/CourierTask.h"
#include "game/couriers/TargetRefs.h"
#include "game/stations/IStation.h"

namespace Quarvel::Game {

class ICargoCourier;
class ICargoStation;

// The truck's last task of a delivery: it tells the cargo station that the truck is back.
class ActivateCargoStation final : public CourierTask {
public:
    ActivateCargoStation(ICargoCourier& truck, ICargoStation& depot) : courier(truck), station(depot) {}

    // A task started twice throws.
    void Start() override;
    void Update(float) override {}
    const ICargoStation* TargetStation() const { return station.Get(); }

private:
    ICargoCourier& courier;
    StationRef<ICargoStation> station;
};

} // namespace Quarvel::Game
