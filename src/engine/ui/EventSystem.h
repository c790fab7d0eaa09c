#pragma once

#include "engine/Math.h"
#include "engine/WorldTap.h"
#include "engine/ui/EventHandlers.h"

#include <map>
#include <memory>
#include <vector>

namespace Engine::UI {

// Turns pointer and key input into interface events once per frame (in the frame's input
// step). Input arrives from the platform or the test driver as queued events.
//
// A press goes to the topmost graphic under the pointer and bubbles up to the nearest object
// that handles it; the object that handles clicks there receives the click when the pointer is
// released over it without a drag to another object. A tap that hits no graphic goes to the
// world-tap handler (the map's clickable objects).
class EventSystem {
public:
    // The one event system of the application, made on first use (the first canvas makes it)
    // and reset with it. It also runs the canvases' layouts once per frame.
    static EventSystem& Current();

    void QueuePointerDown(Vector2 screenPoint, int pointerId = 0);
    void QueuePointerMove(Vector2 screenPoint, int pointerId = 0);
    void QueuePointerUp(Vector2 screenPoint, int pointerId = 0);
    void QueueBackKeyDown();
    void QueueBackKeyUp();

    // Runs the queued input now; the frame's input step calls it.
    void Process();

    // A pointer went down during this frame's input.
    bool AnyTouchThisFrame() const { return _touchedThisFrame; }
    // The back key went down / was released during this frame's input.
    bool BackKeyDownThisFrame() const { return _backDownThisFrame; }
    bool BackKeyUpThisFrame() const { return _backUpThisFrame; }
    bool BackKeyHeld() const { return _backHeld; }
    // Whether the pointer is over a graphic that takes taps.
    bool IsPointerOverGameObject(int pointerId = 0) const;

    // Taps that hit no graphic go here; the handler is held weakly.
    void SetWorldTapHandler(std::weak_ptr<IWorldTapHandler> handler) { _worldTapHandler = std::move(handler); }
    std::shared_ptr<IWorldTapHandler> WorldTapHandler() const { return _worldTapHandler.lock(); }

    // A drag starts once the pointer moves this far (pixels) from its press.
    float DragThreshold = 10.0f;

    // The object whose click handlers ran last, and whether the last tap reached the world.
    std::shared_ptr<GameObject> LastClickTarget() const { return _lastClickTarget.lock(); }
    bool LastTapWentToWorld() const { return _lastTapWentToWorld; }

private:
    enum class InputKind { Down, Move, Up, BackDown, BackUp };
    struct InputEvent {
        InputKind Kind;
        Vector2 Point;
        int PointerId;
    };
    struct PointerState {
        PointerEventData Data;
        bool Pressed = false;
        bool OverWorld = false;
        bool MovedTooFar = false;
    };

    void Down(PointerState& pointer, Vector2 point);
    void Move(PointerState& pointer, Vector2 point);
    void Up(PointerState& pointer, Vector2 point);

    std::vector<InputEvent> _queue;
    std::map<int, PointerState> _pointers;
    std::weak_ptr<IWorldTapHandler> _worldTapHandler;
    std::weak_ptr<GameObject> _lastClickTarget;
    bool _lastTapWentToWorld = false;
    bool _touchedThisFrame = false;
    bool _backDownThisFrame = false;
    bool _backUpThisFrame = false;
    bool _backHeld = false;
};

} // namespace Engine::UI
