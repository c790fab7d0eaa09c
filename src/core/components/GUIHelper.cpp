/*
 * Turns mouse drags and touches into a scroll position kept in the caller's state, which must be
 * the same object from frame to frame because it holds the last pointer position. There is no
 * upper limit here, only the lower one at 0.
 */
#include "core/components/GUIHelper.h"

#include "engine/ui/Screen.h"

#include <algorithm>

namespace Ostrel::Utils {

namespace {
// From (15, 0) a movement of (-10, 5) gives (-5, 10), which is held at (0, 10).
void Scroll(GUIHelper::TouchScrollViewState& state, Engine::Vector2 movement) {
    state.scrollPosition += movement * 2.0f;
    state.scrollPosition.x = std::max(state.scrollPosition.x, 0.0f);
    state.scrollPosition.y = std::max(state.scrollPosition.y, 0.0f);
}
} // namespace

GUIHelper::TouchScrollViewState GUIHelper::TouchScrollViewState::CreateFullscreen() {
    TouchScrollViewState state;
    state.LayoutOptions = {{GUILayoutOption::Kind::Width, Engine::UI::Screen::Width()},
                           {GUILayoutOption::Kind::Height, Engine::UI::Screen::Height()}};
    return state;
}

void GUIHelper::DragStep(TouchScrollViewState& state, const IPointerInput& input) {
    if (input.MouseButtonDown()) {
        // A press only records where the drag starts; otherwise the first held frame would scroll
        // by the distance from the previous drag's end.
        state.prevMousePosition = input.MousePosition();
    } else if (input.MouseButtonHeld()) {
        const auto pointer = input.MousePosition();
        Scroll(state, pointer - state.prevMousePosition);
        state.prevMousePosition = pointer;
    }
    // Touches that also arrive as mouse input were handled above; going on would scroll twice for
    // one finger.
    if (input.SimulatesMouseWithTouches()) return;
    for (const auto& touch : input.Touches()) {
        switch (touch.phase) {
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            state.TouchId = -1;
            break;
        case TouchPhase::Moved:
            Scroll(state, touch.deltaPosition);
            break;
        case TouchPhase::Began:
            state.TouchId = touch.fingerId;
            break;
        case TouchPhase::Stationary:
            break;
        }
    }
}

Engine::Vector2 GUIHelper::BeginTouchScrollView(TouchScrollViewState& state, const IPointerInput& input) {
    DragStep(state, input);
    return state.scrollPosition;
}

} // namespace Ostrel::Utils
