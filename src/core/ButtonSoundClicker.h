#pragma once

#include "engine/ui/UIBehaviour.h"

namespace Quarvel::Core {

// Placed on a button: every click plays the tap sound. Copied with its button.
class ButtonSoundClicker final : public Engine::UI::UIBehaviour {
public:
    QUARVEL_UI_CLONEABLE(ButtonSoundClicker)

    // One click of the button.
    static void OnClick();

protected:
    void Start() override;
};

} // namespace Quarvel::Core
