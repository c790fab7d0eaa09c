#pragma once

#include "engine/Component.h"
#include "game/couriers/CourierBag.h"
#include "game/couriers/ICourier.h"

#include <memory>

namespace Quarvel::Game {

class IsoNavAgent;
class IsoViewByDirection;

// The food courier's animations and bubbles, played by its visuals.
class IFoodCourierVisuals {
public:
    virtual ~IFoodCourierVisuals() = default;
    virtual void PlayFail() = 0;
    virtual void PlayPacking(FoodType food, float duration) = 0;
    virtual void PlayHappy(float delay) = 0;
    virtual void ShowThinkBubble(FoodType food, float duration) = 0;
    virtual Engine::Routine AnimateUpgrade(UpgradeAttribute attribute, float oldValue, float newValue) = 0;
};

// The motorbike courier: registers with the courier controller when it starts, moves through
// its navigation agent at the controller's current speed, and reacts to its tasks.
class FoodCourier : public Engine::Component, public IFoodCourier {
public:
    std::shared_ptr<CourierBag> bag = std::make_shared<CourierBag>();
    std::shared_ptr<IFoodCourierVisuals> visuals;

    INavAgent& NavAgent() override;
    void SetForcedDirection(std::optional<float> angle) override;
    std::string DisplayName() const override;

    const Core::Defs::FoodCourierInfo& Info() const override;
    ICourierBag& Bag() override { return *bag; }
    void OnLevelWin() override;
    void OnSuccessBring(bool) override {}
    void OnFailBring() override;
    void OnFailBring(FoodType food) override;
    void OnFailCollect() override;
    void OnFailCollect(FoodType food) override;
    float OnCollectFood(FoodType food) override;
    Engine::Routine AnimateUpgrade(UpgradeAttribute attribute, float oldValue, float newValue) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnDestinationChanged();

    std::shared_ptr<IsoNavAgent> navAgent;
    std::shared_ptr<IsoViewByDirection> viewByDirection;
};

} // namespace Quarvel::Game
