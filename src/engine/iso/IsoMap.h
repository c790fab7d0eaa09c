#pragma once

#include "engine/Math.h"
#include "engine/nav/NavArea.h"
#include "engine/nav/NavMesh.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Iso {

// One city block as authored in assets/Maps/<name>.json. All points are on the isometric
// ground plane in world units.
struct IsoMapGround {
    Nav::AreaKind Kind = Nav::AreaKind::Ground;
    std::vector<Vector2> Polygon;
};

// A place where an agent stands to work at an object.
struct IsoMapStandPoint {
    Vector2 Position;
    std::string Agent;
};

struct IsoMapObject {
    std::string Name;
    std::string Kind; // one of IsoMap::ObjectKinds
    std::string Sprite;
    Vector2 Position; // the footprint's minimum corner
    Vector2 Size;     // the footprint
    float Height = 0.0f;
    std::optional<float> Facing; // degrees on the ground plane, for an agent standing here
    bool Clickable = false;
    bool BlocksNavigation = false;
    std::string SortingLayer = "Default";
    std::vector<IsoMapStandPoint> StandPoints;

    // This object's stand points for one agent.
    std::vector<Vector2> StandPointsFor(std::string_view agent) const;
};

struct IsoMapAgent {
    std::string Name;
    Vector2 Start;
    std::vector<Nav::AreaKind> Areas;
    Nav::AreaMask AreaMask = 0;
    float Speed = 0.0f;
};

struct IsoMap {
    static constexpr int Format = 1;
    static constexpr std::string_view ObjectKinds[] = {"food_station", "cargo_station", "garbage_station", "order_place", "decor"};

    std::string Name;
    std::string Source; // the file it came from, for messages
    std::vector<IsoMapGround> Ground;
    std::vector<IsoMapObject> Objects;
    std::vector<IsoMapAgent> Agents;

    const IsoMapObject* FindObject(std::string_view name) const;
    const IsoMapAgent* FindAgent(std::string_view name) const;
    std::vector<const IsoMapObject*> ObjectsOfKind(std::string_view kind) const;

    // The floor for the navigation mesh: the ground areas, less the footprints that block it.
    Nav::NavBuildInput NavigationInput() const;
};

} // namespace Engine::Iso
