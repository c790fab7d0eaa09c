#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

#include <optional>
#include <string>

namespace Engine::Iso {

class IsoObject;

// A sprite drawn for the nearest iso object on its game object or above it. It is anchored at
// the screen point of that object's footprint middle (on the ground, at the object's
// elevation); Pivot is the point of the sprite placed there (0..1 of its size), Offset moves it
// in pixels.
class IsoSprite : public Component {
public:
    std::string Sprite;
    Vector2 Size{64.0f, 64.0f};
    Vector2 Pivot{0.5f, 0.0f};
    Vector2 Offset{};
    Engine::Color Tint = Engine::Color::White();
    // The sprite's own layer; none: its object's. An object's layer override wins over both.
    std::optional<std::string> SortingLayer;
    // Orders the sprites of one object among themselves.
    int SortingOrder = 0;

    IsoObject* Owner() const;
    // Where it is drawn; none without an owner in a world.
    std::optional<Rect> ScreenRect() const;
    const std::string& EffectiveSortingLayer() const;
};

} // namespace Engine::Iso
