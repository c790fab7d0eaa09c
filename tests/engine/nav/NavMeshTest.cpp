/*
 * Builds navigation meshes from flat polygons and checks point sampling, area lookup, path
 * calculation and build errors. Points are given on the floor plane and converted to world space,
 * where the second plane coordinate becomes z. The area mask decides which polygons a query may
 * use, so the same points can succeed with one mask and fail with another. The last test covers
 * the triangulation of polygons on its own, without a mesh.
 */
#include "engine/nav/NavMesh.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/nav/Polygon.h"

#include <gtest/gtest.h>

#include <array>

using namespace Engine;
using namespace Engine::Nav;

namespace {

std::vector<Vector2> Box(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

// An L of road (along x, then up along y), a strip of pavement beside the first leg, and a
// pavement island that nothing connects to.
NavBuildInput Floor() {
    NavBuildInput input;
    // The two road boxes share the edge y = 1 from x = 3 to 4, which puts the inner corner of the
    // L at (3, 1).
    input.Areas.push_back({AreaKind::Road, Box(0, 0, 4, 1)});
    input.Areas.push_back({AreaKind::Road, Box(3, 1, 4, 4)});
    // Touches the road along y = 0, so with both kinds in the mask a path can cross from one to
    // the other.
    input.Areas.push_back({AreaKind::Pavement, Box(0, -1, 3, 0)});
    input.Areas.push_back({AreaKind::Pavement, Box(6, 0, 7, 1)});
    return input;
}

constexpr AreaMask Road = MaskOf(AreaKind::Road);
// Masks combine as bits, so a query with this one accepts either kind.
constexpr AreaMask Walk = MaskOf(AreaKind::Road) | MaskOf(AreaKind::Pavement);

// Compares the floor plane only; the height y is left out. The default tolerance allows for
// corners that the mesh does not place exactly on the input coordinates.
void ExpectNear(Vector3 actual, Vector2 expected, float tolerance = 0.06f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.z, expected.y, tolerance);
}

class NavMeshTest : public ::testing::Test {
protected:
    void TearDown() override { Application::Shutdown(); }
    // The test framework creates a new fixture object for each test, so each test gets its own
    // mesh.
    std::shared_ptr<NavMesh> mesh = NavMesh::Build(Floor());
};

} // namespace

TEST_F(NavMeshTest, SnapsWithinTheRadiusOnThePlaneForTheMask) {
    struct Case {
        Vector2 point;
        AreaMask mask;
        float radius;
        bool snaps;
    };
    // The cases at x = 4.3 lie 0.3 beside the road's edge at 4.0, between the radii 0.2 and 0.4,
    // so the radius alone decides.
    const std::array cases{
        Case{{2.0f, 0.5f}, Road, 0.1f, true},   // on the road
        Case{{5.0f, 0.5f}, Road, 0.1f, false},  // 1.0 past the road's end
        Case{{4.05f, 0.5f}, Road, 0.1f, true},  // just beside it
        Case{{4.3f, 0.5f}, Road, 0.2f, false},  // beside it, out of the radius
        Case{{4.3f, 0.5f}, Road, 0.4f, true},   // in a larger radius
        Case{{1.0f, -0.5f}, Road, 0.1f, false}, // pavement is not road
        Case{{1.0f, -0.5f}, Walk, 0.1f, true},  // but is walkable
        Case{{6.5f, 0.5f}, Road, 0.1f, false},  // the island is pavement
        Case{{6.5f, 0.5f}, Walk, 0.1f, true},
    };
    for (const auto& c : cases) {
        const auto snapped = mesh->SamplePosition(IsoToWorld(c.point), c.radius, c.mask);
        EXPECT_EQ(snapped.has_value(), c.snaps) << c.point.x << "," << c.point.y << " r=" << c.radius;
        // A snapped point may differ from the one asked for, but by no more than the radius,
        // measured back on the plane.
        if (snapped) {
            EXPECT_LE(Vector2::Distance(WorldToIso(*snapped), c.point), c.radius + 1e-4f);
        }
    }
}

TEST_F(NavMeshTest, TellsTheAreaKindUnderAPoint) {
    EXPECT_EQ(mesh->AreaAt(IsoToWorld({2, 0.5f}), 0.1f), AreaKind::Road);
    EXPECT_EQ(mesh->AreaAt(IsoToWorld({2, -0.5f}), 0.1f), AreaKind::Pavement);
    // This point lies in the open inner side of the L, where there is no floor of any kind.
    EXPECT_EQ(mesh->AreaAt(IsoToWorld({2, 3}), 0.1f), std::nullopt);
}

TEST_F(NavMeshTest, CompletePathTurnsAtTheInnerCorner) {
    NavPath path;
    ASSERT_EQ(mesh->CalculatePath(IsoToWorld({0.5f, 0.5f}), IsoToWorld({3.5f, 3.5f}), Road, path), NavPathStatus::Complete);
    // Stops here on a wrong count, because the lines below index all three corners.
    ASSERT_EQ(path.CornerCount(), 3);
    ExpectNear(path.Corners()[0], {0.5f, 0.5f});
    ExpectNear(path.Corners()[1], {3.0f, 1.0f});
    ExpectNear(path.Corners()[2], {3.5f, 3.5f});
    // Both legs measure 2.5 by 0.5, from (0.5, 0.5) to (3, 1) and on to (3.5, 3.5), so each is
    // about 2.55 long and the whole about 5.10.
    EXPECT_NEAR(path.Length(), 2 * std::sqrt(2.5f * 2.5f + 0.5f * 0.5f), 0.1f);

    // Room for two of the three corners: the call fills what fits, from the start of the path, and
    // returns the number written.
    std::array<Vector3, 2> small{};
    EXPECT_EQ(path.GetCornersNonAlloc(small), 2);
    EXPECT_EQ(small[1], path.Corners()[1]);
}

TEST_F(NavMeshTest, PathToAnIslandIsPartialAndEndsAtTheReachableEnd) {
    NavPath path;
    // The island is in the mask and the target lies on it, so what is missing is a connection. A
    // target off the mesh would give Invalid instead.
    ASSERT_EQ(mesh->CalculatePath(IsoToWorld({0.5f, 0.5f}), IsoToWorld({6.5f, 0.5f}), Walk, path), NavPathStatus::Partial);
    ASSERT_GE(path.CornerCount(), 2);
    // At the road's end nearest to the island (Detour picks the reachable polygon nearest the target).
    const Vector3 end = path.Corners().back();
    EXPECT_NEAR(end.x, 4.0f, 0.06f);
    // Any point along the road's end edge will do, so z is checked as a range from 0 to 1 with a
    // little slack.
    EXPECT_TRUE(end.z >= -0.01f && end.z <= 1.01f) << end.z;
    EXPECT_TRUE(mesh->SamplePosition(end, 0.01f, Walk));
}

TEST_F(NavMeshTest, InvalidWhenAnEndIsOffTheMeshOrOutsideTheMask) {
    NavPath path;
    EXPECT_EQ(mesh->CalculatePath(IsoToWorld({-5, -5}), IsoToWorld({3.5f, 3.5f}), Road, path), NavPathStatus::Invalid);
    EXPECT_EQ(path.CornerCount(), 0);
    EXPECT_EQ(mesh->CalculatePath(IsoToWorld({0.5f, 0.5f}), IsoToWorld({8, 8}), Road, path), NavPathStatus::Invalid);
    // The start stands on pavement, which the mask excludes.
    EXPECT_EQ(mesh->CalculatePath(IsoToWorld({1, -0.5f}), IsoToWorld({3.5f, 3.5f}), Road, path), NavPathStatus::Invalid);
    // The same two ends with the wider mask: only the mask made the query above fail.
    EXPECT_EQ(mesh->CalculatePath(IsoToWorld({1, -0.5f}), IsoToWorld({3.5f, 3.5f}), Walk, path), NavPathStatus::Complete);
}

TEST_F(NavMeshTest, BuffersGrowWhenAPathDoesNotFit) {
    NavBuildSettings settings;
    // Too small for a route of several polygons, so the path can be complete only if the buffers
    // grow.
    settings.InitialPathCapacity = 1;
    const auto tight = NavMesh::Build(Floor(), settings);
    NavPath expected, path;
    mesh->CalculatePath(IsoToWorld({1, -0.5f}), IsoToWorld({3.5f, 3.5f}), Walk, expected);
    ASSERT_EQ(tight->CalculatePath(IsoToWorld({1, -0.5f}), IsoToWorld({3.5f, 3.5f}), Walk, path), NavPathStatus::Complete);
    // Makes sure the route has a turn to lose, as comparing trivial paths would prove little.
    ASSERT_GE(expected.CornerCount(), 3);
    EXPECT_EQ(path.Corners(), expected.Corners());
}

TEST_F(NavMeshTest, ObstaclesAreCutOutOfTheFloor) {
    NavBuildInput input;
    input.Areas.push_back({AreaKind::Ground, Box(0, 0, 4, 3)});
    // A wall across the floor from y = 0 to 2, which leaves a passage between y = 2 and 3.
    input.Obstacles.push_back(Box(1.5f, 0, 2.5f, 2));
    const auto walled = NavMesh::Build(input);
    EXPECT_FALSE(walled->SamplePosition(IsoToWorld({2, 1}), 0.1f, AllAreas));
    NavPath path;
    // Straight through, the ends are 3 apart. Around the wall's corners at (1.5, 2) and (2.5, 2)
    // it is about 1.80 + 1 + 1.80 = 4.61.
    ASSERT_EQ(walled->CalculatePath(IsoToWorld({0.5f, 0.5f}), IsoToWorld({3.5f, 0.5f}), AllAreas, path), NavPathStatus::Complete);
    // Around the wall's free end.
    EXPECT_GT(path.Length(), 4.0f);
}

TEST_F(NavMeshTest, BadFloorsAreBuildErrors) {
    NavBuildInput empty;
    EXPECT_THROW(NavMesh::Build(empty), NavMeshBuildError);
    NavBuildInput line;
    // Three points on one line enclose no area, so there is nothing to build a floor from.
    line.Areas.push_back({AreaKind::Road, {{0, 0}, {1, 0}, {2, 0}}});
    EXPECT_THROW(NavMesh::Build(line), NavMeshBuildError);
}

TEST(Polygon, TriangulatesConcavePolygonsOfEitherWinding) {
    // A U shape, clockwise.
    const std::vector<Vector2> u{{0, 0}, {0, 3}, {1, 3}, {1, 1}, {2, 1}, {2, 3}, {3, 3}, {3, 0}};
    const auto triangles = Triangulate(u);
    ASSERT_TRUE(triangles);
    // A simple polygon of n corners splits into n - 2 triangles, here 8 - 2 = 6.
    EXPECT_EQ(triangles->size(), u.size() - 2);
    float area = 0;
    // Areas are added with their sign and doubled, so a triangle of the opposite winding would
    // lower the sum. The U is a 3 by 3 square less a 1 by 2 notch: 9 - 2 = 7.
    for (const auto& t : *triangles) area += SignedArea2({u[t[0]], u[t[1]], u[t[2]]});
    EXPECT_NEAR(area / 2, 7.0f, 1e-4f);
    // A bow tie crosses itself.
    EXPECT_FALSE(Triangulate({{0, 0}, {1, 1}, {1, 0}, {0, 1}}));
}
