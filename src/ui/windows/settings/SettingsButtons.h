#pragma once

#include "engine/Component.h"

#include <memory>
#include <string>

namespace Engine {
class GameObject;
namespace UI {
class Button;
class Text;
} // namespace UI
} // namespace Engine

namespace Quarvel::Events {
struct Settings_LanguageChange;
}

namespace Quarvel::UI {

// Switches to the next enabled language and shows the current language's code.
class SwitchLangButton final : public Engine::Component {
public:
    std::shared_ptr<Engine::UI::Text> label;
    std::shared_ptr<Engine::UI::Button> btn;

    void OnClick();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleLanguageChange(const Events::Settings_LanguageChange& e);
    void Redraw();
};

// Opens the store page for a review.
class ReviewButton final : public Engine::Component {
public:
    std::shared_ptr<Engine::UI::Button> button;

protected:
    void Awake() override;
};

// Opens the settings window.
class SettingsButton final : public Engine::Component {
public:
    std::shared_ptr<Engine::GameObject> notif;
    std::shared_ptr<Engine::UI::Button> btn;

protected:
    void OnEnable() override;
};

} // namespace Quarvel::UI
