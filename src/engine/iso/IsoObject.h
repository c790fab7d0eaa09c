#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

#include <optional>
#include <string>

namespace Engine::Iso {

class IsoWorld;

// An object of the isometric scene: a box standing on the ground plane. Position is the
// footprint's minimum corner (x, y) and its elevation (z); Size is the footprint (x, y) and the
// height (z). Its IsoWorld is the nearest one on the object or above it.
class IsoObject : public Component {
public:
    Vector3 Position() const { return _position; }
    void SetPosition(Vector3 position) { _position = position; }
    // Moves the footprint on the ground, keeping the elevation.
    void SetPositionXY(Vector2 position) { _position = {position.x, position.y, _position.z}; }
    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size) { _size = size; }

    // The middle of the footprint on the ground plane.
    Vector2 FootprintCenter() const { return _position.XY() + _size.XY() * 0.5f; }
    // The middle of the box.
    Vector3 Center() const { return _position + _size * 0.5f; }
    Vector3 Max() const { return _position + _size; }

    // Sorting: the layer first, then the order within it, then the computed depth.
    std::string SortingLayer = "Default";
    int SortingOrder = 0;
    // Draws the object and all its sprites on this layer while set (effects that must show
    // above everything else).
    std::optional<std::string> LayerOverride;
    const std::string& EffectiveSortingLayer() const { return LayerOverride ? *LayerOverride : SortingLayer; }

    IsoWorld* World() const;
    // The box's middle and the footprint's middle on the screen (needs a world).
    std::optional<Vector2> ScreenCenter() const;

    // The nearest iso object on the game object or above it.
    static IsoObject* Of(const GameObject* gameObject);

private:
    Vector3 _position;
    Vector3 _size{1.0f, 1.0f, 0.0f};
};

} // namespace Engine::Iso
