/*
 * Temporarily changes the sorting layer and order of the sprites below an object, and moves a
 * single sprite between two layers on a pair of events. ChangeWithChildren saves each old value
 * before overwriting it, and those saved lists both block a second change and feed
 * RevertWithChildren. The event handler instead remembers the layer its sprite had at Start.
 */
#include "game/nav/SortingLayerChanger.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/iso/IsoSprite.h"
#include "engine/iso/IsoWorld.h"

#include <algorithm>

namespace Quarvel::Game {

namespace {

template <typename Cache>
bool IsCached(const Cache& cache, const std::shared_ptr<Engine::Iso::IsoSprite>& sprite) {
    // An expired reference locks to null, so it does not match a living sprite.
    return std::any_of(cache.begin(), cache.end(), [&](const auto& entry) { return entry.first.lock() == sprite; });
}

} // namespace

void SortingLayerChanger::ChangeWithChildren() {
    auto* go = GetGameObject();
    if (!go) return;
    for (const auto& sprite : go->GetComponentsInChildren<Engine::Iso::IsoSprite>(true)) {
        // Read once before either change, so both tables are looked up by the same layer name and
        // one sprite can get both changes.
        const std::string layer = sprite->EffectiveSortingLayer();
        if (const auto order = addOrder.find(layer); order != addOrder.end() && !IsCached(cachedSortingOrder, sprite)) {
            // With 100 to add, order 5 becomes 105; a second call finds the sprite cached and
            // leaves it at 105.
            cachedSortingOrder.emplace_back(sprite, sprite->SortingOrder);
            sprite->SortingOrder += order->second;
        }
        if (const auto change = changeLayers.find(layer); change != changeLayers.end() && !IsCached(cachedLayerIds, sprite)) {
            // Saves the sprite's own layer setting rather than the effective name used for the
            // lookup.
            cachedLayerIds.emplace_back(sprite, sprite->SortingLayer);
            sprite->SortingLayer = change->second;
        }
    }
}

void SortingLayerChanger::RevertWithChildren() {
    for (const auto& [ref, order] : cachedSortingOrder)
        if (const auto sprite = ref.lock()) sprite->SortingOrder = order;
    for (const auto& [ref, layer] : cachedLayerIds)
        if (const auto sprite = ref.lock()) sprite->SortingLayer = layer;
    // Clearing both lists lets the next change record fresh values. Sprites that died in the
    // meantime were skipped above.
    cachedSortingOrder.clear();
    cachedLayerIds.clear();
}

void SortingLayerChanger::Validate(const Engine::Iso::IsoWorld& world) const {
    const auto* go = GetGameObject();
    const std::string name = go ? go->Name() : Name();
    auto check = [&](const std::string& layer) {
        if (!world.HasSortingLayer(layer)) Engine::Log::Error("{0} invalid layerName `{1}`", name, layer);
    };
    for (const auto& [from, to] : changeLayers) {
        check(from);
        check(to);
    }
    for (const auto& entry : addOrder) check(entry.first);
}

void SortingLayerEventHandler::Start() {
    sprite = GetComponent<Engine::Iso::IsoSprite>();
    if (sprite) sortingLayerOnStart = sprite->SortingLayer;
}

void SortingLayerEventHandler::OnPrespentStart() {
    if (sprite) sprite->SortingLayer = SortingLayerOnTrigger;
}

void SortingLayerEventHandler::OnPrespentEnd() {
    // Returns to the layer seen at Start, not to one set later but before the event.
    if (sprite) sprite->SortingLayer = sortingLayerOnStart;
}

} // namespace Quarvel::Game
