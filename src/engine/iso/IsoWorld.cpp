/*
 * Orders the objects and sprites of one isometric world and passes taps to the clickables in it.
 * Rank gives each object a layer index and a depth; ObjectsInDrawOrder and DrawItems build their
 * sort keys from these, and HandleWorldTap walks the object order backwards. Nothing is cached, so
 * each call sees the current tree, at the cost of a new depth sort.
 */
#include "engine/iso/IsoWorld.h"

#include "engine/iso/IsoClickable.h"
#include "engine/iso/IsoDepthSort.h"
#include "engine/iso/IsoObject.h"
#include "engine/iso/IsoSprite.h"
#include "engine/iso/NearestAbove.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

namespace Engine::Iso {

// Depth is the object's place in the depth order of the whole world, across layers; 0 is drawn
// first.
struct IsoWorld::Ranked {
    IsoObject* Object;
    int Layer;
    int Depth;
};

IsoWorld* IsoWorld::Of(const GameObject* gameObject) { return NearestAbove<IsoWorld>(gameObject); }

// With the layers {"Default", "Roof"}, "Roof" gives 1 and an unknown "Fog" gives 0, the same as
// "Default". HasSortingLayer tells the two apart.
int IsoWorld::SortingLayerIndex(const std::string& name) const {
    const auto it = std::find(SortingLayers.begin(), SortingLayers.end(), name);
    return it == SortingLayers.end() ? 0 : static_cast<int>(it - SortingLayers.begin());
}

bool IsoWorld::HasSortingLayer(const std::string& name) const {
    return std::find(SortingLayers.begin(), SortingLayers.end(), name) != SortingLayers.end();
}

// Fills ranked and boxes in step, so that an index into one fits the other. The result is in tree
// order, not sorted; callers sort it by their own keys.
std::vector<IsoWorld::Ranked> IsoWorld::Rank() const {
    std::vector<Ranked> ranked;
    std::vector<IsoBox> boxes;
    const GameObject* root = GetGameObject();
    if (!root) return ranked;
    for (const auto& object : root->GetComponentsInChildren<IsoObject>()) {
        // Objects of a nested world belong to that world.
        if (!object->IsActiveAndEnabled() || object->World() != this) continue;
        ranked.push_back({object.get(), SortingLayerIndex(object->EffectiveSortingLayer()), 0});
        boxes.push_back({object->Position(), object->Max(), Projection.ScreenBounds(object->Position(), object->Max())});
    }
    const auto order = IsoDepthOrder(boxes);
    // The order holds indices into boxes: {2, 0, 1} gives ranked[2] depth 0, ranked[0] depth 1 and
    // ranked[1] depth 2.
    for (std::size_t i = 0; i < order.size(); ++i) ranked[static_cast<std::size_t>(order[i])].Depth = static_cast<int>(i);
    return ranked;
}

std::vector<IsoObject*> IsoWorld::ObjectsInDrawOrder() const {
    auto ranked = Rank();
    std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& a, const Ranked& b) {
        return std::tie(a.Layer, a.Object->SortingOrder, a.Depth) < std::tie(b.Layer, b.Object->SortingOrder, b.Depth);
    });
    std::vector<IsoObject*> objects;
    objects.reserve(ranked.size());
    for (const auto& r : ranked) objects.push_back(r.Object);
    return objects;
}

std::vector<IsoDrawItem> IsoWorld::DrawItems() const {
    if (!GetGameObject()) return {};
    std::unordered_map<const IsoObject*, int> depth;
    for (const auto& r : Rank()) depth[r.Object] = r.Depth;

    struct Entry {
        IsoDrawItem Item;
        std::tuple<int, int, int, int> Key;
    };
    std::vector<Entry> entries;
    for (const auto& sprite : GetGameObject()->GetComponentsInChildren<IsoSprite>()) {
        if (!sprite->IsActiveAndEnabled()) continue;
        const IsoObject* owner = sprite->Owner();
        const auto found = depth.find(owner);
        // Drops sprites without an owner and those whose owner Rank left out, being disabled or in
        // a nested world. It must come before the key is built, which dereferences owner.
        if (found == depth.end()) continue;
        const auto rect = sprite->ScreenRect();
        if (!rect) continue;
        const std::string& layer = sprite->EffectiveSortingLayer();
        // The layer is the sprite's own effective one, so a sprite can sort on a different layer
        // from its object.
        entries.push_back({{sprite->Sprite, *rect, sprite->Tint, layer, owner, sprite.get()},
                           {SortingLayerIndex(layer), owner->SortingOrder, found->second, sprite->SortingOrder}});
    }
    // Stable: sprites with equal keys keep their place in the tree.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.Key < b.Key; });
    std::vector<IsoDrawItem> items;
    items.reserve(entries.size());
    for (auto& e : entries) items.push_back(std::move(e.Item));
    return items;
}

// Returns true only when a clickable took the tap. At most one is invoked, even if several overlap
// at the point.
bool IsoWorld::HandleWorldTap(Vector2 screenPoint) {
    if (!IsActiveAndEnabled()) return false;
    std::unordered_map<const IsoObject*, std::vector<std::shared_ptr<IsoClickable>>> clickables;
    for (const auto& clickable : GetGameObject()->GetComponentsInChildren<IsoClickable>()) {
        if (clickable->IsActiveAndEnabled()) clickables[clickable->Owner()].push_back(clickable);
    }
    if (clickables.empty()) return false;
    const auto objects = ObjectsInDrawOrder();
    // From front to back, so the object drawn last gets the first chance. Clickables whose owner
    // is not among the ordered objects are never reached.
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        const auto found = clickables.find(*it);
        if (found == clickables.end()) continue;
        for (const auto& clickable : found->second) {
            if (!clickable->HitTest(screenPoint)) continue;
            // The map holds shared pointers, so the clickable stays alive while its handlers run,
            // even if they remove it from the scene. Returning at once also avoids touching the
            // raw object pointers afterwards.
            clickable->Clicked.Invoke();
            return true;
        }
    }
    return false;
}

} // namespace Engine::Iso
