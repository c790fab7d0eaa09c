#pragma once

#include "engine/Math.h"
#include "engine/nav/NavArea.h"
#include "engine/nav/NavPath.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine::Nav {

// The walkable plane of the navigation world is x/z with y up: an isometric ground point
// (ix, iy) at height h is the world point (ix, h, iy).
constexpr Vector3 IsoToWorld(Vector2 iso, float height = 0.0f) { return {iso.x, height, iso.y}; }
constexpr Vector2 WorldToIso(Vector3 world) { return {world.x, world.z}; }

struct NavBuildSettings {
    float CellSize = 0.05f;   // world units on the walkable plane
    float CellHeight = 0.05f; // world units, vertical
    float AgentHeight = 1.0f;
    float AgentClimb = 0.2f;
    float AgentRadius = 0.0f; // agents are points unless a map says otherwise
    float EdgeMaxError = 0.05f;
    int MaxVertsPerPoly = 6;
    int MaxSearchNodes = 4096;
    // How far above and below a point snapping looks for the floor.
    float VerticalReach = 1.0f;
    // Starting lengths of the polygon corridor and corner buffers; they double when a path does
    // not fit, up to MaxBufferLength.
    int InitialPathCapacity = 256;
    // The largest floor, in cells along each side (memory grows with their product).
    int MaxCellsPerSide = 4096;
};

// One walkable polygon of the floor, on the isometric plane (simple, either winding, no holes).
struct NavGroundArea {
    AreaKind Kind = AreaKind::Ground;
    std::vector<Vector2> Polygon;
};

struct NavBuildInput {
    std::vector<NavGroundArea> Areas;
    // Convex footprints cut out of the walkable floor, on the isometric plane.
    std::vector<std::vector<Vector2>> Obstacles;
    float FloorHeight = 0.0f;
};

class NavMeshBuildError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A navigation mesh built from a flat floor through the Recast pipeline, queried with Detour.
// Main thread only: queries share scratch buffers.
class NavMesh {
public:
    // Throws NavMeshBuildError naming the failed step, or the area that could not be used.
    static std::shared_ptr<NavMesh> Build(const NavBuildInput& input, const NavBuildSettings& settings = {});

    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // The nearest mesh point whose distance on the walkable plane is within maxDistance, on a
    // polygon whose area is in the mask; none otherwise.
    std::optional<Vector3> SamplePosition(Vector3 point, float maxDistance, AreaMask mask) const;
    // The area kind of the polygon under a point (within maxDistance), for any area.
    std::optional<AreaKind> AreaAt(Vector3 point, float maxDistance) const;

    // Plans from one point to another on the areas of the mask. Both ends are looked up within
    // EndpointTolerance on the walkable plane; a start or target off the mesh gives Invalid. A
    // target that cannot be reached gives Partial, ending at the nearest reachable point.
    // Returns the status that was written into the path.
    NavPathStatus CalculatePath(Vector3 from, Vector3 to, AreaMask mask, NavPath& path) const;

    const NavBuildSettings& Settings() const { return _settings; }
    int PolygonCount() const;

    static constexpr float EndpointTolerance = 0.1f;
    static constexpr int MaxBufferLength = 65536;

    // The mesh of the loaded map, which agents use unless given their own.
    static std::shared_ptr<NavMesh> Active();
    static void SetActive(std::shared_ptr<NavMesh> mesh);

private:
    struct Impl;
    explicit NavMesh(std::unique_ptr<Impl> impl, NavBuildSettings settings);

    std::unique_ptr<Impl> _impl;
    NavBuildSettings _settings;
};

} // namespace Engine::Nav
