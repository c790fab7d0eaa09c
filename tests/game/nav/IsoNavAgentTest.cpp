/*
 * Checks how a courier picks a standing point, plans a path to it and walks there on scaled time.
 * The mesh has two separate areas, so a point on the far one is valid as a destination but can
 * only be planned partially. A move goes through stages: setting the destination raises the
 * changed signal and starts planning, the next frame turns that into walking, and arrival raises
 * the reached signal.
 */
#include "game/nav/IsoNavAgent.h"
#include "engine/GameObject.h"
#include "engine/nav/NavMesh.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace QuarvelTest {
namespace {

namespace G = Quarvel::Game;
using Engine::Vector2;
namespace Nav = Engine::Nav;

// A 10 x 10 yard and, apart from it, an island that no path reaches.
class IsoNavAgentTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // Fixes a frame at 0.1 s, so at speed 2 the agent covers 0.2 units a frame and the frame
        // counts below can be turned into distances.
        App().SetFixedDeltaTime(0.1f);
        Nav::NavBuildInput input;
        input.Areas.push_back({Nav::AreaKind::Ground, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}});
        input.Areas.push_back({Nav::AreaKind::Ground, {{20, 0}, {30, 0}, {30, 10}, {20, 10}}});
        Mesh = Nav::NavMesh::Build(input);
        Nav::NavMesh::SetActive(Mesh);
        Go = Engine::GameObject::Create("Courier");
        Agent = Go->AddComponent<G::IsoNavAgent>();
        Agent->SetSpeed(2.0f);
        ASSERT_TRUE(Agent->TryWarpTo({1, 1}));
    }
    void TearDown() override {
        // The active mesh is set through a static call and would otherwise outlive this test.
        Nav::NavMesh::SetActive(nullptr);
        TestWorld::TearDown();
    }

    std::shared_ptr<Nav::NavMesh> Mesh;
    std::shared_ptr<Engine::GameObject> Go;
    std::shared_ptr<G::IsoNavAgent> Agent;
};

TEST_F(IsoNavAgentTest, TheBestStandingPointIsTheShortestCompletePath) {
    struct Case {
        const char* Name;
        std::vector<Vector2> Points;
        Vector2 Expected;
    };
    const Case cases[] = {
        {"shorter second, partial third", {{8, 1}, {7, 1}, {25, 5}}, {7, 1}},
        {"equal lengths: the first", {{1, 5}, {5, 1}}, {1, 5}},
        {"complete beats partial", {{25, 5}, {9, 9}}, {9, 9}},
        {"nothing complete: the first", {{25, 5}, {26, 5}}, {25, 5}},
        {"one point is not planned", {{40, 40}}, {40, 40}},
    };
    // From the start at (1, 1) the first case compares lengths 7 and 6 and takes the second point.
    // A lone point is returned unplanned, even at (40, 40), where there is no mesh.
    for (const auto& c : cases) EXPECT_EQ(Agent->FindBestTargetPosition(c.Points), c.Expected) << c.Name;
    EXPECT_THROW(Agent->FindBestTargetPosition({}), std::invalid_argument);
}

TEST_F(IsoNavAgentTest, AMoveIsPlannedThenWalkedOnScaledTime) {
    int changed = 0;
    int reached = 0;
    Agent->DestinationChanged().Add(Engine::Signal<>::Callback::FromCallable([&] { ++changed; }));
    Agent->DestinationReached().Add(Engine::Signal<>::Callback::FromCallable([&] { ++reached; }));
    EXPECT_FALSE(Agent->TrySetDestination({10.5f, 1, 0})) << "off the mesh by more than 0.1";
    EXPECT_EQ(changed, 0);
    ASSERT_TRUE(Agent->TrySetDestination({5, 1, 0}));
    EXPECT_EQ(changed, 1);
    EXPECT_TRUE(Agent->IsPathing());
    Frames(1);
    EXPECT_FALSE(Agent->IsPathing());
    EXPECT_TRUE(Agent->IsMoving());
    Frames(10); // 1 s at 2 units/s
    // Starting at x = 1, one second at speed 2 leads to 3. The tolerance of 0.25 leaves room for
    // one frame's step of 0.2.
    EXPECT_NEAR(Agent->CurPos().x, 3.0f, 0.25f);
    Engine::Time::SetTimeScale(0.0f);
    Frames(10);
    EXPECT_NEAR(Agent->CurPos().x, 3.0f, 0.25f) << "paused time holds the courier";
    Engine::Time::SetTimeScale(1.0f);
    // A new destination while moving: the first move never reaches.
    ASSERT_TRUE(Agent->TrySetDestination({3, 6, 0}));
    // About 5 units remain, which take 25 frames, so 40 leave room for planning and arrival.
    Frames(40);
    EXPECT_EQ(reached, 1);
    EXPECT_LT(Vector2::Distance(Agent->CurPos(), {3, 6}), 0.11f);
    EXPECT_FALSE(Agent->IsMoving());
}

TEST_F(IsoNavAgentTest, AnUnreachableStandingPointEndsAtTheLastReachableCorner) {
    int reached = 0;
    Agent->DestinationReached().Add(Engine::Signal<>::Callback::FromCallable([&] { ++reached; }));
    // Accepted because the point lies on the mesh, though on the other area. The walk ends near
    // the yard's edge at x = 10 and still counts as reached.
    ASSERT_TRUE(Agent->TrySetDestination({25, 5, 0}));
    Frames(100);
    EXPECT_EQ(reached, 1);
    EXPECT_LE(Agent->CurPos().x, 10.01f);
    Agent->Stop();
    EXPECT_FALSE(Agent->IsMoving());
}

} // namespace
} // namespace QuarvelTest
