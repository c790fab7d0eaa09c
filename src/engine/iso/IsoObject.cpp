/*
 * Finds an object's world and its place on the screen by searching upwards from its game object.
 */
#include "engine/iso/IsoObject.h"

#include "engine/iso/IsoWorld.h"
#include "engine/iso/NearestAbove.h"

namespace Engine::Iso {

IsoWorld* IsoObject::World() const { return IsoWorld::Of(GetGameObject()); }

std::optional<Vector2> IsoObject::ScreenCenter() const {
    const IsoWorld* world = World();
    if (!world) return std::nullopt;
    // With the default projection, a box at (0, 0, 0) of size (1, 1, 2) has its centre at (0.5,
    // 0.5, 1) and lands on (0, 48).
    return world->Projection.ToScreen(Center());
}

IsoObject* IsoObject::Of(const GameObject* gameObject) { return NearestAbove<IsoObject>(gameObject); }

} // namespace Engine::Iso
