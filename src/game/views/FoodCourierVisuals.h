/*
 * Puts the food courier's animation, bubble and upgrade cues behind the IFoodCourierVisuals
 * interface as a component.
 */
#pragma once

#include "engine/Component.h"
#include "game/couriers/FoodCourier.h"
#include "game/stations/StationVisuals.h"

#include <memory>

namespace Quarvel::Game {

class CourierThinkBubble;

// The food courier's looks: every facing view's animation and the think bubble.
class FoodCourierVisuals : public Engine::Component, public IFoodCourierVisuals {
public:
    // This and the upgrade animation are set from outside and may stay empty; the calls that need
    // them then do nothing.
    std::shared_ptr<CourierThinkBubble> thinkBubble;
    std::shared_ptr<IValuesUpgradeAnimation> upgradeAnimation;

    void PlayFail() override;
    void PlayPacking(FoodType food, float duration) override;
    void PlayHappy(float delay) override;
    void ShowThinkBubble(FoodType food, float duration) override;
    Engine::Routine AnimateUpgrade(UpgradeAttribute attribute, float oldValue, float newValue) override;
};

} // namespace Quarvel::Game
