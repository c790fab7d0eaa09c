/*
 * Drives one window through its states and plays the animations between them. Show goes to Appear
 * and a show sequence moves it on to Shown; Hide goes to Disapper and a hide sequence ends in
 * Hidden, where ChangeState destroys or deactivates the object as HideAction says. ChangeState
 * also fires the window events, which Suspend avoids by setting the state itself. The sequence
 * callbacks check the state first, so a sequence finished early cannot undo a newer change. Init
 * must run before an animation, as it finds the transform and the group.
 */
#include "ui/WindowController.h"

#include "core/PauseController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/motion/Tweens.h"
#include "engine/motion/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "events/EventManager.h"
#include "events/WindowEvents.h"
#include "ui/AWindow.h"
#include "ui/WindowManager.h"

namespace Quarvel::UI {

using Engine::Motion::Tweens::CreateSequence;
namespace UiTweens = Engine::Motion::UiTweens;
using Ostrel::Events::EventManager;

namespace {

Core::PauseController* Pause() { return Core::AController<Core::PauseController>::Instance(); }

// The side a slide comes from or goes to: 0 left, 1 right, 2 top, 3 down.
Engine::Vector2 SideDirection(int side) {
    switch (side) {
    case 0:
        return {-1.0f, 0.0f};
    case 1:
        return {1.0f, 0.0f};
    case 2:
        return {0.0f, 1.0f};
    default:
        return {0.0f, -1.0f};
    }
}

} // namespace

// ----- the default back-key command -------------------------------------------------------------

ICommandCreator::Command WindowController::BackButtonCommandCreator::CreateCommand() {
    auto window = controller.lock();
    if (!window) return {};
    auto* content = window->LinkedComponent.get();
    // Content that holds its own creator decides alone: an empty answer passes the key on and does
    // not fall back to the button below. The comparison leaves out a controller linked to itself,
    // whose creator could lead straight back here.
    if (auto* holder = dynamic_cast<ICommandCreatorHolder*>(content); holder && static_cast<Engine::Component*>(content) != window.get()) {
        auto own = holder->CommandCreator();
        return own ? own->CreateCommand() : Command{};
    }
    const auto& button = window->HideButton;
    // Back acts as a press of the hide button, so other listeners on it run as well. A hidden or
    // disabled button does not count, and the next rule is tried.
    if (button && button->GetGameObject()->ActiveInHierarchy() && button->Enabled() && button->IsInteractable()) {
        std::weak_ptr<Engine::UI::Button> weak = button;
        return [weak] {
            if (auto pressed = weak.lock()) pressed->OnClick.Invoke();
        };
    }
    if (window->BackgroundHide) {
        std::weak_ptr<WindowController> weak = window;
        return [weak] {
            if (auto hidden = weak.lock()) hidden->Hide();
        };
    }
    return {};
}

// ----- creation -----------------------------------------------------------------------------

void WindowController::Awake() {
    CheckDescription();
    // Show or SetActive may have run Init already; a second run would add the button's listener
    // twice.
    if (!inited) Init();
}

void WindowController::CheckDescription() {
    if (_checked) return;
    _checked = true;
    if (Type == WindowType::None) Engine::Log::Info("WindowController: Unknown window type!");
    if (!LinkedComponent) LinkedComponent = GetComponent<AWindow>();
}

void WindowController::Init() {
    _rect = Engine::UI::RectTransform::Of(*GetGameObject());
    _group = GetComponent<Engine::UI::CanvasGroup>();
    // The fades need a group; an authored window always has one.
    if (!_group) _group = GetGameObject()->AddComponent<Engine::UI::CanvasGroup>();
    // Taken once, before a slide moves the window. Slides are measured from this point, so
    // repeated showing does not make the window drift.
    _restPosition = _rect->AnchoredPosition();
    if (HideButton) {
        std::weak_ptr<WindowController> weak = SharedFromThis<WindowController>();
        HideButton->OnClick.AddListener([weak] {
            if (auto self = weak.lock()) self->Hide();
        });
    }
    WindowManager::Register(*this);
    inited = true;
    commandCreator = CreateCommandCreator();
    _group->SetInteractable(IsInteractable());
}

std::shared_ptr<ICommandCreator> WindowController::CreateCommandCreator() {
    return std::make_shared<BackButtonCommandCreator>(SharedFromThis<WindowController>());
}

void WindowController::OnEnable() {
    if (PauseEnabled) SubscribePauseRule();
}

void WindowController::OnDisable() { UnsubscribePauseRule(); }

void WindowController::OnDestroy() {
    // Dropped without completing, so its callbacks do not change the state of a dying window.
    if (_sequence) std::exchange(_sequence, nullptr)->Kill(false);
    UnsubscribePauseRule();
    WindowManager::Unregister(*this);
}

// ----- states --------------------------------------------------------------------------------

void WindowController::ChangeState(WindowState newState, bool force) {
    // Asking for the current state does nothing, so Kill may request Hidden again after Hide has
    // reached it.
    if (newState == state) return;
    state = newState;
    if (_group) _group->SetInteractable(IsInteractable());
    switch (newState) {
    case WindowState::Hidden:
        EventManager::Fire(Events::Window_Hide(this));
        break;
    case WindowState::Appear:
        // Activated before the event, so listeners find an active object and a window with
        // PauseEnabled can subscribe in OnEnable in time to hear its own Window_Appear.
        if (!GetGameObject()->ActiveSelf()) GetGameObject()->SetActive(true);
        EventManager::Fire(Events::Window_Appear(this));
        break;
    case WindowState::Shown:
        EventManager::Fire(Events::Window_Show(this));
        break;
    case WindowState::Disapper:
        EventManager::Fire(Events::Window_Disappear(this));
        break;
    case WindowState::Suspended:
        break;
    }
    // A listener above may have moved the window to another state, and the outdated change is then
    // not reported. The next line reads the state again for the same reason: a window shown anew
    // from its Window_Hide must not be destroyed.
    if (state == newState) EventManager::Fire(Events::Window_StateChange(this, newState, force));
    if (state != WindowState::Hidden || IsDestroyed()) return;
    if (HideAction == HideActionType::Destroy || _destroyWhenHidden) {
        Engine::Object::Destroy(GetGameObject());
    } else if (HideAction == HideActionType::Deactivate) {
        GetGameObject()->SetActive(false);
    }
}

void WindowController::DestroyWhenHidden() {
    _destroyWhenHidden = true;
    // Once the window is hidden, no further change to Hidden would come along to destroy it.
    if (state == WindowState::Hidden && !IsDestroyed()) Engine::Object::Destroy(GetGameObject());
}

void WindowController::Show() {
    if (Show(false)) HandleWindowShown();
}

bool WindowController::Show(bool force) {
    if (!force && !CanShow()) return false;
    if (!inited) Init();
    ChangeState(WindowState::Appear, force);
    PlayShowSequence(force);
    return true;
}

void WindowController::Hide() { Hide(false); }

void WindowController::Hide(bool force) {
    if (!force && !CanHide()) return;
    // The state changes before the running sequence is completed: when a window is hidden in
    // mid-show, its Shown callback then sees Disapper and does nothing.
    ChangeState(WindowState::Disapper, false);
    EndSequence();
    if (force) {
        ChangeState(WindowState::Hidden, force);
        return;
    }
    PlayHideSequence(true);
}

void WindowController::Suspend() {
    // Set directly, so no event fires. The hide animation gets no end callback, so the window
    // stays Suspended and is neither destroyed nor deactivated when it ends.
    state = WindowState::Suspended;
    if (_group) _group->SetInteractable(false);
    EndSequence();
    PlayHideSequence(false);
}

void WindowController::WakeUp() {
    // Shown is reported at once, before the animation; the sequence's own callback then finds no
    // Appear state and does nothing.
    ChangeState(WindowState::Shown, false);
    EndSequence();
    PlayShowSequence(false);
}

void WindowController::Kill() {
    if (auto* manager = WindowManager::Existing()) manager->StopLoadOf(*this);
    if (_sequence) std::exchange(_sequence, nullptr)->Kill(false);
    Hide(true);
    ChangeState(WindowState::Hidden, true);
}

void WindowController::SoftHide() {
    // Changes the look alone: the state and the group's input stay as they are. The tween is not
    // kept in _sequence, so EndSequence does not finish it.
    if (_group) UiTweens::Fade(_group, 0.0f, 0.2f);
}

void WindowController::SoftShow() {
    if (_group) UiTweens::Fade(_group, 1.0f, 0.2f);
}

void WindowController::SetActive(bool active) {
    if (!active) {
        GetGameObject()->SetActive(false);
        return;
    }
    if (!GetGameObject()->ActiveSelf()) GetGameObject()->SetActive(true);
    if (!inited) Init();
}

void WindowController::SetControlState(bool enabled) {
    if (_group) _group->SetInteractable(enabled);
}

// ----- animations ----------------------------------------------------------------------------

void WindowController::EndSequence() {
    if (!_sequence) return;
    // Cleared first, since completing runs callbacks that can start another sequence.
    auto running = std::exchange(_sequence, nullptr);
    running->Complete(false);
    running->Kill(false);
}

// Seconds from the start of the show sequence until the window counts as Shown, which can be
// before the animation ends. With a showMoveTime of 0.4, FromTop reports at 0.2; ScaleUp reports
// when its fade ends and its scaling begins.
float WindowController::ShowCallbackTime() const {
    switch (StartAnim) {
    case StartAnimType::NoAnim:
        return 0.0f;
    case StartAnimType::ScaleUp:
        return showFadeTime;
    case StartAnimType::FromTop:
        return showMoveTime * 0.5f;
    case StartAnimType::RotateScaleUp:
        return showRotateTime;
    default:
        return showMoveTime;
    }
}

void WindowController::PlayShowSequence(bool force) {
    auto sequence = CreateSequence();
    // Puts the window at the far end at once and tweens it home: with a rest x of 0 and an offset
    // of 800, a slide from the left starts at -800.
    const auto slideFrom = [&](Engine::Vector2 direction, float delay, float duration) {
        _rect->SetAnchoredPosition(_restPosition + direction * showOffset);
        sequence->Insert(delay, UiTweens::AnchorPosTo(_rect, _restPosition, duration));
    };
    switch (StartAnim) {
    case StartAnimType::NoAnim:
        _rect->SetLocalScale(scaleLocal);
        break;
    case StartAnimType::ScaleUp:
        _group->SetAlpha(0.0f);
        sequence->Insert(0.0f, UiTweens::Fade(_group, 1.0f, showFadeTime));
        sequence->Insert(showFadeTime, UiTweens::ScaleTo(_rect, 1.0f, showScaleUpTime));
        break;
    case StartAnimType::FadeIn:
        _group->SetAlpha(0.0f);
        _rect->SetLocalScale(scaleLocal);
        sequence->Insert(0.0f, UiTweens::Fade(_group, 1.0f, showFadeTime));
        break;
    case StartAnimType::FromLeft:
    case StartAnimType::FromRight:
    case StartAnimType::FromTop:
    case StartAnimType::FromDown: {
        _group->SetAlpha(0.0f);
        sequence->Insert(0.0f, UiTweens::Fade(_group, 1.0f, showFadeTime));
        _rect->SetLocalScale(scaleLocal);
        // The subtraction relies on the four values following each other as left, right, top,
        // down: FromTop gives 2 and so the direction (0, 1).
        slideFrom(SideDirection(static_cast<int>(StartAnim) - static_cast<int>(StartAnimType::FromLeft)), 0.0f, showMoveTime);
        break;
    }
    case StartAnimType::RotateScaleUp:
        _rect->SetLocalScale({0.0f, 0.0f, 0.0f});
        _rect->SetLocalRotationZ(0.0f);
        sequence->Insert(0.0f, UiTweens::ScaleTo(_rect, Engine::Vector3{1.0f, 1.0f, 1.0f}, showRotateTime));
        sequence->Insert(0.0f, UiTweens::RotateZTo(_rect, 360.0f, showRotateTime));
        break;
    case StartAnimType::EventStartShow:
        _group->SetAlpha(0.0f);
        sequence->Insert(0.0f, UiTweens::Fade(_group, 1.0f, showFadeTime));
        _rect->SetLocalScale(scaleLocal);
        slideFrom(SideDirection(0), 0.05f, 0.5f);
        break;
    }
    if (StartAnim == StartAnimType::RotateScaleUp) {
        // A full turn ends where it began.
        sequence->AppendCallback([rect = std::weak_ptr(_rect)] {
            if (auto r = rect.lock()) r->SetLocalRotationZ(0.0f);
        });
    }
    std::weak_ptr<WindowController> weak = SharedFromThis<WindowController>();
    if (!force) {
        sequence->InsertCallback(ShowCallbackTime(), [weak] {
            if (auto self = weak.lock(); self && self->state == WindowState::Appear) self->ChangeState(WindowState::Shown, false);
        });
    }
    sequence->SetUnscaledTime(true)->SetLink(GetGameObject());
    _sequence = sequence;
    // A forced show builds the whole sequence and completes it at once, which leaves the window at
    // its end values. The state test respects an Appear listener that has already hidden the
    // window.
    if (force) {
        EndSequence();
        if (state == WindowState::Appear) ChangeState(WindowState::Shown, true);
    }
}

void WindowController::PlayHideSequence(bool withEndCallback) {
    auto sequence = CreateSequence();
    switch (EndAnim) {
    case EndAnimType::NoAnim:
        break;
    case EndAnimType::ScaleDown:
        sequence->Insert(0.0f, UiTweens::ScaleTo(_rect, hideScaleUp, hideScaleUpTime));
        // Shrinking starts when the growth ends: with 0.1 for growing and 0.2 for shrinking, the
        // scale reaches 0 at 0.3.
        sequence->Insert(hideScaleUpTime, UiTweens::ScaleTo(_rect, 0.0f, hideScaleDownTime));
        sequence->Insert(hideFadeDelay, UiTweens::Fade(_group, 0.0f, hideFadeTime));
        break;
    case EndAnimType::FadeOut:
        sequence->AppendInterval(hideFadeDelay);
        sequence->Append(UiTweens::Fade(_group, 0.0f, 0.3f));
        break;
    case EndAnimType::ToLeft:
    case EndAnimType::ToRight:
    case EndAnimType::ToTop:
    case EndAnimType::ToDown: {
        sequence->Insert(0.0f, UiTweens::Fade(_group, 0.0f, hideMoveFadeTime));
        _rect->SetLocalScale(scaleLocal);
        const auto direction = SideDirection(static_cast<int>(EndAnim) - static_cast<int>(EndAnimType::ToLeft));
        sequence->Insert(0.0f, UiTweens::AnchorPosTo(_rect, _restPosition + direction * hideOffset, showMoveTime));
        break;
    }
    }
    if (withEndCallback) {
        std::weak_ptr<WindowController> weak = SharedFromThis<WindowController>();
        // Appended after the tweens, so Hidden, and with it a possible destruction, waits for the
        // longest of them.
        sequence->AppendCallback([weak] {
            if (auto self = weak.lock(); self && self->state == WindowState::Disapper) self->ChangeState(WindowState::Hidden, false);
        });
    }
    // Unscaled time lets the window close while the game is paused, perhaps by its own pause rule.
    sequence->SetUnscaledTime(true)->SetLink(GetGameObject());
    _sequence = sequence;
}

// ----- the pause rule ------------------------------------------------------------------------

void WindowController::EnablePause(bool enabled) {
    if (!enabled) return;
    SubscribePauseRule();
    // Pauses now, because a window that subscribes this late may have missed its own
    // Window_Appear.
    if (auto* pause = Pause()) pause->PauseBy(this);
}

void WindowController::SubscribePauseRule() {
    // OnEnable and EnablePause can both ask; the flag keeps it to one subscription.
    if (_pauseSubscribed) return;
    _pauseSubscribed = true;
    EventManager::Subscribe(this, &WindowController::OnWindowAppear);
    EventManager::Subscribe(this, &WindowController::OnWindowHide);
}

void WindowController::UnsubscribePauseRule() {
    if (!_pauseSubscribed) return;
    _pauseSubscribed = false;
    // Lifts this window's pause even when no Window_Hide came, as when the object is switched off
    // while shown.
    if (auto* pause = Pause()) pause->UnpauseBy(this);
    EventManager::Unsubscribe(this, &WindowController::OnWindowAppear);
    EventManager::Unsubscribe(this, &WindowController::OnWindowHide);
}

void WindowController::OnWindowAppear(const Events::Window_Appear& event) {
    // Matched by type, not by instance: another window of the same type also makes this one hold
    // the pause.
    if (event.Window && event.Window->Type == Type) {
        if (auto* pause = Pause()) pause->PauseBy(this);
    }
}

void WindowController::OnWindowHide(const Events::Window_Hide& event) {
    if (event.Window && event.Window->Type == Type) {
        if (auto* pause = Pause()) pause->UnpauseBy(this);
    }
}

} // namespace Quarvel::UI
