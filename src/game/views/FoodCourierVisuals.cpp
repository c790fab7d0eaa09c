/*
 * Hands the courier's cues on to its animations, think bubble and upgrade animation. The
 * MotoAnimation children are looked up on every call, and each of them gets the cue, so all facing
 * views play the same thing. The bubble and the upgrade animation are optional.
 */
#include "game/views/FoodCourierVisuals.h"

#include "engine/GameObject.h"
#include "game/views/CourierThinkBubble.h"
#include "game/views/MotoAnimation.h"

namespace Quarvel::Game {

void FoodCourierVisuals::PlayFail() {
    for (const auto& view : GetGameObject()->GetComponentsInChildren<MotoAnimation>(true)) view->PlayFailAnim();
}

void FoodCourierVisuals::PlayPacking(FoodType food, float duration) {
    for (const auto& view : GetGameObject()->GetComponentsInChildren<MotoAnimation>(true)) view->PlayPackingAnim(food, duration);
}

void FoodCourierVisuals::PlayHappy(float delay) {
    for (const auto& view : GetGameObject()->GetComponentsInChildren<MotoAnimation>(true)) view->PlayHappyAnim(delay);
}

void FoodCourierVisuals::ShowThinkBubble(FoodType food, float duration) {
    if (thinkBubble) thinkBubble->ShowFood(food, duration);
}

Engine::Routine FoodCourierVisuals::AnimateUpgrade(UpgradeAttribute attribute, float oldValue, float newValue) {
    // Without an upgrade animation the routine ends at once, so whoever awaits it isn't held up.
    if (!upgradeAnimation) co_return;
    auto shown = upgradeAnimation->AnimateUpgrade(attribute, oldValue, newValue);
    co_await std::move(shown);
}

} // namespace Quarvel::Game
