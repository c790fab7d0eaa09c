#pragma once

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/iso/IsoObject.h"

namespace Quarvel::Game {

// Whether an object moved on the map since the last look; the couriers' views switch between
// riding and standing by it.
class MapMovement {
public:
    static constexpr float MovedSquared = 9.9999994e-11F;

    static Engine::Vector2 PositionOf(const Engine::GameObject* object) {
        if (auto* iso = Engine::Iso::IsoObject::Of(object)) return iso->Position().XY();
        return {};
    }
    void Reset(const Engine::GameObject* object) { prev = PositionOf(object); }
    // Remembers the position it saw.
    bool Moved(const Engine::GameObject* object) {
        const auto now = PositionOf(object);
        const auto delta = now - prev;
        prev = now;
        return delta.x * delta.x + delta.y * delta.y >= MovedSquared;
    }

private:
    Engine::Vector2 prev;
};

} // namespace Quarvel::Game
