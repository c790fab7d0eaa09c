#pragma once

#include "ui/AWindow.h"

#include <memory>

namespace Engine::UI {
class Button;
}

namespace Quarvel::UI {

// The level paused: continue, or quit into the lobby.
class PauseWindow final : public AWindow {
public:
    std::shared_ptr<Engine::UI::Button> quitButton;
    std::shared_ptr<Engine::UI::Button> continueButton;

    void Continue();
    void Quit();

protected:
    void Start() override;
};

} // namespace Quarvel::UI
