#pragma once

#include "engine/Component.h"
#include "engine/iso/IsoMap.h"
#include "engine/iso/IsoWorld.h"

#include <memory>
#include <string>

namespace Quarvel::Scenes {

// The lobby/level scene's city block: the map file drawn in an isometric world fitted to the
// screen, whose clickable objects take the taps that no window took.
class LevelMapView : public Engine::Component {
public:
    std::string MapPath = "Maps/Block01";

    std::shared_ptr<Engine::Iso::IsoWorld> World() const { return _world; }
    // The map as loaded; empty when it could not be.
    const Engine::Iso::IsoMap& Map() const { return _map; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void FitToScreen();

    std::shared_ptr<Engine::Iso::IsoWorld> _world;
    Engine::Iso::IsoMap _map;
    Engine::Vector2 _fittedFor;
};

} // namespace Quarvel::Scenes
