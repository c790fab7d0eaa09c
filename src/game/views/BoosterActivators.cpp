#include "game/views/BoosterActivators.h"

#include "engine/motion/Animator.h"
#include "engine/motion/ParticleSystem.h"
#include "events/MetaEvents.h"

namespace Quarvel::Game {

void BoosterEffectActivator::OnEnable() { subscriptions.Add(this, &BoosterEffectActivator::OnBoosterSpent); }

void BoosterEffectActivator::OnDisable() { subscriptions.Clear(); }

void BoosterEffectActivator::OnBoosterSpent(const Events::Booster_Spent& event) {
    if (event.BoosterName == booster) Activate();
}

void BoosterAnimatorActivator::Activate() {
    if (animator) animator->SetTrigger(triggerName);
}

void BoosterParticleFxActivator::Activate() {
    if (fx) fx->Play();
    if (trail) trail->SetEnabled(true);
}

} // namespace Quarvel::Game
