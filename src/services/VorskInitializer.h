#pragma once

#include "engine/Component.h"

namespace Quarvel::Services {

// Starts the publisher's game-services SDK with the keys of the services configuration, once
// per process; its object then lives across scene loads.
class VorskInitializer final : public Engine::Component {
public:
    void Initialize();

    static bool IsInitialized();
};

} // namespace Quarvel::Services
