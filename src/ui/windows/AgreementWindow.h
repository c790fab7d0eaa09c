#pragma once

#include "ui/AWindow.h"

#include <functional>
#include <memory>

namespace Engine::UI {
class Button;
}

namespace Quarvel::UI {

// The privacy-policy question at the desktop: accepting closes it and calls back once.
class AgreementWindow final : public AWindow {
public:
    static constexpr const char* BlueprintPath = "UserInterface/Blueprints/WindowsBlueprints/AgreementWindow";

    std::shared_ptr<Engine::UI::Button> acceptButton;

    void Show(std::function<void()> onAccepted);

protected:
    void Awake() override;

private:
    std::function<void()> _onAccepted;
    bool _answered = false;
};

} // namespace Quarvel::UI
