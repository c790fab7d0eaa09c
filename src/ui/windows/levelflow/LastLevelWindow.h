#pragma once

#include "ui/AWindow.h"

#include <memory>

namespace Engine::UI {
class Button;
}

namespace Quarvel::UI {

// A notice after the last level. The window table has no entry for it, so the game never
// opens it.
class LastLevelWindow final : public AWindow {
public:
    std::shared_ptr<Engine::UI::Button> continueButton;

protected:
    void Start() override;
};

} // namespace Quarvel::UI
