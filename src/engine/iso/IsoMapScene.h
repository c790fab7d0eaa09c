#pragma once

#include "engine/GameObject.h"
#include "engine/iso/IsoMap.h"

#include <memory>

namespace Engine::Iso {

// Puts a map's objects into the isometric scene: under the parent (which should carry or sit
// below an IsoWorld), one game object per map object, named as in the map, with its IsoObject,
// an IsoSprite when it names a sprite, and an IsoClickable when it is clickable. Game code
// finds them by name and adds its own components.
class IsoMapScene {
public:
    static void Instantiate(const IsoMap& map, GameObject& parent);
};

} // namespace Engine::Iso
