#pragma once

#include "engine/Math.h"
#include "engine/ui/DrawItem.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Engine::UI {

class Graphic;

// A graphic of the active canvases with its place in the draw order.
struct GraphicEntry {
    std::shared_ptr<Graphic> Source;
    std::optional<Rect> Clip;
    int SortingLayer = 0;
    int SortingOrder = 0;
};

// Every active, enabled graphic in draw order (later entries draw over earlier ones), after
// sizing the canvases and running their layouts. Canvases sort by sorting layer, then sorting
// order, then hierarchy order; graphics of one canvas follow the hierarchy.
std::vector<GraphicEntry> CollectGraphics();

// What the renderer draws, in order: the graphics that draw something.
std::vector<DrawItem> CollectDrawItems();

// Whether an item shows anything: some alpha, some area, inside its clip, and some text.
bool IsVisible(const DrawItem& item);

struct RaycastResult {
    std::shared_ptr<Graphic> Source;
    std::shared_ptr<GameObject> Object;
};

// The graphics hit at a screen point, topmost first. A graphic is hit when it is a raycast
// target, its canvas groups block raycasts, the point lies in its rectangle and its clip, and its
// per-point test accepts the point.
std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
std::optional<RaycastResult> RaycastTop(Vector2 screenPoint);

} // namespace Engine::UI
