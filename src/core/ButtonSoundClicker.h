#pragma once

#include "engine/Component.h"

#include <functional>

namespace Quarvel::Core {

// Placed on a button: every click plays the tap sound.
class ButtonSoundClicker final : public Engine::Component {
public:
    // Adds a listener to the click event of the button on an object; false when the object
    // carries no button. The interface module provides it.
    using ClickHookup = std::function<bool(Engine::GameObject& object, std::function<void()> onClick)>;
    static void SetClickHookup(ClickHookup hookup);

    // One click of the button.
    static void OnClick();

protected:
    void Start() override;
};

} // namespace Quarvel::Core
