/*
 * Turns floor polygons into a Detour navigation mesh and answers point and path queries on it.
 * Build triangulates the areas, voxelises them with Recast, cuts out the obstacles, and turns the
 * resulting regions into polygons whose flags carry their area kind. Queries turn an area mask
 * into a filter over those flags, find the nearest polygon first and, for a path, go on to a
 * polygon corridor and then its corners. The corridor and corner buffers belong to the mesh and
 * are reused by later queries. One mesh can be made active for the whole process until the
 * application's reset hook drops it.
 */
#include "engine/nav/NavMesh.h"

#include "engine/Application.h"
#include "engine/nav/Polygon.h"

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine::Nav {

namespace {

// The free function is part of the type, so the pointers below release Recast's objects with their
// own functions, also when Build throws between two steps.
template <typename T, void (*Free)(T*)>
struct RecastDeleter {
    void operator()(T* p) const { Free(p); }
};
using HeightfieldPtr = std::unique_ptr<rcHeightfield, RecastDeleter<rcHeightfield, rcFreeHeightField>>;
using CompactPtr = std::unique_ptr<rcCompactHeightfield, RecastDeleter<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourPtr = std::unique_ptr<rcContourSet, RecastDeleter<rcContourSet, rcFreeContourSet>>;
using PolyMeshPtr = std::unique_ptr<rcPolyMesh, RecastDeleter<rcPolyMesh, rcFreePolyMesh>>;
using DetailPtr = std::unique_ptr<rcPolyMeshDetail, RecastDeleter<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

void Require(bool ok, const char* step) {
    if (!ok) throw NavMeshBuildError(fmt::format("NavMesh.Build: {} failed", step));
}

// The rounding direction decides which side an inexact size falls on: 0.12 in cells of 0.05 is
// 2.4, which gives 3 rounded up and 2 rounded down.
int ToVoxels(float value, float cell, bool roundUp) {
    const float v = value / cell;
    return static_cast<int>(roundUp ? std::ceil(v) : std::floor(v));
}

// The reset hook is registered once, on the first call. It drops only this reference, so a mesh
// that is still held elsewhere lives on.
std::shared_ptr<NavMesh>& ActiveMesh() {
    static std::shared_ptr<NavMesh> active;
    static const bool hooked = [] {
        Application::AddResetHook([] { ActiveMesh().reset(); });
        return true;
    }();
    (void)hooked;
    return active;
}

// A polygon passes when its flags share a bit with the mask. A mask of 4, for example, admits only
// polygons of area id 2, since 1 << 2 is 4.
dtQueryFilter MakeFilter(AreaMask mask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(mask);
    filter.setExcludeFlags(0);
    return filter;
}

} // namespace

struct NavMesh::Impl {
    dtNavMesh* Mesh = nullptr;
    dtNavMeshQuery* Query = nullptr;
    // Scratch of the queries; grown when a path does not fit.
    std::vector<dtPolyRef> Polys;
    std::vector<float> Straight;

    // The query refers to the mesh, so it goes first. Both functions accept null, which lets a
    // partly filled Impl be destroyed when Build throws.
    ~Impl() {
        dtFreeNavMeshQuery(Query);
        dtFreeNavMesh(Mesh);
    }

    // The nearest polygon within radius on the walkable plane.
    bool Nearest(Vector3 point, float radius, float vertical, const dtQueryFilter& filter, dtPolyRef& ref, Vector3& nearest) const {
        const float center[3] = {point.x, point.y, point.z};
        const float extents[3] = {radius, vertical, radius};
        float found[3] = {0, 0, 0};
        ref = 0;
        // Finding nothing in the box is not a failure to Detour: the call succeeds and leaves the
        // reference at 0, so both are tested.
        if (dtStatusFailed(Query->findNearestPoly(center, extents, &filter, &ref, found)) || ref == 0) return false;
        // With a radius of 0.1, a point found 0.08 away on both axes lies in the box, but 0.0128
        // exceeds 0.01 and it is refused.
        const float dx = found[0] - point.x;
        const float dz = found[2] - point.z;
        // findNearestPoly searches a box; the snap radius is a circle on the plane.
        if (dx * dx + dz * dz > radius * radius) return false;
        nearest = {found[0], found[1], found[2]};
        return true;
    }
};

NavMesh::NavMesh(std::unique_ptr<Impl> impl, NavBuildSettings settings) : _impl(std::move(impl)), _settings(settings) {}

NavMesh::~NavMesh() = default;

std::shared_ptr<NavMesh> NavMesh::Build(const NavBuildInput& input, const NavBuildSettings& s) {
    if (input.Areas.empty()) throw NavMeshBuildError("NavMesh.Build: no walkable areas");
    // Written as a negated comparison so that NaN is refused along with zero and negative sizes.
    if (!(s.CellSize > 0) || !(s.CellHeight > 0)) throw NavMeshBuildError("NavMesh.Build: cell sizes must be positive");

    // The floor as triangles with their area ids.
    std::vector<float> verts;
    std::vector<int> tris;
    std::vector<unsigned char> areas;
    for (std::size_t a = 0; a < input.Areas.size(); ++a) {
        const auto& area = input.Areas[a];
        const auto triangles = Triangulate(area.Polygon);
        if (!triangles)
            throw NavMeshBuildError(fmt::format("NavMesh.Build: area {} ({}) is not a simple polygon with an area", a, ToString(area.Kind)));
        // Triangle indices count from the area's own first point, so they are shifted by the
        // vertices already stored: after a first area of 4 points, the second starts at 4.
        const int base = static_cast<int>(verts.size() / 3);
        for (const Vector2 p : area.Polygon) {
            verts.insert(verts.end(), {p.x, input.FloorHeight, p.y});
        }
        for (const auto& t : *triangles) {
            // Recast wants the floor's triangles wound clockwise seen from above (normal up).
            tris.insert(tris.end(), {base + t[0], base + t[2], base + t[1]});
            areas.push_back(static_cast<unsigned char>(area.Kind));
        }
    }
    const int vertCount = static_cast<int>(verts.size() / 3);
    const int triCount = static_cast<int>(areas.size());

    float bmin[3], bmax[3];
    rcCalcBounds(verts.data(), vertCount, bmin, bmax);
    // A flat floor has no vertical extent of its own. The padding gives the grid some height, with
    // room for an agent above the floor.
    bmin[1] -= s.CellHeight * 4;
    bmax[1] += s.AgentHeight + s.CellHeight * 4;
    // A stray far coordinate must fail here rather than exhaust memory in the grid.
    const float columns = (bmax[0] - bmin[0]) / s.CellSize, rows = (bmax[2] - bmin[2]) / s.CellSize;
    // Negated so that NaN fails too, and placed before the grid size is turned into integers. With
    // the default settings the limit is 4096 * 0.05, about 204.8 world units on a side.
    if (!(columns <= static_cast<float>(s.MaxCellsPerSide) && rows <= static_cast<float>(s.MaxCellsPerSide))) {
        throw NavMeshBuildError(
            fmt::format("NavMesh.Build: the floor spans {:.0f} x {:.0f} world units, {:.0f} x {:.0f} cells; at most {} cells on a side",
                        bmax[0] - bmin[0], bmax[2] - bmin[2], std::ceil(columns), std::ceil(rows), s.MaxCellsPerSide));
    }
    int width = 0, height = 0;
    rcCalcGridSize(bmin, bmax, s.CellSize, &width, &height);

    // Recast needs a walkable height of at least 3 cells. Height and radius round up and climb
    // rounds down, so rounding never makes the agent smaller or a better climber than its settings
    // say.
    const int walkableHeight = std::max(3, ToVoxels(s.AgentHeight, s.CellHeight, true));
    const int walkableClimb = ToVoxels(s.AgentClimb, s.CellHeight, false);
    const int walkableRadius = ToVoxels(s.AgentRadius, s.CellSize, true);

    rcContext ctx(false);
    HeightfieldPtr solid(rcAllocHeightfield());
    Require(solid && rcCreateHeightfield(&ctx, *solid, width, height, bmin, bmax, s.CellSize, s.CellHeight), "creating the heightfield");
    Require(rcRasterizeTriangles(&ctx, verts.data(), vertCount, tris.data(), areas.data(), triCount, *solid, walkableClimb), "rasterizing the floor");
    // The floor is flat: no ledge filter, which would also shave the floor's outer edge.
    rcFilterLowHangingWalkableObstacles(&ctx, walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, walkableHeight, *solid);

    CompactPtr compact(rcAllocCompactHeightfield());
    Require(compact && rcBuildCompactHeightfield(&ctx, walkableHeight, walkableClimb, *solid, *compact), "building the compact heightfield");
    solid.reset();
    if (walkableRadius > 0) Require(rcErodeWalkableArea(&ctx, walkableRadius, *compact), "eroding the walkable area");

    // Obstacles are cut after the erosion, so the agent's radius is kept from the floor's edge but
    // is not added around a footprint. Fewer than three points enclose nothing and are skipped.
    // The vertical range is the whole grid, so the cut reaches the floor at its height.
    for (const auto& obstacle : input.Obstacles) {
        if (obstacle.size() < 3) continue;
        std::vector<float> poly;
        for (const Vector2 p : obstacle) poly.insert(poly.end(), {p.x, input.FloorHeight, p.y});
        rcMarkConvexPolyArea(&ctx, poly.data(), static_cast<int>(obstacle.size()), bmin[1], bmax[1], RC_NULL_AREA, *compact);
    }

    // The region step reads the distance field, so this has to run first.
    Require(rcBuildDistanceField(&ctx, *compact), "building the distance field");
    // Every authored island is kept (no minimum region size); small regions merge into neighbours.
    Require(rcBuildRegions(&ctx, *compact, 0, 0, 400), "building the regions");

    ContourPtr contours(rcAllocContourSet());
    Require(contours && rcBuildContours(&ctx, *compact, s.EdgeMaxError, 0, *contours), "building the contours");
    PolyMeshPtr polys(rcAllocPolyMesh());
    Require(polys && rcBuildPolyMesh(&ctx, *contours, s.MaxVertsPerPoly, *polys), "building the polygon mesh");
    if (polys->npolys == 0) throw NavMeshBuildError("NavMesh.Build: the floor gives no walkable polygon");
    DetailPtr detail(rcAllocPolyMeshDetail());
    Require(detail && rcBuildPolyMeshDetail(&ctx, *polys, *compact, s.CellSize * 6, s.CellHeight, *detail), "building the detail mesh");

    // This is the same bit that MaskOf gives, so Road, with id 2, gets flag 4. A polygon left with
    // no flag would pass no filter and could not be found by any query.
    for (int i = 0; i < polys->npolys; ++i) polys->flags[i] = static_cast<unsigned short>(1u << polys->areas[i]);

    dtNavMeshCreateParams params;
    // Fields not set below stay zero, which means no off-mesh connections and a tile at position
    // 0.
    std::memset(&params, 0, sizeof(params));
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // These three are in world units, unlike the cell counts passed to Recast above. The vertices
    // are still in cells, and cs and ch let Detour scale them.
    params.walkableHeight = s.AgentHeight;
    params.walkableRadius = s.AgentRadius;
    params.walkableClimb = s.AgentClimb;
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    params.cs = s.CellSize;
    params.ch = s.CellHeight;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int dataSize = 0;
    Require(dtCreateNavMeshData(&params, &data, &dataSize), "creating the navigation data");

    auto impl = std::make_unique<Impl>();
    // At least 1, because the buffers grow by doubling and a length of 0 would never grow. A
    // corner takes three floats.
    const auto capacity = static_cast<std::size_t>(std::clamp(s.InitialPathCapacity, 1, MaxBufferLength));
    impl->Polys.resize(capacity);
    impl->Straight.resize(capacity * 3);
    impl->Mesh = dtAllocNavMesh();
    // With DT_TILE_FREE_DATA the mesh owns the data once init has succeeded. If no mesh object was
    // allocated, the buffer still belongs to this function.
    if (!impl->Mesh || dtStatusFailed(impl->Mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        if (impl->Mesh == nullptr) dtFree(data);
        throw NavMeshBuildError("NavMesh.Build: initialising the navigation mesh failed");
    }
    impl->Query = dtAllocNavMeshQuery();
    Require(impl->Query && !dtStatusFailed(impl->Query->init(impl->Mesh, s.MaxSearchNodes)), "initialising the mesh query");
    // The constructor is private, so std::make_shared could not call it.
    return std::shared_ptr<NavMesh>(new NavMesh(std::move(impl), s));
}

std::optional<Vector3> NavMesh::SamplePosition(Vector3 point, float maxDistance, AreaMask mask) const {
    // Refuses NaN and negative distances; the circle test squares the radius and would treat -0.1
    // like 0.1.
    if (!(maxDistance >= 0)) return std::nullopt;
    const dtQueryFilter filter = MakeFilter(mask);
    dtPolyRef ref = 0;
    Vector3 nearest;
    if (!_impl->Nearest(point, maxDistance, _settings.VerticalReach, filter, ref, nearest)) return std::nullopt;
    return nearest;
}

std::optional<AreaKind> NavMesh::AreaAt(Vector3 point, float maxDistance) const {
    const dtQueryFilter filter = MakeFilter(AllAreas);
    dtPolyRef ref = 0;
    Vector3 nearest;
    if (!_impl->Nearest(point, maxDistance, _settings.VerticalReach, filter, ref, nearest)) return std::nullopt;
    unsigned char area = 0;
    if (dtStatusFailed(_impl->Mesh->getPolyArea(ref, &area))) return std::nullopt;
    // Build stored the enum's value as the area id, so the id converts straight back.
    return static_cast<AreaKind>(area);
}

NavPathStatus NavMesh::CalculatePath(Vector3 from, Vector3 to, AreaMask mask, NavPath& path) const {
    // Cleared before anything can fail, so every early return leaves an Invalid path without
    // corners instead of the previous result.
    path._corners.clear();
    path._status = NavPathStatus::Invalid;
    Impl& impl = *_impl;
    const dtQueryFilter filter = MakeFilter(mask);

    dtPolyRef startRef = 0, endRef = 0;
    Vector3 start, end;
    if (!impl.Nearest(from, EndpointTolerance, _settings.VerticalReach, filter, startRef, start)) return path._status;
    if (!impl.Nearest(to, EndpointTolerance, _settings.VerticalReach, filter, endRef, end)) return path._status;

    const float startPos[3] = {start.x, start.y, start.z};
    float endPos[3] = {end.x, end.y, end.z};

    // The polygon corridor; a corridor that fills the buffer may have been cut short.
    int polyCount = 0;
    dtStatus status = 0;
    // Each retry doubles the buffer, for example from 256 to 512, and the larger size is kept for
    // later queries. At MaxBufferLength the corridor is accepted as it is.
    for (;;) {
        status =
            impl.Query->findPath(startRef, endRef, startPos, endPos, &filter, impl.Polys.data(), &polyCount, static_cast<int>(impl.Polys.size()));
        if (dtStatusFailed(status) || polyCount == 0) return path._status;
        if (!dtStatusDetail(status, DT_BUFFER_TOO_SMALL) || static_cast<int>(impl.Polys.size()) >= MaxBufferLength) break;
        impl.Polys.resize(impl.Polys.size() * 2);
    }

    // When the target cannot be reached, the corridor ends at the polygon the search found closest
    // to it. A corridor cut short at the length limit also ends before endRef and so counts as
    // partial too.
    const bool partial = impl.Polys[static_cast<std::size_t>(polyCount - 1)] != endRef;
    if (partial) {
        // Stop at the reachable point nearest to the target.
        float clamped[3];
        if (dtStatusFailed(impl.Query->closestPointOnPoly(impl.Polys[static_cast<std::size_t>(polyCount - 1)], endPos, clamped, nullptr)))
            return path._status;
        dtVcopy(endPos, clamped);
    }

    int cornerCount = 0;
    for (;;) {
        const int capacity = static_cast<int>(impl.Straight.size() / 3);
        // Pulls the path tight through the corridor. The first corner is the start position, which
        // NavAgent relies on when it begins with corner 1.
        status = impl.Query->findStraightPath(startPos, endPos, impl.Polys.data(), polyCount, impl.Straight.data(), nullptr, nullptr, &cornerCount,
                                              capacity);
        if (dtStatusFailed(status) || cornerCount == 0) return path._status;
        if (!dtStatusDetail(status, DT_BUFFER_TOO_SMALL) || capacity >= MaxBufferLength) break;
        impl.Straight.resize(impl.Straight.size() * 2);
    }

    path._corners.reserve(static_cast<std::size_t>(cornerCount));
    for (int i = 0; i < cornerCount; ++i) {
        const float* c = &impl.Straight[static_cast<std::size_t>(i) * 3];
        path._corners.emplace_back(c[0], c[1], c[2]);
    }
    path._status = partial ? NavPathStatus::Partial : NavPathStatus::Complete;
    return path._status;
}

int NavMesh::PolygonCount() const {
    // The cast picks the const overload of getTile, the one that is public in Detour. Build makes
    // a mesh of a single tile, so tile 0 holds every polygon.
    const dtMeshTile* tile = static_cast<const dtNavMesh*>(_impl->Mesh)->getTile(0);
    return tile && tile->header ? tile->header->polyCount : 0;
}

// Returns a shared reference, so a caller's mesh stays valid when another one is made active.
std::shared_ptr<NavMesh> NavMesh::Active() { return ActiveMesh(); }

void NavMesh::SetActive(std::shared_ptr<NavMesh> mesh) { ActiveMesh() = std::move(mesh); }

} // namespace Engine::Nav
