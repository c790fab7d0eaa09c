/*
 * Creates the game objects for a loaded map under one parent: a single "Ground" object holding the
 * ground areas, then one per map object. Values are copied over, and stand points, facing and
 * navigation blocking stay behind in the map.
 */
#include "engine/iso/IsoMapScene.h"

#include "engine/iso/IsoClickable.h"
#include "engine/iso/IsoGround.h"
#include "engine/iso/IsoObject.h"
#include "engine/iso/IsoSprite.h"

namespace Engine::Iso {

void IsoMapScene::Instantiate(const IsoMap& map, GameObject& parent) {
    auto ground = GameObject::Create("Ground", &parent)->AddComponent<IsoGround>();
    for (const auto& area : map.Ground) ground->Areas.push_back({area.Kind, area.Polygon});
    for (const auto& def : map.Objects) {
        auto go = GameObject::Create(def.Name, &parent);
        auto object = go->AddComponent<IsoObject>();
        object->SetPosition({def.Position.x, def.Position.y, 0.0f});
        object->SetSize({def.Size.x, def.Size.y, def.Height});
        object->SortingLayer = def.SortingLayer;
        // An object without a sprite still gets its IsoObject, so it has a box and takes part in
        // sorting.
        if (!def.Sprite.empty()) go->AddComponent<IsoSprite>()->Sprite = def.Sprite;
        if (def.Clickable) go->AddComponent<IsoClickable>();
    }
}

} // namespace Engine::Iso
