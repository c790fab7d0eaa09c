#pragma once

#include "engine/Component.h"

#include <memory>

namespace Engine::Motion {
class Tween;
}
namespace Engine::UI {
class Button;
class Canvas;
class CanvasGroup;
class RectTransform;
} // namespace Engine::UI

namespace Quarvel::UI {

class WindowManager;

// The shared dimming background under every window that wants one; a tap on it hides the top
// window when that window allows it.
class WindowBackground final : public Engine::Component {
public:
    // Authored; not read.
    float WaitTime = 0.0f;
    float FadeTime = 0.1f;
    // The manager sorts it one below the top window.
    std::shared_ptr<Engine::UI::Canvas> OverrideCanvas;

    void Init(WindowManager* owner);
    void Show(bool force);
    void Hide(bool force);
    // Ends the running fade, then deactivates the object.
    void Resetup();
    void OnClick();

    bool IsShown() const { return shown; }
    std::shared_ptr<Engine::UI::RectTransform> CachedTransform();

private:
    void ResetTweener();
    std::shared_ptr<Engine::UI::CanvasGroup> Group();
    void ShowFadeDone();
    void HideFadeDone();

    WindowManager* owner = nullptr;
    std::shared_ptr<Engine::Motion::Tween> fade;
    bool shown = false;
    bool showFading = false;
    bool hideFading = false;
    std::shared_ptr<Engine::UI::RectTransform> _rect;
    std::shared_ptr<Engine::UI::CanvasGroup> _group;
    std::shared_ptr<Engine::UI::Button> _button;
};

} // namespace Quarvel::UI
