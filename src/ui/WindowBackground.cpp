/*
 * Fades the dimming layer in and out and passes taps on it to the window manager. Show and Hide
 * first settle a fade that is still running, so they start from a finished state. The showFading
 * and hideFading flags say which completion is still owed; a completion clears its flag and so
 * runs once per fade. The fades use unscaled time, so they move while the game is paused.
 */
#include "ui/WindowBackground.h"

#include "engine/GameObject.h"
#include "engine/motion/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "ui/WindowManager.h"

namespace Quarvel::UI {

std::shared_ptr<Engine::UI::RectTransform> WindowBackground::CachedTransform() {
    if (!_rect) _rect = Engine::UI::RectTransform::Of(*GetGameObject());
    return _rect;
}

std::shared_ptr<Engine::UI::CanvasGroup> WindowBackground::Group() {
    if (!_group) _group = GetComponent<Engine::UI::CanvasGroup>();
    if (!_group) _group = GetGameObject()->AddComponent<Engine::UI::CanvasGroup>();
    return _group;
}

// Call it once per background, as each call adds a click listener. The listener holds the object
// weakly, so the button does not keep it alive.
void WindowBackground::Init(WindowManager* manager) {
    owner = manager;
    Group()->SetAlpha(0.0f);
    if (!_button) _button = GetComponent<Engine::UI::Button>();
    if (_button) {
        std::weak_ptr<WindowBackground> weak = SharedFromThis<WindowBackground>();
        _button->OnClick.AddListener([weak] {
            if (auto self = weak.lock()) self->OnClick();
        });
    }
}

void WindowBackground::OnClick() {
    if (owner) owner->TryToHideByBackgroundClick();
}

void WindowBackground::ShowFadeDone() {
    // IsShown stays false until here: with a FadeTime of 0.1, for the first 0.1 seconds of a
    // fade-in.
    showFading = false;
    shown = true;
}

void WindowBackground::HideFadeDone() {
    hideFading = false;
    GetGameObject()->SetActive(false);
}

void WindowBackground::ResetTweener() {
    if (fade) {
        // Cleared before completing, so a completion that comes back here finds no fade to finish
        // twice.
        auto running = std::exchange(fade, nullptr);
        // Completing runs the fade's own completion.
        running->Complete();
        running->Kill();
    }
    // A fade stopped before its end (its object was switched off) still owes its completion.
    if (showFading) ShowFadeDone();
    if (hideFading) HideFadeDone();
}

void WindowBackground::Show(bool force) {
    // A hide fade cut short here has deactivated the object, hence the activation below.
    ResetTweener();
    if (shown) return;
    GetGameObject()->SetActive(true);
    if (force) {
        Group()->SetAlpha(1.0f);
        shown = true;
        return;
    }
    showFading = true;
    std::weak_ptr<WindowBackground> weak = SharedFromThis<WindowBackground>();
    fade = Engine::Motion::UiTweens::Fade(Group(), 1.0f, FadeTime)->SetUnscaledTime(true)->OnComplete([weak] {
        if (auto self = weak.lock(); self && self->showFading) self->ShowFadeDone();
    });
}

void WindowBackground::Hide(bool force) {
    ResetTweener();
    if (shown) {
        // A Hide during the fade-in gets here too, since settling that fade has set shown. The
        // flag drops at once, while the object stays active until the fade ends.
        shown = false;
        hideFading = true;
        std::weak_ptr<WindowBackground> weak = SharedFromThis<WindowBackground>();
        fade = Engine::Motion::UiTweens::Fade(Group(), 0.0f, FadeTime)->SetUnscaledTime(true)->OnComplete([weak] {
            if (auto self = weak.lock(); self && self->hideFading) self->HideFadeDone();
        });
        return;
    }
    if (force) GetGameObject()->SetActive(false);
}

void WindowBackground::Resetup() {
    ResetTweener();
    GetGameObject()->SetActive(false);
}

} // namespace Quarvel::UI
