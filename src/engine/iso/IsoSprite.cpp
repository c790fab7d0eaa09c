/*
 * Works out where a sprite is drawn and on which layer, looking up its owner and world anew on
 * each call.
 */
#include "engine/iso/IsoSprite.h"

#include "engine/iso/IsoObject.h"
#include "engine/iso/IsoWorld.h"

namespace Engine::Iso {

IsoObject* IsoSprite::Owner() const { return IsoObject::Of(GetGameObject()); }

std::optional<Rect> IsoSprite::ScreenRect() const {
    const IsoObject* owner = Owner();
    const IsoWorld* world = owner ? owner->World() : nullptr;
    if (!world) return std::nullopt;
    const Vector2 foot = owner->FootprintCenter();
    const Vector2 anchor = world->Projection.ToScreen({foot.x, foot.y, owner->Position().z});
    const float scale = world->Projection.PixelScale;
    const Vector2 size = Size * scale;
    // Offset and size are both scaled before the pivot is taken off. With scale 2, size 64 by 64
    // and pivot (0.5, 0), the rectangle is 128 wide and starts 64 left of the anchor.
    const Vector2 min = anchor + Offset * scale - Vector2::Scale(Pivot, size);
    return Rect{min.x, min.y, size.x, size.y};
}

const std::string& IsoSprite::EffectiveSortingLayer() const {
    // Static because the method returns a reference, which must outlive the call.
    static const std::string fallback = "Default";
    const IsoObject* owner = Owner();
    if (owner && owner->LayerOverride) return *owner->LayerOverride;
    if (SortingLayer) return *SortingLayer;
    return owner ? owner->SortingLayer : fallback;
}

} // namespace Engine::Iso
