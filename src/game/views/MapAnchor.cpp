#include "game/views/MapAnchor.h"

#include "engine/GameObject.h"
#include "engine/iso/IsoObject.h"
#include "engine/iso/IsoWorld.h"
#include "engine/ui/RectTransform.h"

namespace Quarvel::Game {

void MapAnchor::Follow() {
    auto iso = target.lock();
    if (!iso || iso->IsDestroyed()) return;
    const auto screen = iso->ScreenCenter();
    if (!screen) return;
    const float scale = iso->World() ? iso->World()->Projection.PixelScale : 1.0F;
    Engine::UI::RectTransform::Of(*GetGameObject())->SetPosition({screen->x + Offset.x * scale, screen->y + Offset.y * scale, 0.0F});
}

} // namespace Quarvel::Game
