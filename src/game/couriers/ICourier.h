#pragma once

#include "core/config/defs/CourierDefs.h"
#include "engine/Routine.h"
#include "game/FoodType.h"
#include "game/UpgradeAttribute.h"

#include <optional>
#include <string>

namespace Quarvel::Game {

class INavAgent;
class ICourierBag;

// A courier of the map: the food courier or the truck.
class ICourier {
public:
    virtual ~ICourier() = default;
    virtual INavAgent& NavAgent() = 0;
    // None lets the view follow the movement again.
    virtual void SetForcedDirection(std::optional<float> angle) = 0;
    // For messages.
    virtual std::string DisplayName() const = 0;
};

// The motorbike courier with a bag.
class IFoodCourier : public virtual ICourier {
public:
    virtual const Core::Defs::FoodCourierInfo& Info() const = 0;
    virtual ICourierBag& Bag() = 0;
    virtual void OnLevelWin() = 0;
    virtual void OnSuccessBring(bool allAtOnce) = 0;
    virtual void OnFailBring() = 0;
    virtual void OnFailBring(FoodType food) = 0;
    virtual void OnFailCollect() = 0;
    virtual void OnFailCollect(FoodType food) = 0;
    // Plays the packing and returns its duration in seconds.
    virtual float OnCollectFood(FoodType food) = 0;
    virtual Engine::Routine AnimateUpgrade(UpgradeAttribute attribute, float oldValue, float newValue) = 0;
};

// The truck that brings cargo to the food stations.
class ICargoCourier : public virtual ICourier {
public:
    virtual const Core::Defs::CargoCourierInfo& Info() const = 0;
    virtual void OnBringCargo() = 0;
    virtual void OnCollectCargo() = 0;
    virtual void Hide() = 0;
};

} // namespace Quarvel::Game
