#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

#include <memory>

namespace Engine::UI {
class Button;
class Graphic;
} // namespace Engine::UI

namespace Quarvel::Events {
struct Notification_Switch;
}

namespace Quarvel::UI {

// An on/off button: `on` is white when on and tinted when off, `off` shows only when off.
class ToggleButton : public Engine::Component {
public:
    std::shared_ptr<Engine::UI::Graphic> on;
    std::shared_ptr<Engine::UI::Graphic> off;
    Engine::Color offColor{0.7264151f, 0.7264151f, 0.7264151f, 1.0f};
    std::shared_ptr<Engine::UI::Button> button;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual bool InitialValue() const = 0;
    virtual void Apply(bool value) = 0;

private:
    void Bind();
    bool isOn = false;
    bool _bound = false;
};

class MusicButton final : public ToggleButton {
protected:
    bool InitialValue() const override;
    void Apply(bool value) override;
};

class SoundButton final : public ToggleButton {
protected:
    bool InitialValue() const override;
    void Apply(bool value) override;
};

// Follows a change of the push switch made elsewhere.
class NotificationButton final : public ToggleButton {
protected:
    void Awake() override;
    void OnDestroy() override;
    bool InitialValue() const override;
    void Apply(bool value) override;

private:
    void HandleSwitch(const Events::Notification_Switch& e);
};

} // namespace Quarvel::UI
