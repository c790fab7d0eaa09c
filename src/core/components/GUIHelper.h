#pragma once

#include "engine/Math.h"

#include <cstdint>
#include <vector>

namespace Ostrel::Utils {

// What the debug scroll view reads of the pointer each frame. The engine has no immediate-mode
// interface, so the platform (or a test) fills this state; the drag step only reads it.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Engine::Vector2 position;
    // Movement since the previous frame.
    Engine::Vector2 deltaPosition;
};

class IPointerInput {
public:
    virtual ~IPointerInput() = default;
    // The first mouse button went down this frame / is held.
    virtual bool MouseButtonDown() const = 0;
    virtual bool MouseButtonHeld() const = 0;
    virtual Engine::Vector2 MousePosition() const = 0;
    virtual std::vector<Touch> Touches() const = 0;
    // True when the platform already reports touches as mouse input.
    virtual bool SimulatesMouseWithTouches() const = 0;
};

// A pointer state set by hand: the headless platform and tests fill it each frame.
struct PointerInputState final : IPointerInput {
    bool buttonDown = false;
    bool buttonHeld = false;
    Engine::Vector2 mousePosition;
    std::vector<Touch> touches;
    bool simulateMouseWithTouches = true;

    bool MouseButtonDown() const override { return buttonDown; }
    bool MouseButtonHeld() const override { return buttonHeld; }
    Engine::Vector2 MousePosition() const override { return mousePosition; }
    std::vector<Touch> Touches() const override { return touches; }
    bool SimulatesMouseWithTouches() const override { return simulateMouseWithTouches; }
};

// Options of an immediate-mode layout element: a fixed width or height.
struct GUILayoutOption {
    enum class Kind { Width, Height };
    Kind kind = Kind::Width;
    float value = 0.0f;
};

struct GUIHelper {
    struct TouchScrollViewState {
        std::vector<GUILayoutOption> LayoutOptions;
        std::int32_t TouchId = -1;
        Engine::Vector2 scrollPosition;
        Engine::Vector2 prevMousePosition;

        // Options of the screen's full width and height.
        static TouchScrollViewState CreateFullscreen();
    };

    // The drag step: the scroll position follows the pointer at twice its movement and never
    // goes below 0 on either axis.
    static void DragStep(TouchScrollViewState& state, const IPointerInput& input);
    // The drag step, then the scroll view opens at the state's scroll position (returned).
    static Engine::Vector2 BeginTouchScrollView(TouchScrollViewState& state, const IPointerInput& input);
    static void EndTouchScrollView() {}
};

} // namespace Ostrel::Utils
