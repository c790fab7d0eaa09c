#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"

#include <memory>

namespace Quarvel::Services {
class SocialSdkInitializer;
class VorskInitializer;
} // namespace Quarvel::Services

namespace Quarvel {

// The start-up scene's entry point, woken once consent is settled: it starts the outside
// services and the game state, then shows the start menu.
class EntryPoint final : public Engine::Component {
public:
    // Inactive until shown.
    std::shared_ptr<Engine::GameObject> startMenu;
    // The outside SDKs, started in this order.
    std::shared_ptr<Services::VorskInitializer> vorskInitializer;
    std::shared_ptr<Services::SocialSdkInitializer> socialSdkInitializer;

protected:
    void Start() override;
};

} // namespace Quarvel
