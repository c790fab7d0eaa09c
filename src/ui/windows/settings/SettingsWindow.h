#pragma once

#include "ui/AWindow.h"

#include <memory>

namespace Engine::UI {
class Text;
}

namespace Quarvel::UI {

// The settings: music, sound, push and language switches, the review button, and the player's
// user id and the version.
class SettingsWindow final : public AWindow {
public:
    std::shared_ptr<Engine::UI::Text> userIdLabel;
    std::shared_ptr<Engine::UI::Text> versionLabel;

    void Show();

protected:
    void Awake() override;
};

} // namespace Quarvel::UI
