#pragma once

#include "engine/di/Container.h"

#include <memory>

namespace Quarvel::Events {
struct State_Loaded;
}

namespace Quarvel::Core::State {

class OffersController;

// Publishes the cyclic and the lose slot's offer and timer every frame, once the state is
// loaded; reads only, never writes the state. It asks for the live offers controller at each
// tick, so a reloaded game state is followed.
class OffersControllerTickable final : public Engine::DI::ITickable {
public:
    using Interfaces = Engine::DI::Interfaces<Engine::DI::ITickable>;

    OffersControllerTickable();
    ~OffersControllerTickable() override;

    void Tick() override;
    bool Loaded() const { return loaded; }

private:
    void OnStateLoaded(const Events::State_Loaded& event);

    bool loaded = false;
};

} // namespace Quarvel::Core::State
