/*
 * Connects a button's click to the tap sound without knowing the button type. The interface module
 * supplies a hookup function through SetClickHookup, and Start uses it to attach OnClick, so the
 * hookup has to be set before these components start.
 */
#include "core/ButtonSoundClicker.h"

#include "core/SoundController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace Quarvel::Core {

namespace {
ButtonSoundClicker::ClickHookup& Hookup() {
    static ButtonSoundClicker::ClickHookup hookup;
    return hookup;
}
} // namespace

void ButtonSoundClicker::SetClickHookup(ClickHookup hookup) { Hookup() = std::move(hookup); }

void ButtonSoundClicker::OnClick() {
    // Without a live SoundController a click is silent.
    if (auto* sounds = SoundController::Instance()) sounds->PlayClick();
}

void ButtonSoundClicker::Start() {
    // BUTTON SEAM: with the interface's Button this becomes
    // GetComponent<Engine::UI::Button>()->OnClick.AddListener(...).
    auto* object = GetGameObject();
    if (!object) return;
    // The empty test comes first because calling an empty std::function throws. The listener
    // captures nothing, so it holds no pointer to this component.
    if (!Hookup() || !Hookup()(*object, [] { OnClick(); })) {
        Engine::Log::Warning("ButtonSoundClicker.Start() no button on '{0}'", object->Path());
    }
}

} // namespace Quarvel::Core
