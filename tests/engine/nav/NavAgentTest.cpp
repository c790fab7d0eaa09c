/*
 * Lets an agent walk over a small navigation mesh and checks its path state, position, arrival
 * signal and warnings. The fixture makes the mesh active, then adds an agent that looks for paths
 * on that active mesh within its area mask. SetDestination plans the path at once, and the frames
 * that follow move the agent along it at its speed on scaled time. A refused move returns false,
 * logs a warning and leaves an earlier path in place.
 */
#include "engine/nav/NavAgent.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Nav;

namespace {

// Corners run around the rectangle in order, starting at (x0, y0), so that neighbours in the list
// share an edge.
std::vector<Vector2> Box(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

class NavAgentTest : public ::testing::Test {
protected:
    void SetUp() override {
        NavBuildInput input;
        input.Areas.push_back({AreaKind::Road, Box(0, 0, 4, 1)});
        input.Areas.push_back({AreaKind::Road, Box(3, 1, 4, 4)});
        // Leaves a gap from x = 4 to x = 6, so this pavement is in the agent's mask but can't be
        // reached from the road.
        input.Areas.push_back({AreaKind::Pavement, Box(6, 0, 7, 1)});
        NavMesh::SetActive(NavMesh::Build(input));
        auto go = GameObject::Create("Courier");
        agent = go->AddComponent<NavAgent>();
        agent->SetSpeed(3.0f);
        agent->SetAreaMask(MaskOf(AreaKind::Road) | MaskOf(AreaKind::Pavement));
        agent->DestinationReached.Add(Signal<>::Callback::FromCallable([this] { ++reached; }));
    }
    void TearDown() override { Application::Shutdown(); }

    std::shared_ptr<NavAgent> agent;
    int reached = 0;
};

} // namespace

TEST_F(NavAgentTest, WalksTheCornersOnScaledTimeAndArrivesOnce) {
    ASSERT_TRUE(agent->Warp(IsoToWorld({0.5f, 0.55f})));
    // The second plane coordinate arrives as z in the world.
    EXPECT_NEAR(agent->Position().z, 0.55f, 1e-4f);
    ASSERT_TRUE(agent->SetDestination(IsoToWorld({3.5f, 3.5f})));
    // Still pending because no frame has run yet, although the path and its length can already be
    // read.
    EXPECT_TRUE(agent->PathPending());
    const float length = agent->Path().Length();
    EXPECT_NEAR(agent->RemainingDistance(), length, 1e-3f);

    auto& app = Application::Instance();
    app.RunFrames(30); // 0.5 s at 3 units/s
    EXPECT_FALSE(agent->PathPending());
    EXPECT_NEAR(agent->RemainingDistance(), length - 1.5f, 0.01f);
    EXPECT_EQ(reached, 0);

    Time::SetTimeScale(0.0f); // paused: no progress
    app.RunFrames(30);
    EXPECT_NEAR(agent->RemainingDistance(), length - 1.5f, 0.01f);
    Time::SetTimeScale(1.0f);

    // Frames needed for the rest of the way at 60 a second, rounded up, plus one against rounding.
    // With a length of about 5.09, 3.59 units remain: 3.59 / 3 × 60 = 71.8, so 72 + 1 frames.
    app.RunFrames(static_cast<int>(std::ceil((length - 1.5f) / 3.0f * 60.0f)) + 1);
    EXPECT_EQ(reached, 1);
    EXPECT_TRUE(agent->ReachedDestination());
    EXPECT_NEAR(agent->Position().x, 3.5f, 0.06f);
    EXPECT_NEAR(agent->Position().z, 3.5f, 0.06f);
    // Standing at the destination must not raise the signal again.
    app.RunFrames(5);
    EXPECT_EQ(reached, 1);
}

TEST_F(NavAgentTest, PartialPathIsWalkedToItsReachableEnd) {
    ASSERT_TRUE(agent->Warp(IsoToWorld({0.5f, 0.5f})));
    ASSERT_TRUE(agent->SetDestination(IsoToWorld({6.5f, 0.5f})));
    EXPECT_EQ(agent->PathStatus(), NavPathStatus::Partial);
    // Two seconds cover up to 6 units, more than the 3.5 to the road's end. Arriving there counts
    // as reaching the destination even though the path is partial.
    Application::Instance().RunFrames(120);
    EXPECT_EQ(reached, 1);
    EXPECT_NEAR(agent->Position().x, 4.0f, 0.06f);
}

TEST_F(NavAgentTest, FailedMovesWarnAndChangeNothing) {
    ASSERT_TRUE(agent->Warp(IsoToWorld({0.5f, 0.5f})));
    ASSERT_TRUE(agent->SetDestination(IsoToWorld({3.5f, 3.5f})));
    // Opened after the two moves that succeed, so the count below covers the refused ones alone.
    ScopedLogCapture log;

    EXPECT_FALSE(agent->Warp(IsoToWorld({2, 3}))); // off the mesh
    EXPECT_FALSE(agent->SetDestination(IsoToWorld({2, 3})));
    EXPECT_EQ(agent->PathStatus(), NavPathStatus::Complete); // the running path stays
    agent->SetAreaMask(MaskOf(AreaKind::Road));
    EXPECT_FALSE(agent->SetDestination(IsoToWorld({6.5f, 0.5f}))); // pavement, outside the mask
    // Unlike Warp, this places the agent without asking the mesh, which is how the test gets it
    // off the floor.
    agent->SetPosition(IsoToWorld({2, 3}));                        // no path from off the mesh
    EXPECT_FALSE(agent->SetDestination(IsoToWorld({3.5f, 2.0f})));
    EXPECT_EQ(agent->PathStatus(), NavPathStatus::Complete);
    agent->SetSpeed(0.0f);
    EXPECT_FALSE(agent->SetDestination(IsoToWorld({3.5f, 2.0f})));
    // One each for the warp, the target off the mesh, the target outside the mask, the start off
    // the mesh and the zero speed.
    EXPECT_EQ(log->Count(LogLevel::Warning), 5u);
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "speed 0"));

    NavMesh::SetActive(nullptr);
    // A usable speed again, so that the refusal below can come only from the absent mesh.
    agent->SetSpeed(1.0f);
    EXPECT_FALSE(agent->SetDestination(IsoToWorld({3.5f, 2.0f})));
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "no navigation mesh"));
}

TEST_F(NavAgentTest, AStartOffTheMeshGivesNoPath) {
    agent->SetPosition(IsoToWorld({2, 3}));
    ScopedLogCapture log;
    EXPECT_FALSE(agent->SetDestination(IsoToWorld({3.5f, 3.5f})));
    // This agent never had a path, so unlike in the test above there is nothing to keep.
    EXPECT_FALSE(agent->HasPath());
    EXPECT_TRUE(log->Contains(LogLevel::Warning, "no path"));
}

TEST_F(NavAgentTest, WithoutUpdatePositionTheAgentOnlyPlans) {
    agent->UpdatePosition = false;
    ASSERT_TRUE(agent->Warp(IsoToWorld({0.5f, 0.5f})));
    ASSERT_TRUE(agent->SetDestination(IsoToWorld({3.5f, 3.5f})));
    // Long enough for 10 units, about twice the path, so the agent would have arrived if it moved
    // itself.
    Application::Instance().RunFrames(200);
    EXPECT_EQ(reached, 0);
    EXPECT_NEAR(agent->Position().x, 0.5f, 1e-4f);
    EXPECT_FALSE(agent->PathPending());
    EXPECT_GE(agent->Path().CornerCount(), 3);
}
