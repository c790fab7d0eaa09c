#pragma once

#include "ui/AWindow.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine::UI {
class Button;
class Text;
} // namespace Engine::UI

namespace Quarvel::UI {

// A plain window with a title, a body, an OK button and a close button: the window system's own
// checks and examples open it.
class TestWindow final : public AWindow {
public:
    std::shared_ptr<Engine::UI::Text> title;
    std::shared_ptr<Engine::UI::Text> body;
    std::shared_ptr<Engine::UI::Button> okButton;

    // Called by the OK button, which then closes the window.
    std::function<void()> OnOk;

    void Show();
    // The title shows the term's translation.
    void Show(const std::string& titleTerm);

protected:
    void Awake() override;
};

} // namespace Quarvel::UI
