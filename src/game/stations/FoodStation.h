#pragma once

#include "game/FoodType.h"
#include "game/stations/AStation.h"

#include <cstdint>

namespace Quarvel::Game {

// A station that cooks one food into its ready slots; one with a service type uses up semis and
// waits for the truck's cargo when they run out.
class FoodStation final : public AStation, public IFoodStation {
public:
    FoodType foodType = FoodType::NONE; // set when the scene is authored
    std::int32_t SemisCount = 0;
    Engine::Signal<> SemisCountChanged;
    Engine::Signal<> ReadyFoodsCountChange;

    const Core::Defs::FoodStationInfo& Info() const override;
    Engine::Signal<IFoodStation&>& OnClick() override { return _onClick; }
    bool TryPutCargo(CargoType cargo) override;
    bool TryTakeFood() override;
    std::int32_t ReadyFoodsCount() const override { return readyFoodsCount; }
    void SetReadyFoodsCount(std::int32_t count);

    bool IsActive() const override;
    bool WillAppear() const override;
    std::int32_t SlotsCount() const;

    // Empty slots and, as the definition says, unserved or full; cooking only when allowed.
    void SetInitiallyState(bool canStartCook);

protected:
    void Start() override;
    void Update() override;
    void OnLevelDidStart() override;
    void OnPointerClick() override { _onClick.Invoke(*this); }

private:
    void StartService();
    void OnServiceComplete();
    void StartCooking();
    void OnCookComplete();
    // One food ready; whether a slot is still free.
    bool CompleteCook();
    void SetSemis(std::int32_t count);

    Engine::Signal<IFoodStation&> _onClick;
    std::int32_t readyFoodsCount = 0;
};

} // namespace Quarvel::Game
