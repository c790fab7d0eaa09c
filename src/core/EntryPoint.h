#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"

#include <memory>

namespace Quarvel {

// The start-up scene's entry point, woken once consent is settled: it starts the outside
// services and the game state, then shows the start menu.
class EntryPoint final : public Engine::Component {
public:
    // Inactive until shown.
    std::shared_ptr<Engine::GameObject> startMenu;
    // SDK SEAM: the publisher-SDK and social-SDK start-up components join here as the next two
    // fields (VorskInitializer, SocialSdkInitializer) and are started in Start.

protected:
    void Start() override;
};

} // namespace Quarvel
