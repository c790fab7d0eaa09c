#include "core/ButtonSoundClicker.h"

#include "core/SoundController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Graphic.h" // Selectable.h needs it complete
#include "engine/ui/Selectable.h"

namespace Quarvel::Core {

void ButtonSoundClicker::OnClick() {
    if (auto* sounds = SoundController::Instance()) sounds->PlayClick();
}

void ButtonSoundClicker::Start() {
    const auto button = GetComponent<Engine::UI::Button>();
    if (!button) {
        Engine::Log::Warning("ButtonSoundClicker.Start() no button on '{0}'", GetGameObject()->Path());
        return;
    }
    button->OnClick.AddListener(Engine::UI::UIEvent<>::Listener(&ButtonSoundClicker::OnClick));
}

} // namespace Quarvel::Core
