#pragma once

#include "game/couriers/CourierTask.h"
#include "game/couriers/TargetRefs.h"
#include "game/stations/IStation.h"

#include <optional>

namespace Quarvel::Game {

class IFoodCourier;
class IClient;

// The food courier at a food station: takes one food into the bag.
class CollectFoodTask final : public CourierTask {
public:
    CollectFoodTask(IFoodCourier& courierRef, IFoodStation& stationRef) : courier(courierRef), station(stationRef) {}

    void Start() override;
    void Update(float dt) override;
    const IFoodStation* TargetStation() const { return station.Get(); }
    bool Refers(const IFoodStation& other) const { return station.Refers(&other); }

private:
    IFoodCourier& courier;
    StationRef<IFoodStation> station;
    std::optional<float> penaltyTime;
    std::optional<float> collectTime;
};

// The food courier at a client: hands over what the order takes from the bag.
class BringFoodTask final : public CourierTask {
public:
    BringFoodTask(IFoodCourier& courierRef, IClient& clientRef) : courier(courierRef), client(clientRef) {}

    void Start() override;
    void Update(float dt) override;
    const ClientRef& Client() const { return client; }

private:
    void PutAllFoods();

    IFoodCourier& courier;
    ClientRef client;
    float penaltyTime = 0.0f;
    bool wasPutFoods = false;
};

// The food courier at a client with dirty dishes: takes them into the bag.
class CollectGarbageTask final : public CourierTask {
public:
    CollectGarbageTask(IFoodCourier& courierRef, IClient& clientRef) : courier(courierRef), client(clientRef) {}

    void Start() override;
    void Update(float dt) override;
    const ClientRef& Client() const { return client; }

private:
    IFoodCourier& courier;
    ClientRef client;
    std::optional<float> penaltyTime;
    std::optional<float> collectTime;
};

// The food courier at the garbage station: drops dishes and waits while they are recycled.
class BringGarbageTask final : public CourierTask {
public:
    BringGarbageTask(IFoodCourier& courierRef, IGarbageStation& stationRef) : courier(courierRef), station(stationRef) {}

    void Start() override;
    void Update(float dt) override;
    const IGarbageStation* TargetStation() const { return station.Get(); }
    bool Refers(const IStation& other) const;

private:
    IFoodCourier& courier;
    StationRef<IGarbageStation> station;
    std::optional<float> penaltyTime;
};

} // namespace Quarvel::Game
