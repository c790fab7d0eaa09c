#pragma once

#include "engine/Component.h"
#include "engine/ui/Cloning.h"

namespace Engine::UI {

// Base of the interface components: copyable with their objects (the copy starts unattached,
// with the original's settings).
class UIBehaviour : public Component, public ICloneableComponent {
public:
    UIBehaviour() = default;
    UIBehaviour(const UIBehaviour& /*other*/) : Component(), ICloneableComponent() {}
    UIBehaviour& operator=(const UIBehaviour&) = delete;

    // Active in the hierarchy and enabled.
    bool IsActive() const { return IsActiveAndEnabled(); }
};

// Defines CloneComponent for a concrete class with a copy constructor.
#define QUARVEL_UI_CLONEABLE(Type)                                                                                                                   \
    std::shared_ptr<::Engine::Component> CloneComponent() const override { return std::make_shared<Type>(*this); }

} // namespace Engine::UI
