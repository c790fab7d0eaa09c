#pragma once

#include "engine/Math.h"
#include "engine/Signal.h"
#include "engine/motion/Tween.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UIBehaviour.h"

#include <memory>
#include <vector>

namespace Engine::UI {
class CanvasGroup;
class Image;
} // namespace Engine::UI

namespace Quarvel::Tutorials {

class GraphicRaycastsBlocker;
class Talker;
class TutorFingerView;
class TutorHoleView;

// The tutorial overlay: a full-screen layer that a guided step dims, cuts holes into around its
// target, points at with the hand and uses to catch taps. Its object also carries the canvas
// group and the raycast blocker. Every animation runs on unscaled time, so it works while the
// game is paused.
class TutorialScreen : public Engine::Component, public Engine::UI::IPointerClickHandler {
public:
    static constexpr const char* BlueprintPath = "UserInterface/Blueprints/Tutorials/TutorialScreen";
    static constexpr const char* CanvasName = "TutorialCanvas";
    // Above the windows (10 and their own canvases), below the save warning.
    static constexpr int SortingOrder = 1000;

    // The first entry is the authored template; further views are copies made on demand.
    std::vector<std::shared_ptr<TutorHoleView>> holes;
    std::shared_ptr<TutorFingerView> finger;
    std::shared_ptr<Talker> talker;
    std::shared_ptr<Engine::UI::Image> blackoutImage;
    // Raised on a tap the overlay caught (not one that passed through a hole).
    Engine::Signal<TutorialScreen&> OnClick;

    void SetBlocksRaycasts(bool value);
    void Fade(float alpha, float duration);
    void Show(float duration) { Fade(1.0f, duration); }
    void Hide(float duration) { Fade(0.0f, duration); }
    void SetBlackoutColor(Engine::Color color);
    bool HasBlackout() const;
    // False when the hole cannot be shown (see TutorHoleView::Show).
    bool AddVisibleHole(Engine::Vector2 localPos, Engine::Vector2 localSize);
    void AddInteractableHole(Engine::Vector2 localPos, Engine::Vector2 localSize);
    void ClearAllHoles();

    int ShownHolesCount() const { return shownHolesCount; }
    const std::shared_ptr<GraphicRaycastsBlocker>& RaycastBlocker() const { return _raycastBlocker; }
    const std::shared_ptr<Engine::UI::CanvasGroup>& Group() const { return _canvasGroup; }

    void OnPointerClick(Engine::UI::PointerEventData& data) override;

    // The overlay of the loaded scenes (the first one found), or null.
    static std::shared_ptr<TutorialScreen> Find();
    // Builds the overlay from its blueprint on a canvas of its own in the active scene; null
    // (with the error logged) when the blueprint cannot be built.
    static std::shared_ptr<TutorialScreen> Create();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<TutorHoleView> HoleView(int index);

    std::shared_ptr<GraphicRaycastsBlocker> _raycastBlocker;
    std::shared_ptr<Engine::UI::CanvasGroup> _canvasGroup;
    Engine::Motion::TweenPtr fade;
    int shownHolesCount = 0;
};

} // namespace Quarvel::Tutorials
