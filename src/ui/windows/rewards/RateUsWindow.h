#pragma once

#include "ui/AWindow.h"

#include <memory>

namespace Engine::UI {
class Button;
}

namespace Quarvel::UI {

// Asks for a store rating after the last level: agreeing opens the store page.
class RateUsWindow final : public AWindow {
public:
    std::shared_ptr<Engine::UI::Button> refuseButton;
    std::shared_ptr<Engine::UI::Button> agreeButton;

protected:
    void Start() override;
    void OnDisable() override;
};

} // namespace Quarvel::UI
