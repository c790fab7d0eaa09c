/*
 * Holds four independent scene components: a view size fitted to the screen, an animation driven
 * by a station's status, a lock check at scene start and a burst over waiting clients. They share
 * no state. The two that listen for changes unhook themselves in the lifecycle call that mirrors
 * the one where they hooked up.
 */
#include "game/views/LevelSceneHelpers.h"

#include "engine/GameObject.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Cloning.h"
#include "engine/ui/Screen.h"
#include "events/MetaEvents.h"
#include "game/clients/MapClient.h"
#include "game/clients/MapClientView.h"
#include "game/level/LevelServices.h"
#include "game/stations/AStation.h"

namespace Quarvel::Game {

float LevelCameraAspect::OrthographicSize(float width, float height, float screenWidth, float screenHeight) {
    // The negated comparisons also catch NaN, which a plain <= 0 would let through to the
    // divisions.
    if (!(height > 0.0F) || !(screenHeight > 0.0F) || !(screenWidth > 0.0F)) return 0.5F * std::max(height, 0.0F);
    const float targetAspect = width / height;
    const float currentAspect = screenWidth / screenHeight;
    // For a 25.6 by 14.4 target, a 1600 by 1200 screen is narrower, so the width decides: 0.5 *
    // 25.6 / 1.333 = 9.6. A 2400 by 1000 screen is wider and gives 0.5 * 14.4 = 7.2.
    return 0.5F * (targetAspect < currentAspect ? height : width / currentAspect);
}

void LevelCameraAspect::Update() {
    const auto screen = Engine::UI::Screen::Size();
    size = OrthographicSize(targetWidth, targetHeight, screen.x, screen.y);
}

void StationProcessAnimActivator::Awake() {
    animator = GetComponent<Engine::Motion::Animator>();
    if (owner) owner->StatusChanged.Add({this, &StationProcessAnimActivator::OnStatusChanged});
}

void StationProcessAnimActivator::OnDestroy() {
    if (owner) owner->StatusChanged.Remove({this, &StationProcessAnimActivator::OnStatusChanged});
}

void StationProcessAnimActivator::OnStatusChanged() {
    if (!owner) return;
    if (owner->Status() == StationStatus::PROCESS) {
        if (animator) animator->SetTrigger(startTriggerName);
        // Remembers that a start was sent, so a change between two idle statuses doesn't trigger a
        // stop.
        isShown = true;
    } else if (isShown) {
        if (animator) animator->SetTrigger(stopTriggerName);
        isShown = false;
    }
}

void DeactivateLockedObject::Start() {
    const auto& locks = LevelServices::Current().Locks;
    if (locks && locks->IsLocked(lockId)) GetGameObject()->SetActive(false);
}

bool SaleAnimatonSpawner::ShowsOver(MapClient::OrderState state) {
    return state != MapClient::OrderState::EXPIRED && state != MapClient::OrderState::FULLY_FINISHED;
}

void SaleAnimatonSpawner::OnEnable() { subscriptions.Add(this, &SaleAnimatonSpawner::OnBoosterSpent); }

void SaleAnimatonSpawner::OnDisable() { subscriptions.Clear(); }

void SaleAnimatonSpawner::OnBoosterSpent(const Events::Booster_Spent& event) {
    if (event.BoosterName != Core::State::BoosterName::Sale || !effectTemplate) return;
    // The view is held weakly and may be gone by the time a booster is spent.
    auto view = owner.lock();
    if (!view || !view->Client()) return;
    if (!ShowsOver(view->Client()->State())) return;
    // A fresh copy for each burst lets two sales in quick succession play side by side.
    auto copy = Engine::UI::Instantiate(*effectTemplate, pivot ? pivot.get() : GetGameObject());
    copy->SetActive(true);
    if (auto animator = copy->GetComponent<Engine::Motion::Animator>()) animator->SetTrigger(triggerName);
}

} // namespace Quarvel::Game
