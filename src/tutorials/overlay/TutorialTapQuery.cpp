/*
 * Looks for a point to tap on behalf of the running tutorial by raycasting the UI. Both queries
 * find the overlay, bring the canvases up to date and compare the click handler under a point with
 * the overlay's own object. ScreenTapPoint wants that handler to be the overlay, HoleTapPoint
 * refuses a point where it is.
 */
#include "tutorials/overlay/TutorialTapQuery.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGraphics.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "tutorials/TutorSteps.h"
#include "tutorials/overlay/TutorHoleView.h"
#include "tutorials/overlay/TutorialScreen.h"

namespace Quarvel::Tutorials {

std::optional<Engine::Vector2> TutorialTapQuery::ScreenTapPoint() {
    if (!TutorStepClickScreen::IsWaitingForClick()) return std::nullopt;
    auto screen = TutorialScreen::Find();
    if (!screen || !screen->GetGameObject()) return std::nullopt;
    Engine::UI::Canvas::ForceUpdateCanvases();
    // A coarse grid is enough: holes cover a small part of the screen.
    constexpr int Steps = 8;
    const auto size = Engine::UI::Screen::Size();
    for (int row = 1; row < Steps; ++row) {
        for (int column = 1; column < Steps; ++column) {
            // Seven columns by seven rows, never on an edge: on a 1920 by 1080 screen the first
            // point is (240, 135) and the last (1680, 945).
            const Engine::Vector2 point{size.x * column / Steps, size.y * row / Steps};
            const auto hit = Engine::UI::RaycastTop(point);
            if (!hit) continue;
            const auto handler = Engine::UI::FindEventHandler<Engine::UI::IPointerClickHandler>(hit->Object.get());
            if (handler && handler == screen->GetGameObject()->SharedFromThis()) return point;
        }
    }
    return std::nullopt;
}

std::optional<Engine::Vector2> TutorialTapQuery::HoleTapPoint() {
    auto screen = TutorialScreen::Find();
    // The authored template keeps the list filled while no hole is shown, so the count decides.
    if (!screen || !screen->GetGameObject() || screen->ShownHolesCount() == 0 || screen->holes.empty() || !screen->holes[0]) return std::nullopt;
    auto rect = Engine::UI::RectTransform::Of(*screen->holes[0]->GetGameObject());
    if (!rect) return std::nullopt;
    Engine::UI::Canvas::ForceUpdateCanvases();
    const auto point = rect->WorldCenter();
    const auto hit = Engine::UI::RaycastTop(point);
    const auto handler = hit ? Engine::UI::FindEventHandler<Engine::UI::IPointerClickHandler>(hit->Object.get()) : nullptr;
    // The overlay itself would catch this tap. No hit at all still gives the centre.
    if (handler && handler == screen->GetGameObject()->SharedFromThis()) return std::nullopt;
    return point;
}

} // namespace Quarvel::Tutorials
