#pragma once

#include "ui/AWindow.h"

#include <functional>
#include <memory>

namespace Engine::UI {
class Button;
}

namespace Quarvel::UI {

// The start menu: its play button runs the action given to Show, once.
class StartMenuWindow final : public AWindow {
public:
    static constexpr const char* BlueprintPath = "UserInterface/Blueprints/WindowsBlueprints/StartMenuWindow";

    std::shared_ptr<Engine::UI::Button> playButton;

    void Show(std::function<void()> onPlay);

protected:
    void Awake() override;

private:
    std::function<void()> _onPlay;
    bool _played = false;
};

} // namespace Quarvel::UI
