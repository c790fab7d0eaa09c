/*
 * Carries clicks to buttons and toggles and keeps grouped toggles exclusive. A click on either
 * takes effect only if IsInteractable agrees at that moment. Toggle::Set stores the new value,
 * lets an active group correct it or switch the other toggles off, then updates the graphic and
 * the listeners. Switching the others off re-enters Set on each of them. Groups and toggles hold
 * each other weakly, and a toggle is a member of its group only while enabled.
 */
#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

#include <algorithm>

namespace Engine::UI {

bool Selectable::IsInteractable() const { return _interactable && IsActive() && CanvasGroup::AllowsInteraction(GetGameObject()); }

void Button::OnPointerClick(PointerEventData& /*data*/) { Press(); }

void Button::Press() {
    if (!IsInteractable()) return;
    OnClick.Invoke();
}

// ---- ToggleGroup ----------------------------------------------------------------------------

void ToggleGroup::Register(const std::shared_ptr<Toggle>& toggle) {
    for (auto& t : _toggles) {
        if (t.lock() == toggle) return;
    }
    _toggles.push_back(toggle);
}

// Also drops entries whose toggle has expired, so dead members do not pile up.
void ToggleGroup::Unregister(const Toggle& toggle) {
    std::erase_if(_toggles, [&](const std::weak_ptr<Toggle>& t) {
        auto locked = t.lock();
        return !locked || locked.get() == &toggle;
    });
}

void ToggleGroup::NotifyToggleOn(const Toggle& toggle) {
    // Works on a copy because SetIsOn raises OnValueChanged, and a listener may register or
    // unregister toggles while the loop runs.
    const auto toggles = _toggles;
    for (auto& weak : toggles) {
        auto t = weak.lock();
        if (t && t.get() != &toggle) t->SetIsOn(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(_toggles.begin(), _toggles.end(), [](const std::weak_ptr<Toggle>& t) {
        auto locked = t.lock();
        return locked && locked->IsOn();
    });
}

// ---- Toggle ---------------------------------------------------------------------------------

void Toggle::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    _graphic = map.Map(_graphic);
    _group = map.Map(_group);
}

void Toggle::SetGraphic(const std::shared_ptr<Graphic>& graphic) {
    _graphic = graphic;
    ShowState();
}

void Toggle::SetGroup(const std::shared_ptr<ToggleGroup>& group) {
    if (auto old = _group.lock()) old->Unregister(*this);
    _group = group;
    // An inactive toggle only remembers its group here; OnEnable registers it later.
    if (group && IsActive()) {
        group->Register(SharedFromThis<Toggle>());
        if (_isOn) group->NotifyToggleOn(*this);
    }
}

void Toggle::OnEnable() {
    if (auto group = _group.lock()) group->Register(SharedFromThis<Toggle>());
    ShowState();
}

void Toggle::OnDisable() {
    if (auto group = _group.lock()) group->Unregister(*this);
}

void Toggle::OnPointerClick(PointerEventData& /*data*/) {
    if (!IsInteractable()) return;
    SetIsOn(!_isOn);
}

// The notify flag covers this toggle alone: those the group switches off go through SetIsOn and
// raise their own events.
void Toggle::Set(bool value, bool notify) {
    if (value == _isOn) return;
    // Stored before the group is asked, so AnyTogglesOn already counts this toggle as off when the
    // last one is switched off.
    _isOn = value;
    auto group = _group.lock();
    if (group && group->IsActive() && IsActive()) {
        // A group without switch-off keeps one toggle on.
        if (_isOn || (!group->AnyTogglesOn() && !group->AllowSwitchOff())) {
            _isOn = true;
            group->NotifyToggleOn(*this);
        }
    }
    ShowState();
    // If the group put the toggle back on, value is false and _isOn is true, so listeners hear
    // nothing.
    if (notify && _isOn == value) OnValueChanged.Invoke(_isOn);
}

void Toggle::ShowState() {
    if (auto graphic = _graphic.lock()) graphic->SetEnabled(_isOn);
}

} // namespace Engine::UI
