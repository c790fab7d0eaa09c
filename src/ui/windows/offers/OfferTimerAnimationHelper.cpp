/*
 * Links animations into a chain by named events: a glint with the listening name sets the trigger,
 * and SendEvent fires the next name. Disabling the component stops its listening.
 */
#include "ui/windows/offers/OfferTimerAnimationHelper.h"

#include "engine/GameObject.h"
#include "engine/motion/Animator.h"
#include "events/EventManager.h"
#include "events/WindowEvents.h"

namespace Quarvel::UI {

using Ostrel::Events::EventManager;

void OfferTimerAnimationHelper::Start() {
    started = true;
    EventManager::Subscribe(this, &OfferTimerAnimationHelper::OnGlint);
}

void OfferTimerAnimationHelper::OnEnable() {
    // An enabling that comes before Start is skipped, since Start subscribes by itself and the
    // handler would be added twice.
    if (started) EventManager::Subscribe(this, &OfferTimerAnimationHelper::OnGlint);
}

void OfferTimerAnimationHelper::OnDisable() { EventManager::Unsubscribe(this, &OfferTimerAnimationHelper::OnGlint); }

void OfferTimerAnimationHelper::OnGlint(const Events::Animation_Glint& event) {
    if (event.Name != listeningName) return;
    // Looked up at the first matching glint and then kept.
    if (!animator) animator = GetGameObject()->GetComponent<Engine::Motion::Animator>();
    if (animator) animator->SetTrigger(PlayTrigger);
}

void OfferTimerAnimationHelper::SendEvent() { EventManager::Fire(Events::Animation_Glint(sendingName)); }

} // namespace Quarvel::UI
