/*
 * Runs the settings' on/off buttons. Awake takes the starting state from the subclass's
 * InitialValue, and each click flips isOn, redraws and passes the new value to Apply, which stores
 * it. SetIsOn only redraws, so setting the state from code stores nothing. The notification button
 * also follows an event, and reaches its controller through the static slot behind PushSwitch.
 */
#include "ui/windows/settings/ToggleButton.h"

#include "core/SettingsController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "events/EventManager.h"
#include "events/ServiceEvents.h"
#include "meta/ResettableSlot.h"
#include "ui/windows/settings/PushSwitch.h"

namespace Quarvel::UI {

using Ostrel::Events::EventManager;

void PushSwitch::Set(std::shared_ptr<IPushSwitch> push) { Core::State::ResettableSlot<IPushSwitch>::Set(std::move(push)); }
IPushSwitch* PushSwitch::Get() { return Core::State::ResettableSlot<IPushSwitch>::Get(); }

void ToggleButton::SetIsOn(bool value) {
    isOn = value;
    if (on) on->SetColor(value ? Engine::Color::White() : offColor);
    if (off) off->GetGameObject()->SetActive(!value);
}

void ToggleButton::Awake() {
    if (!button) button = GetGameObject()->GetComponent<Engine::UI::Button>();
    SetIsOn(InitialValue());
}

void ToggleButton::OnEnable() { Bind(); }

void ToggleButton::Bind() {
    // Enabling twice must not add a second listener: two flips per click would cancel out.
    if (!button || _bound) return;
    _bound = true;
    // The listener holds a weak pointer, so the button's event doesn't keep this component alive.
    std::weak_ptr<ToggleButton> weak = SharedFromThis<ToggleButton>();
    button->OnClick.AddListener([weak] {
        auto self = weak.lock();
        if (!self) return;
        self->SetIsOn(!self->isOn);
        self->Apply(self->isOn);
    });
}

void ToggleButton::OnDisable() {
    // This drops every listener of the button, including those added elsewhere; clearing _bound
    // lets the next OnEnable bind again.
    if (button) button->OnClick.RemoveAllListeners();
    _bound = false;
}

bool MusicButton::InitialValue() const {
    const auto* settings = Core::SettingsController::Instance();
    return settings ? settings->MusicOn() : true;
}

void MusicButton::Apply(bool value) {
    if (auto* settings = Core::SettingsController::Instance()) settings->SetMusicOn(value);
}

bool SoundButton::InitialValue() const {
    const auto* settings = Core::SettingsController::Instance();
    return settings ? settings->SoundsOn() : true;
}

void SoundButton::Apply(bool value) {
    if (auto* settings = Core::SettingsController::Instance()) settings->SetSoundsOn(value);
}

void NotificationButton::Awake() {
    ToggleButton::Awake();
    EventManager::Subscribe(this, &NotificationButton::HandleSwitch);
}

void NotificationButton::OnDestroy() { EventManager::Unsubscribe(this, &NotificationButton::HandleSwitch); }

bool NotificationButton::InitialValue() const {
    const auto* push = PushSwitch::Get();
    // With no controller in the slot the button starts as on.
    return push ? push->EnablePush() : true;
}

void NotificationButton::Apply(bool value) {
    if (auto* push = PushSwitch::Get()) {
        push->SetPushEnabled(value);
    } else {
        Engine::Log::Warning("NotificationButton: no notification controller, the push switch is not stored");
    }
}

// Calls SetIsOn and not Apply, so an incoming change is shown without being written back.
void NotificationButton::HandleSwitch(const Events::Notification_Switch& e) { SetIsOn(e.Enabled); }

} // namespace Quarvel::UI
