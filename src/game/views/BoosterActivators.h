#pragma once

#include "engine/Component.h"
#include "game/BusSubscription.h"
#include "meta/BoosterName.h"

#include <memory>
#include <string>

namespace Engine::Motion {
class Animator;
class ParticleSystem;
} // namespace Engine::Motion
namespace Quarvel::Events {
struct Booster_Spent;
}

namespace Quarvel::Game {

// Starts an authored effect each time its booster is spent, while it is enabled.
class BoosterEffectActivator : public Engine::Component {
public:
    Core::State::BoosterName booster = Core::State::BoosterName::None;

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void Activate() = 0;

private:
    void OnBoosterSpent(const Events::Booster_Spent& event);

    BusSubscriptions subscriptions;
};

class BoosterAnimatorActivator final : public BoosterEffectActivator {
public:
    std::shared_ptr<Engine::Motion::Animator> animator;
    std::string triggerName = "play";

protected:
    void Activate() override;
};

class BoosterParticleFxActivator final : public BoosterEffectActivator {
public:
    std::shared_ptr<Engine::Motion::ParticleSystem> fx;
    // Optional.
    std::shared_ptr<Engine::Component> trail;

protected:
    void Activate() override;
};

} // namespace Quarvel::Game
