#pragma once

#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIEvent.h"

#include <memory>

namespace Engine::UI {

class Graphic;

// A widget the player can use; it reacts only while interactable, active, and not made
// non-interactable by a canvas group above it.
class Selectable : public UIBehaviour {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    bool IsInteractable() const;

    std::shared_ptr<Graphic> TargetGraphic() const { return _targetGraphic.lock(); }
    void SetTargetGraphic(const std::shared_ptr<Graphic>& graphic) { _targetGraphic = graphic; }

    void RemapReferences(const CloneMap& map) override { _targetGraphic = map.Map(_targetGraphic); }

private:
    bool _interactable = true;
    std::weak_ptr<Graphic> _targetGraphic;
};

// Raises OnClick when clicked while interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    QUARVEL_UI_CLONEABLE(Button)

    UIEvent<> OnClick;

    void OnPointerClick(PointerEventData& data) override;
    // Clicks the button as a tap would, when it is active and interactable.
    void Press();
};

class Toggle;

// Keeps at most one of its toggles on.
class ToggleGroup final : public UIBehaviour {
public:
    QUARVEL_UI_CLONEABLE(ToggleGroup)

    bool AllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool value) { _allowSwitchOff = value; }

    // Turns the other toggles of the group off.
    void NotifyToggleOn(const Toggle& toggle);
    void Register(const std::shared_ptr<Toggle>& toggle);
    void Unregister(const Toggle& toggle);
    bool AnyTogglesOn() const;

private:
    bool _allowSwitchOff = false;
    std::vector<std::weak_ptr<Toggle>> _toggles;
};

// An on/off switch: a click flips it; its graphic shows only while it is on.
class Toggle final : public Selectable, public IPointerClickHandler {
public:
    QUARVEL_UI_CLONEABLE(Toggle)
    void RemapReferences(const CloneMap& map) override;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    std::shared_ptr<Graphic> GetGraphic() const { return _graphic.lock(); }
    void SetGraphic(const std::shared_ptr<Graphic>& graphic);
    std::shared_ptr<ToggleGroup> Group() const { return _group.lock(); }
    void SetGroup(const std::shared_ptr<ToggleGroup>& group);

    UIEvent<bool> OnValueChanged;

    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool value, bool notify);
    void ShowState();

    bool _isOn = true;
    std::weak_ptr<Graphic> _graphic;
    std::weak_ptr<ToggleGroup> _group;
};

} // namespace Engine::UI
