/*
 * Feeds hand-made pointer input to the touch scroll helper and checks the resulting scroll
 * position. Mouse drags go through the begin and end calls, while touches and a released button go
 * straight to DragStep. The state object carries the finger id and position from one call to the
 * next, so the order of steps within a test matters.
 */
#include "core/components/GUIHelper.h"

#include "engine/Application.h"
#include "engine/ui/Screen.h"

#include <gtest/gtest.h>

using namespace Ostrel::Utils;
using Engine::Vector2;

namespace {

using State = GUIHelper::TouchScrollViewState;

// Presses at `from`, then moves to each point with the button held.
Vector2 MouseDrag(State& state, Vector2 from, std::initializer_list<Vector2> points) {
    // The first call has buttonDown set and marks where the drag starts. Clearing it while
    // buttonHeld stays set makes the later points count as movement of the same drag.
    PointerInputState input;
    input.buttonDown = input.buttonHeld = true;
    input.mousePosition = from;
    GUIHelper::BeginTouchScrollView(state, input);
    input.buttonDown = false;
    for (auto point : points) {
        input.mousePosition = point;
        GUIHelper::BeginTouchScrollView(state, input);
        GUIHelper::EndTouchScrollView();
    }
    return state.scrollPosition;
}

TEST(GUIHelperTest, AFreshStateHasNoFingerAndStartsAtZero) {
    State state;
    EXPECT_EQ(state.TouchId, -1);
    EXPECT_EQ(state.scrollPosition, (Vector2{0, 0}));
}

TEST(GUIHelperTest, DraggingByTenMovesTheContentByTwentyAndStopsAtZero) {
    State state;
    // Two moves of 5 count double, 10 + 10 = 20. In the next drag, x would go to 20 - 40 = -20 and
    // y to -40, so both stop at 0.
    EXPECT_EQ(MouseDrag(state, {100, 100}, {{105, 100}, {110, 100}}), (Vector2{20, 0}));
    // Back past the start: held at 0 on both axes, and the drag continues from there.
    EXPECT_EQ(MouseDrag(state, {110, 100}, {{90, 80}}), (Vector2{0, 0}));
    EXPECT_EQ(MouseDrag(state, {0, 0}, {{0, 10}}), (Vector2{0, 20}));
    // A released button moves nothing.
    PointerInputState released;
    released.mousePosition = {500, 500};
    GUIHelper::DragStep(state, released);
    EXPECT_EQ(state.scrollPosition, (Vector2{0, 20}));
}

TEST(GUIHelperTest, TouchesCountOnlyWhenTheyAreNotAlreadyMouseInput) {
    State state;
    PointerInputState input;
    // A touch lists its id, phase, position and movement. With simulateMouseWithTouches at its
    // initial setting the touch is ignored, so the same finger is not counted twice.
    input.touches = {{3, TouchPhase::Began, {10, 10}, {}}};
    GUIHelper::DragStep(state, input);
    EXPECT_EQ(state.TouchId, -1) << "the touch arrives as mouse input too";

    input.simulateMouseWithTouches = false;
    GUIHelper::DragStep(state, input);
    EXPECT_EQ(state.TouchId, 3);
    input.touches = {{3, TouchPhase::Moved, {20, 15}, {10, 5}}};
    GUIHelper::DragStep(state, input);
    // A movement of (10, 5) is doubled to (20, 10). The next move pushes x below zero, where it is
    // held at 0, and leaves y at 10.
    EXPECT_EQ(state.scrollPosition, (Vector2{20, 10}));
    input.touches = {{3, TouchPhase::Moved, {0, 15}, {-30, 0}}};
    GUIHelper::DragStep(state, input);
    EXPECT_EQ(state.scrollPosition, (Vector2{0, 10}));
    input.touches = {{3, TouchPhase::Canceled, {0, 15}, {}}};
    GUIHelper::DragStep(state, input);
    // A cancelled touch frees the finger id, back to the -1 of a fresh state.
    EXPECT_EQ(state.TouchId, -1);
}

TEST(GUIHelperTest, FullscreenOptionsAreTheScreensSize) {
    const auto state = State::CreateFullscreen();
    ASSERT_EQ(state.LayoutOptions.size(), 2u);
    EXPECT_EQ(state.LayoutOptions[0].kind, GUILayoutOption::Kind::Width);
    EXPECT_FLOAT_EQ(state.LayoutOptions[0].value, Engine::UI::Screen::Width());
    EXPECT_EQ(state.LayoutOptions[1].kind, GUILayoutOption::Kind::Height);
    EXPECT_FLOAT_EQ(state.LayoutOptions[1].value, Engine::UI::Screen::Height());
    Engine::Application::Shutdown();
}

} // namespace
