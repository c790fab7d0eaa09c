/*
 * Keeps one gesture state per pointer id and turns queued input into handler calls. Queue calls
 * only store events; Process later replays them in order through Down, Move and Up. Down picks the
 * press and drag targets, Move decides whether the gesture becomes a drag, and Up delivers the
 * release, the click, the end of the drag or a world tap. The flags about this frame hold until
 * the next Process.
 */
#include "engine/ui/EventSystem.h"

#include "engine/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGraphics.h"

namespace Engine::UI {

namespace {
std::unique_ptr<EventSystem>& Instance() {
    static std::unique_ptr<EventSystem> instance;
    return instance;
}
} // namespace

EventSystem& EventSystem::Current() {
    auto& instance = Instance();
    if (!instance) {
        // A static initialiser runs once per process, so the hook is added a single time even
        // though the instance can be made again after a reset.
        static const bool hooked = [] {
            Application::AddResetHook([] { Instance().reset(); });
            return true;
        }();
        (void)hooked;
        instance = std::make_unique<EventSystem>();
        // Looks the instance up on each run instead of capturing it, so it does nothing once a
        // reset has destroyed it.
        Application::Instance().AddSystem(FramePhase::Input, [] {
            if (auto& current = Instance()) current->Process();
        });
        // Layouts settle after the game's late updates, before drawing, when they may have changed.
        Application::Instance().AddSystem(FramePhase::LateUpdate, [] { Canvas::UpdateCanvases(); });
    }
    return *instance;
}

void EventSystem::QueuePointerDown(Vector2 p, int id) { _queue.push_back({InputKind::Down, p, id}); }
void EventSystem::QueuePointerMove(Vector2 p, int id) { _queue.push_back({InputKind::Move, p, id}); }
void EventSystem::QueuePointerUp(Vector2 p, int id) { _queue.push_back({InputKind::Up, p, id}); }
void EventSystem::QueueBackKeyDown() { _queue.push_back({InputKind::BackDown, {}, 0}); }
void EventSystem::QueueBackKeyUp() { _queue.push_back({InputKind::BackUp, {}, 0}); }

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    auto it = _pointers.find(pointerId);
    return it != _pointers.end() && RaycastTop(it->second.Data.Position).has_value();
}

void EventSystem::Process() {
    _touchedThisFrame = false;
    _backDownThisFrame = false;
    _backUpThisFrame = false;
    // The batch is taken out first: input that a handler queues while this loop runs waits for the
    // next Process instead of changing the vector being iterated.
    const auto queue = std::move(_queue);
    _queue.clear();
    for (const auto& input : queue) {
        switch (input.Kind) {
        case InputKind::BackDown:
            _backHeld = true;
            _backDownThisFrame = true;
            break;
        case InputKind::BackUp:
            // A release counts only after a press. Press and release in one batch set both frame
            // flags and leave the key not held.
            if (_backHeld) _backUpThisFrame = true;
            _backHeld = false;
            break;
        case InputKind::Down:
        case InputKind::Move:
        case InputKind::Up: {
            // Creates the state when an id is first seen, so a pointer that moves without a press
            // still has a position for IsPointerOverGameObject.
            PointerState& pointer = _pointers[input.PointerId];
            pointer.Data.PointerId = input.PointerId;
            if (input.Kind == InputKind::Down) {
                Down(pointer, input.Point);
            } else if (input.Kind == InputKind::Move) {
                Move(pointer, input.Point);
            } else {
                Up(pointer, input.Point);
            }
            break;
        }
        }
    }
}

void EventSystem::Down(PointerState& pointer, Vector2 point) {
    _touchedThisFrame = true;
    const int id = pointer.Data.PointerId;
    // Starting from a blank state keeps the last gesture's targets and its MovedTooFar out of this
    // one; only the id is carried over.
    pointer = PointerState{};
    pointer.Data.PointerId = id;
    pointer.Pressed = true;
    PointerEventData& data = pointer.Data;
    data.Position = point;
    data.PressPosition = point;
    data.EligibleForClick = true;
    const auto hit = RaycastTop(point);
    if (!hit) {
        pointer.OverWorld = true;
        return;
    }
    data.RawPointerPress = hit->Object;
    data.PointerCurrent = hit->Object;
    // The handlers for down, click and drag are searched separately from the hit object upwards,
    // so a button inside a scrolling list can own the press while the list owns the drag.
    auto downHandler = FindEventHandler<IPointerDownHandler>(hit->Object.get());
    ExecuteEvent<IPointerDownHandler>(downHandler.get(), [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // The press belongs to the object that handles clicks, else to the one that handled the down.
    data.PointerPress = FindEventHandler<IPointerClickHandler>(hit->Object.get());
    if (!data.PointerPress) data.PointerPress = downHandler;
    data.PointerDrag = FindEventHandler<IDragHandler>(hit->Object.get());
    ExecuteEvent<IInitializePotentialDragHandler>(data.PointerDrag.get(),
                                                  [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
}

void EventSystem::Move(PointerState& pointer, Vector2 point) {
    PointerEventData& data = pointer.Data;
    data.Delta = point - data.Position;
    data.Position = point;
    if (!pointer.Pressed) return;
    // The distance is measured from the press, not the last position, and reaching the threshold
    // is enough: from (100, 100) to (106, 108) is exactly 10. The flag stays set if the pointer
    // comes back.
    if (Vector2::Distance(point, data.PressPosition) >= DragThreshold) pointer.MovedTooFar = true;
    if (!data.Dragging && data.PointerDrag && pointer.MovedTooFar) {
        ExecuteEvent<IBeginDragHandler>(data.PointerDrag.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        // Set after the begin handlers, which therefore still see Dragging as false. The same move
        // then goes on to send the first OnDrag.
        data.Dragging = true;
        // Dragging something else than the pressed object cancels the press.
        if (data.PointerPress != data.PointerDrag) {
            ExecuteEvent<IPointerUpHandler>(data.PointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            data.EligibleForClick = false;
            data.PointerPress = nullptr;
            data.RawPointerPress = nullptr;
        }
    }
    if (data.Dragging) ExecuteEvent<IDragHandler>(data.PointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Up(PointerState& pointer, Vector2 point) {
    if (!pointer.Pressed) return;
    // A release at a new point is first played as a move. Pressed at x = 100 and released at x =
    // 130 with no move between, the pointer still begins a drag or loses its world tap.
    if (point != pointer.Data.Position) Move(pointer, point);
    PointerEventData& data = pointer.Data;
    data.Position = point;
    _lastTapWentToWorld = false;
    if (data.PointerPress) {
        ExecuteEvent<IPointerUpHandler>(data.PointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        // Cast after the up handlers have run, so the click depends on what lies under the point
        // by then. The click handler found there must be the pressed object itself; a drag by that
        // same object does not cancel the click.
        const auto hit = RaycastTop(point);
        data.PointerCurrent = hit ? hit->Object : nullptr;
        const auto clickHandler = hit ? FindEventHandler<IPointerClickHandler>(hit->Object.get()) : nullptr;
        if (data.EligibleForClick && clickHandler && clickHandler == data.PointerPress) {
            _lastClickTarget = clickHandler;
            ExecuteEvent<IPointerClickHandler>(clickHandler.get(), [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
        }
    }
    if (data.Dragging) ExecuteEvent<IEndDragHandler>(data.PointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    // Only a press that hit no graphic can become a world tap, even if the release is over one.
    if (pointer.OverWorld && !pointer.MovedTooFar) {
        if (auto handler = _worldTapHandler.lock()) _lastTapWentToWorld = handler->HandleWorldTap(point);
    }
    // Ends the gesture but keeps the id and the position, so the pointer can still be tested
    // against graphics between presses.
    const int id = data.PointerId;
    pointer = PointerState{};
    pointer.Data.PointerId = id;
    pointer.Data.Position = point;
}

} // namespace Engine::UI
