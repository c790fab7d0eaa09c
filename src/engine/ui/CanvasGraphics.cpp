/*
 * Gathers the graphics under the active root canvases in draw order and serves both drawing and
 * hit testing from that order. CollectGraphics first updates the canvases, then walks each root's
 * tree with a Collector and sorts the resulting groups. CollectDrawItems turns the entries into
 * items for the renderer, while RaycastAll reads them backwards to find the topmost hit first.
 * Clip rectangles narrow on the way down the tree.
 */
#include "engine/ui/CanvasGraphics.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>

namespace Engine::UI {

namespace {

// The graphics that sort as one block. Sorting moves whole groups, so Entries keeps the order of
// the walk.
struct SortGroup {
    int Layer;
    int Order;
    std::vector<GraphicEntry> Entries;
};

// No value means no clip, so rectangles that do not overlap must give an empty one instead. For x
// ranges 0 to 10 and 20 to 30, x0 is 20 and x1 is 10, and the width is held at 0.
std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    const float x0 = std::max(a->XMin(), b.XMin()), y0 = std::max(a->YMin(), b.YMin());
    const float x1 = std::min(a->XMax(), b.XMax()), y1 = std::min(a->YMax(), b.YMax());
    return Rect{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

class Collector {
public:
    std::vector<SortGroup> Groups;

    // group and clip are passed by value, so a change reaches this node and its descendants but
    // not its siblings. scrolls is shared by the whole walk and must be back to its old length on
    // return.
    void Visit(GameObject& node, std::size_t group, std::optional<Rect> clip, std::vector<const ScrollRect*>& scrolls) {
        // An inactive node hides its whole subtree.
        if (!node.ActiveSelf()) return;
        for (auto& canvas : node.GetComponents<Canvas>()) {
            if (!canvas->Enabled()) continue;
            if (canvas->SortsOnItsOwn()) {
                Groups.push_back({canvas->SortingLayer(), canvas->SortingOrder(), {}});
                // Kept as an index because a nested canvas may grow Groups and move its elements.
                group = Groups.size() - 1;
            }
            // The first enabled canvas on a node decides; further ones are ignored.
            break;
        }
        auto rect = node.GetComponent<RectTransform>();
        // Done before the graphics are collected, so a clipping node also clips its own graphics.
        if (rect && Clips(node, *rect, scrolls)) clip = Intersect(clip, rect->WorldRect());
        for (auto& graphic : node.GetComponents<Graphic>()) {
            if (!graphic->Enabled()) continue;
            Groups[group].Entries.push_back({graphic, clip, Groups[group].Layer, Groups[group].Order});
        }
        std::size_t pushed = 0;
        for (auto& scroll : node.GetComponents<ScrollRect>()) {
            if (!scroll->Enabled()) continue;
            scrolls.push_back(scroll.get());
            ++pushed;
        }
        const auto children = node.Children();
        for (auto& child : children) Visit(*child, group, clip, scrolls);
        // Removes what this node pushed, so its siblings are not tested against its scroll rects.
        scrolls.resize(scrolls.size() - pushed);
    }

private:
    static bool Clips(const GameObject& node, const RectTransform& rect, const std::vector<const ScrollRect*>& scrolls) {
        for (auto& mask : node.GetComponents<RectMask2D>()) {
            if (mask->Enabled()) return true;
        }
        // The viewport of an enclosing scroll rect clips even without a mask of its own.
        return std::any_of(scrolls.begin(), scrolls.end(), [&](const ScrollRect* s) { return s->Viewport().get() == &rect; });
    }
};

} // namespace

std::vector<GraphicEntry> CollectGraphics() {
    Canvas::UpdateCanvases();
    Collector collector;
    for (auto& canvas : Canvas::ActiveRootCanvases()) {
        std::vector<const ScrollRect*> scrolls;
        // The root canvas opens its own group on the way in.
        collector.Visit(*canvas->GetGameObject(), 0, std::nullopt, scrolls);
    }
    auto& groups = collector.Groups;
    // Stability matters: groups with equal layer and order stay in hierarchy order. The layer
    // weighs more, so layer 0 with order 5 draws before layer 1 with order 0.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const SortGroup& a, const SortGroup& b) { return a.Layer != b.Layer ? a.Layer < b.Layer : a.Order < b.Order; });
    std::vector<GraphicEntry> result;
    for (auto& group : groups) {
        for (auto& entry : group.Entries) result.push_back(std::move(entry));
    }
    return result;
}

std::vector<DrawItem> CollectDrawItems() {
    std::vector<DrawItem> items;
    for (const auto& entry : CollectGraphics()) {
        const Graphic& graphic = *entry.Source;
        if (!graphic.DrawsSomething()) continue;
        auto rect = graphic.GetRectTransform();
        DrawItem item;
        // A plain pointer: the entries that share ownership are gone once this function returns,
        // so the items must not be used after their graphics are destroyed.
        item.Source = &graphic;
        item.Path = graphic.GetGameObject()->Path();
        const auto corners = rect->GetWorldCorners();
        for (std::size_t i = 0; i < 4; ++i) item.Corners[i] = corners[i].XY();
        item.Bounds = rect->WorldRect();
        item.Color = graphic.GetColor();
        // Group alpha multiplies the graphic's own: 0.5 in a group at 0.5 gives 0.25.
        item.Color.a *= CanvasGroup::GroupAlpha(graphic.GetGameObject());
        item.Clip = entry.Clip;
        item.SortingLayer = entry.SortingLayer;
        item.SortingOrder = entry.SortingOrder;
        // Called last, so the graphic finds the common fields already set.
        graphic.FillDrawItem(item);
        items.push_back(std::move(item));
    }
    return items;
}

bool IsVisible(const DrawItem& item) {
    if (item.Color.a <= 0.0f || item.Bounds.width <= 0.0f || item.Bounds.height <= 0.0f) return false;
    // Intersect yields a clip without area when nested clips do not meet, and such an item is
    // hidden.
    if (item.Clip && (item.Clip->width <= 0 || item.Clip->height <= 0 || !item.Clip->Overlaps(item.Bounds))) return false;
    if (item.Kind == DrawKind::Text && item.Text.empty()) return false;
    if (item.Kind == DrawKind::Image && item.Type == ImageType::Filled && item.FillAmount <= 0.0f) return false;
    return true;
}

std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) {
    std::vector<RaycastResult> hits;
    const auto graphics = CollectGraphics();
    // Draw order runs from back to front, so the reverse order puts the topmost hit first.
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        const Graphic& graphic = *it->Source;
        GameObject* object = graphic.GetGameObject();
        // The null test comes first because the group check and SharedFromThis below need the
        // object.
        if (!graphic.RaycastTarget() || !object) continue;
        if (it->Clip && !it->Clip->Contains(screenPoint)) continue;
        auto rect = graphic.GetRectTransform();
        if (!rect->ContainsScreenPoint(screenPoint)) continue;
        if (!CanvasGroup::AllowsRaycasts(object)) continue;
        if (!graphic.IsRaycastLocationValid(screenPoint)) continue;
        hits.push_back({it->Source, object->SharedFromThis()});
    }
    return hits;
}

std::optional<RaycastResult> RaycastTop(Vector2 screenPoint) {
    auto hits = RaycastAll(screenPoint);
    if (hits.empty()) return std::nullopt;
    // The first hit is the topmost. The result shares ownership, so the graphic and its object
    // outlive the list.
    return hits.front();
}

} // namespace Engine::UI
