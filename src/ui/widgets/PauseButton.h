#pragma once

#include "engine/Component.h"

#include <memory>

namespace Engine::UI {
class Button;
}

namespace Quarvel::UI {

// The level's pause button: opens the pause window unless the game is paused already.
class PauseButton final : public Engine::Component {
public:
    std::shared_ptr<Engine::UI::Button> button;

    void Click();

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Quarvel::UI
