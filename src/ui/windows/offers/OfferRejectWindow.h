#pragma once

#include "ui/AWindow.h"
#include "ui/ICommandCreator.h"

#include <functional>
#include <memory>

namespace Engine::UI {
class Button;
}

namespace Quarvel::UI {

// Asks whether the player gives up an offer: yes hides this window and runs the action, no only
// hides it (the back key too).
class OfferRejectWindow final : public AWindow, public ICommandCreatorHolder {
public:
    std::shared_ptr<Engine::UI::Button> yesButton;
    std::shared_ptr<Engine::UI::Button> noButton;

    void Show(std::function<void()> action);
    std::shared_ptr<ICommandCreator> CommandCreator() override;

private:
    void OnYes();
    void OnNo();

    std::function<void()> onYes;
};

} // namespace Quarvel::UI
