#pragma once

#include "game/stations/ICourierTask.h"

namespace Quarvel::Game {

class ICargoCourier;
class ICargoStation;

// The truck's last task of a delivery: it tells the cargo station that the truck is back.
class ActivateCargoStation final : public ICourierTask {
public:
    ActivateCargoStation(ICargoCourier& truck, ICargoStation& depot) : courier(truck), station(depot) {}

    TaskStatus Status() const override { return _status; }
    // A task started twice throws.
    void Start() override;
    void Update(float) override {}
    void Cancel() override { _status = TaskStatus::FAIL; }

private:
    TaskStatus _status = TaskStatus::NONE;
    ICargoCourier& courier;
    ICargoStation& station;
};

} // namespace Quarvel::Game
