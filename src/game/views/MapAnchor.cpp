/*
 * Moves the interface object onto a map point whenever Follow runs, which LateUpdate does, and
 * sizes it from the map's scale.
 */
#include "game/views/MapAnchor.h"

#include "engine/GameObject.h"
#include "engine/iso/IsoObject.h"
#include "engine/iso/IsoWorld.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Quarvel::Game {

void MapAnchor::Follow() {
    auto iso = target.lock();
    if (!iso || iso->IsDestroyed()) return;
    const auto screen = iso->ScreenCenter();
    if (!screen) return;
    const float scale = iso->World() ? iso->World()->Projection.PixelScale : 1.0F;
    auto rect = Engine::UI::RectTransform::Of(*GetGameObject());
    rect->SetPosition({screen->x + Offset.x * scale, screen->y + Offset.y * scale, 0.0F});
    // Readable on a small map, not huge on a large one.
    const float size = std::clamp(scale * SizePerScale, MinSize, MaxSize);
    // With the default bounds, scale 0.4 gives 0.8, while scale 1 gives 2.0 and is held at 1.2.
    rect->SetLocalScale({size, size, 1.0F});
}

} // namespace Quarvel::Game
