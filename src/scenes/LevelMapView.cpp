#include "scenes/LevelMapView.h"

#include "engine/Log.h"
#include "engine/iso/IsoGround.h"
#include "engine/iso/IsoMapLoader.h"
#include "engine/iso/IsoMapScene.h"
#include "engine/nav/NavMesh.h"
#include "engine/resources/Resources.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"

#include <algorithm>

namespace Quarvel::Scenes {

void LevelMapView::Awake() {
    const auto file = Engine::Resources::Find(MapPath, {".json"});
    if (!file) {
        Engine::Log::Error("LevelMapView.Awake() no map at '{}'", MapPath);
        return;
    }
    auto loaded = Engine::Iso::IsoMapLoader::LoadWithNavigation(*file);
    Engine::Nav::NavMesh::SetActive(loaded.NavMesh);
    _world = GetGameObject()->AddComponent<Engine::Iso::IsoWorld>();
    Engine::Iso::IsoMapScene::Instantiate(loaded.Map, *GetGameObject());
    _map = loaded.Map;
    Engine::UI::EventSystem::Current().SetWorldTapHandler(_world);
    FitToScreen();
}

void LevelMapView::LateUpdate() {
    if (_fittedFor != Engine::UI::Screen::Size()) FitToScreen();
}

// The ground takes nine tenths of the screen's width (or of the height it has, when that is the
// tighter), in the lower middle of the screen.
void LevelMapView::FitToScreen() {
    if (!_world) return;
    _fittedFor = Engine::UI::Screen::Size();
    auto& projection = _world->Projection;
    projection.TileSize = {64.0f, 32.0f};
    projection.HeightScale = 32.0f;
    projection.Origin = {};
    projection.PixelScale = 1.0f;
    Engine::Rect bounds;
    bool first = true;
    for (const auto& ground : GetGameObject()->GetComponentsInChildren<Engine::Iso::IsoGround>()) {
        for (const auto& area : ground->Areas) {
            for (const auto corner : area.Polygon) {
                const auto p = projection.ToScreen({corner.x, corner.y, 0.0f});
                if (first) {
                    bounds = {p.x, p.y, 0, 0};
                    first = false;
                }
                const float minX = std::min(bounds.x, p.x), minY = std::min(bounds.y, p.y);
                const float maxX = std::max(bounds.XMax(), p.x), maxY = std::max(bounds.YMax(), p.y);
                bounds = {minX, minY, maxX - minX, maxY - minY};
            }
        }
    }
    if (first || bounds.width <= 0) return;
    // Centred at four tenths of the height, the block has twice that height to grow into; it
    // fits by whichever of the two sides is the tighter, so a wide, low window shows all of it.
    float scale = _fittedFor.x * 0.9f / bounds.width;
    if (bounds.height > 0) scale = std::min(scale, _fittedFor.y * 0.8f * 0.9f / bounds.height);
    projection.TileSize = projection.TileSize * scale;
    projection.HeightScale *= scale;
    projection.PixelScale = scale;
    const Engine::Vector2 centre = bounds.Center() * scale;
    projection.Origin = Engine::Vector2{_fittedFor.x / 2, _fittedFor.y * 0.4f} - centre;
}

} // namespace Quarvel::Scenes
