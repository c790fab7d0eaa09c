/*
 * Controls the full-screen tutorial overlay: its dimming, its tap blocking and its holes. A
 * visible hole is drawn by a hole view, whereas an interactable hole is an ellipse given to the
 * raycast blocker, so a hole that is both seen and tapped through needs both calls. ClearAllHoles
 * resets the two kinds together. Find returns a screen already in the scene, and Create builds one
 * from its blueprint on a canvas of its own.
 */
#include "tutorials/overlay/TutorialScreen.h"

#include "engine/Application.h"
#include "engine/EngineBlueprints.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/blueprints/Blueprint.h"
#include "engine/motion/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Cloning.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenCanvas.h"
#include "tutorials/overlay/GraphicRaycastsBlocker.h"
#include "tutorials/overlay/OverlayBlueprints.h"
#include "tutorials/overlay/Talker.h"
#include "tutorials/overlay/TutorFingerView.h"
#include "tutorials/overlay/TutorHoleView.h"

#include <cmath>
#include <exception>

namespace Quarvel::Tutorials {

void TutorialScreen::Awake() {
    _raycastBlocker = GetComponent<GraphicRaycastsBlocker>();
    _canvasGroup = GetComponent<Engine::UI::CanvasGroup>();
    // The group has to exist before the calls below: SetBlocksRaycasts would skip a missing one,
    // and SetAlpha uses it without a check.
    if (!_canvasGroup) _canvasGroup = GetGameObject()->AddComponent<Engine::UI::CanvasGroup>();
    SetBlocksRaycasts(false);
    _canvasGroup->SetAlpha(0.0f);
    if (finger) finger->Hide();
    if (talker) talker->Hide(0.0f);
    // The overlay thus starts invisible, lets taps through and has no holes, whatever state the
    // blueprint was saved in.
    ClearAllHoles();
}

void TutorialScreen::OnDestroy() {
    if (fade) fade->Kill();
    fade.reset();
}

void TutorialScreen::SetBlocksRaycasts(bool value) {
    // The group and the blocker are switched together so that they agree on whether the overlay
    // takes taps. Either may be absent and is then skipped.
    if (_canvasGroup) {
        _canvasGroup->SetInteractable(value);
        _canvasGroup->SetBlocksRaycasts(value);
    }
    if (_raycastBlocker) _raycastBlocker->SetEnabled(value);
}

void TutorialScreen::Fade(float alpha, float duration) {
    // A new fade replaces the running one and continues from the alpha reached so far. Unscaled
    // time lets it run while the game is paused.
    if (fade) fade->Kill();
    fade.reset();
    if (!_canvasGroup) return;
    if (duration > 0) {
        fade = Engine::Motion::UiTweens::Fade(_canvasGroup, alpha, duration)->SetUnscaledTime();
    } else {
        _canvasGroup->SetAlpha(alpha);
    }
}

void TutorialScreen::SetBlackoutColor(Engine::Color color) {
    if (blackoutImage) blackoutImage->SetColor(color);
}

// AddVisibleHole uses this to decide whether the view's mask is enabled: with a fully transparent
// blackout there is no dimming to cut.
bool TutorialScreen::HasBlackout() const { return blackoutImage && blackoutImage->GetColor().a > 0; }

std::shared_ptr<TutorHoleView> TutorialScreen::HoleView(int index) {
    // The first entry serves as the template. Without it AddVisibleHole returns false and the
    // count stays as it was.
    if (holes.empty() || !holes.front()) {
        Engine::Log::Error("TutorialScreen.AddVisibleHole() Error: no hole template");
        return nullptr;
    }
    const auto& template_ = holes.front();
    auto* parent = template_->GetGameObject()->Parent();
    while (static_cast<int>(holes.size()) < index + 1) {
        auto copy = Engine::UI::Instantiate(*template_->GetGameObject(), parent);
        copy->SetName(template_->GetGameObject()->Name() + " " + std::to_string(holes.size()));
        holes.push_back(copy->GetComponent<TutorHoleView>());
    }
    return holes[static_cast<std::size_t>(index)];
}

bool TutorialScreen::AddVisibleHole(Engine::Vector2 localPos, Engine::Vector2 localSize) {
    auto view = HoleView(shownHolesCount);
    if (!view) return false;
    const bool shown = view->Show(localPos, localSize, HasBlackout());
    // Counted even when the view refused to show, so a refused hole still uses up its slot: if
    // view 0 refuses, the next hole goes to view 1.
    ++shownHolesCount;
    return shown;
}

void TutorialScreen::AddInteractableHole(Engine::Vector2 localPos, Engine::Vector2 localSize) {
    // Without a blocker there is nothing to open for taps, so the request is dropped silently.
    if (!_raycastBlocker) return;
    if (!std::isfinite(localPos.x) || !std::isfinite(localPos.y) || !std::isfinite(localSize.x) || !std::isfinite(localSize.y) || localSize.x <= 0 ||
        localSize.y <= 0) {
        // Such a hole would let taps through nowhere sensible; it lets none through.
        Engine::Log::Warning("TutorialScreen.AddInteractableHole() hole of size ({0}, {1}) at ({2}, {3}) passes no taps", localSize.x, localSize.y,
                             localPos.x, localPos.y);
        return;
    }
    _raycastBlocker->AddLocalHoleEllipse(localPos, localSize);
}

void TutorialScreen::ClearAllHoles() {
    if (_raycastBlocker) _raycastBlocker->ClearAllHoles();
    // Views are hidden, not destroyed. Setting the count to zero makes the next AddVisibleHole
    // start again from view 0.
    for (const auto& view : holes) {
        if (view) view->Hide();
    }
    shownHolesCount = 0;
}

void TutorialScreen::OnPointerClick(Engine::UI::PointerEventData& /*data*/) {
    if (OnClick.Count() > 0) OnClick.Invoke(*this);
}

std::shared_ptr<TutorialScreen> TutorialScreen::Find() {
    const auto found = Engine::Application::Instance().Scenes().FindObjectsOfType<TutorialScreen>();
    return found.empty() ? nullptr : found.front();
}

std::shared_ptr<TutorialScreen> TutorialScreen::Create() {
    auto canvas = Engine::UI::CreateScreenCanvas(CanvasName, SortingOrder);
    try {
        // Component types are registered before the blueprint is loaded and instantiated, as both
        // sets may be named in it.
        Engine::RegisterEngineBlueprintComponents();
        RegisterOverlayBlueprintComponents();
        auto blueprint = Engine::Blueprint::Load(BlueprintPath);
        if (!blueprint) {
            Engine::Log::Error("TutorialScreen.Create() blueprint not found: '{0}'", BlueprintPath);
            return nullptr;
        }
        auto built = blueprint->Instantiate(canvas.get());
        return built ? built->GetComponent<TutorialScreen>() : nullptr;
    } catch (const std::exception& e) {
        // Exceptions from registering, loading or building end here as a log entry, so callers
        // must test for null. One thrown while creating the canvas still reaches them.
        Engine::Log::Error("TutorialScreen.Create() Error: {0}", e.what());
    }
    return nullptr;
}

} // namespace Quarvel::Tutorials
