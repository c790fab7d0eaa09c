#pragma once

#include "game/couriers/CourierTask.h"
#include "game/couriers/TargetRefs.h"
#include "game/stations/IStation.h"

#include <optional>

namespace Quarvel::Game {

class ICargoCourier;

// The truck loads at the cargo station.
class CollectCargoTask final : public CourierTask {
public:
    CollectCargoTask(ICargoCourier& courierRef, ICargoStation& sourceRef) : courier(courierRef), source(sourceRef) {}

    void Start() override;
    void Update(float dt) override;

private:
    ICargoCourier& courier;
    StationRef<ICargoStation> source;
    float time = 0.0f;
};

// The truck unloads a box at a food station that waits for service.
class BringCargoTask final : public CourierTask {
public:
    BringCargoTask(ICargoCourier& courierRef, IFoodStation& stationRef) : courier(courierRef), station(stationRef) {}

    void Start() override;
    void Update(float dt) override;

private:
    ICargoCourier& courier;
    StationRef<IFoodStation> station;
    std::optional<float> time;
};

} // namespace Quarvel::Game
