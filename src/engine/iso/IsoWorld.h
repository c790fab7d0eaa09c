#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/WorldTap.h"
#include "engine/iso/IsoProjection.h"

#include <string>
#include <vector>

namespace Engine::Iso {

class IsoObject;
class IsoSprite;

// One sprite to draw, in draw order.
struct IsoDrawItem {
    std::string Sprite;
    Rect ScreenRect;
    Engine::Color Tint;
    std::string SortingLayer;
    const IsoObject* Object = nullptr;
    const IsoSprite* Renderer = nullptr;
};

// The isometric layer: the projection, the sorting layers, and the iso objects below its game
// object (active and enabled ones). It orders them for drawing and routes world taps to their
// clickables. The app registers it with the interface input as the world tap handler.
class IsoWorld : public Component, public IWorldTapHandler {
public:
    IsoProjection Projection;
    // Sorting layers from the back to the front; an unknown name sorts as the first layer.
    std::vector<std::string> SortingLayers{"Default"};
    int SortingLayerIndex(const std::string& name) const;
    bool HasSortingLayer(const std::string& name) const;

    // The objects from the back to the front: by layer, order in layer, then depth.
    std::vector<IsoObject*> ObjectsInDrawOrder() const;
    // The enabled sprites in draw order: by layer, their object's order in layer, the object's
    // depth, then the sprite's own order and its place in the tree.
    std::vector<IsoDrawItem> DrawItems() const;

    // The topmost clickable object under the point takes the tap.
    bool HandleWorldTap(Vector2 screenPoint) override;

    // The nearest world on the game object or above it.
    static IsoWorld* Of(const GameObject* gameObject);

private:
    struct Ranked;
    std::vector<Ranked> Rank() const;
};

} // namespace Engine::Iso
