#pragma once

#include "core/AudioEvent.h"
#include "core/utils/EnumTraits.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "ui/ICommandCreator.h"
#include "ui/WindowState.h"
#include "ui/WindowType.h"

#include <memory>

namespace Engine::Motion {
class Sequence;
}
namespace Engine::UI {
class Button;
class Canvas;
class CanvasGroup;
class RectTransform;
} // namespace Engine::UI

namespace Quarvel::Events {
struct Window_Appear;
struct Window_Hide;
} // namespace Quarvel::Events

namespace Quarvel::UI {

class AWindow;

// The generic part of every window: its states, show and hide animations (on unscaled time),
// interactability, pause rule, window events and back-key command. The content component
// (an AWindow) fills the view and calls Show.
class WindowController : public Engine::Component, public ICommandCreatorHolder {
public:
    using WindowState = UI::WindowState;
    enum class StartAnimType {
        NoAnim = 0,
        ScaleUp = 1,
        FadeIn = 2,
        FromLeft = 3,
        FromRight = 4,
        FromTop = 5,
        FromDown = 6,
        RotateScaleUp = 7,
        EventStartShow = 8
    };
    enum class EndAnimType { NoAnim = 0, ScaleDown = 1, FadeOut = 2, ToLeft = 3, ToRight = 4, ToTop = 5, ToDown = 6 };
    enum class HideActionType { Deactivate = 0, Destroy = 1, None = 2 };
    QUARVEL_NESTED_ENUM_NAMES(StartAnimType, "Quarvel.UI.WindowController.StartAnimType", NoAnim, ScaleUp, FadeIn, FromLeft, FromRight, FromTop,
                              FromDown, RotateScaleUp, EventStartShow)
    QUARVEL_NESTED_ENUM_NAMES(EndAnimType, "Quarvel.UI.WindowController.EndAnimType", NoAnim, ScaleDown, FadeOut, ToLeft, ToRight, ToTop, ToDown)
    QUARVEL_NESTED_ENUM_NAMES(HideActionType, "Quarvel.UI.WindowController.HideActionType", Deactivate, Destroy, None)

    // The default back-key command: the content's own creator, else a click of a usable hide
    // button, else Hide() when the background hides the window, else none.
    class BackButtonCommandCreator final : public ICommandCreator {
    public:
        explicit BackButtonCommandCreator(std::weak_ptr<WindowController> window) : controller(std::move(window)) {}
        Command CreateCommand() override;

    private:
        std::weak_ptr<WindowController> controller;
    };

    // Authored.
    WindowType Type = WindowType::None;
    std::shared_ptr<Engine::UI::Button> HideButton;
    StartAnimType StartAnim = StartAnimType::FromLeft;
    EndAnimType EndAnim = EndAnimType::ScaleDown;
    bool BackgroundHide = false;
    HideActionType HideAction = HideActionType::Deactivate;
    // Kept for the sound hooks; the base plays none.
    Audio::AudioEvent ShowSounds = Audio::AudioEvent::WindowShow;
    Audio::AudioEvent HideSounds = Audio::AudioEvent::WindowHide;
    std::shared_ptr<Engine::UI::Canvas> OverrideCanvas;
    int MaxOrderInLayer = 0;
    bool WithBackground = true;
    bool PauseEnabled = false;
    // The content component of the same object when not authored.
    std::shared_ptr<AWindow> LinkedComponent;

    // Animation timings, in seconds (offsets in anchored-position units).
    Engine::Vector3 scaleLocal{1.0f, 1.0f, 1.0f};
    float showFadeTime = 0.25f;
    float showMoveTime = 0.25f;
    float showRotateTime = 0.25f;
    float showOffset = 3000.0f;
    float showScaleUpTime = 0.34f;
    float hideFadeDelay = 0.136f;
    float hideFadeTime = 0.125f;
    float hideScaleUp = 1.2f;
    float hideScaleUpTime = 0.068f;
    float hideScaleDownTime = 0.34f;
    float hideMoveFadeTime = 0.5f;
    float hideOffset = 3000.0f;

    WindowState State() const { return state; }
    bool IsVisible() const { return state == WindowState::Shown; }
    bool IsSuspended() const { return state == WindowState::Suspended; }
    bool IsInteractable() const { return state == WindowState::Appear || state == WindowState::Shown; }
    bool CanShow() const { return state == WindowState::Hidden || state == WindowState::Suspended; }
    bool CanHide() const { return state == WindowState::Shown; }
    std::shared_ptr<Engine::UI::RectTransform> CachedTransform() const { return _rect; }

    // Shows unless it is already showing or shown; then HandleWindowShown.
    void Show();
    // False (and nothing changes) outside Hidden and Suspended unless forced.
    bool Show(bool force);
    // Hides from Shown; bound to the hide button.
    void Hide();
    void Hide(bool force);
    void Suspend();
    void WakeUp();
    // Ends the window at once: its own pending load, its animation, then Hidden.
    void Kill();
    // Fades on scaled time without a state change.
    void SoftHide();
    void SoftShow();
    void SetActive(bool active);
    void SetControlState(bool enabled);
    void EnableControls() { SetControlState(true); }
    void DisableControls() { SetControlState(false); }
    // Holds the pause from now until a window of this type hides.
    void EnablePause(bool enabled);

    std::shared_ptr<ICommandCreator> CommandCreator() override { return commandCreator; }

    // The window's object is destroyed once it is Hidden (now, when it already is).
    void DestroyWhenHidden();

protected:
    virtual void Init();
    virtual std::shared_ptr<ICommandCreator> CreateCommandCreator();
    virtual void HandleWindowShown() {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void CheckDescription();
    void ChangeState(WindowState newState, bool force);
    void EndSequence();
    void PlayShowSequence(bool force);
    void PlayHideSequence(bool withEndCallback);
    float ShowCallbackTime() const;
    void SubscribePauseRule();
    void UnsubscribePauseRule();
    void OnWindowAppear(const Events::Window_Appear& event);
    void OnWindowHide(const Events::Window_Hide& event);

    WindowState state = WindowState::Hidden;
    std::shared_ptr<ICommandCreator> commandCreator;
    std::shared_ptr<Engine::UI::RectTransform> _rect;
    std::shared_ptr<Engine::UI::CanvasGroup> _group;
    std::shared_ptr<Engine::Motion::Sequence> _sequence;
    Engine::Vector2 _restPosition{};
    bool inited = false;
    bool _pauseSubscribed = false;
    bool _destroyWhenHidden = false;
    bool _checked = false;
};

} // namespace Quarvel::UI
