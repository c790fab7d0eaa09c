/*
 * Checks the numbered markers that show in which order queued moves will visit their targets.
 * Refresh receives the whole queue each time; the markers are matched to it by position,
 * relabelled, hidden or taken from a pool. Labels turns the active markers into a map of names and
 * texts, so that a test can compare all of them at once. The last part tests a single marker view
 * and the animation trigger it chooses.
 */
#include "game/views/MoveSequenceMarkers.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/views/TaskMarkerView.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace QuarvelTest {
namespace {

using Engine::Vector3;
using Quarvel::Game::MoveSequenceMarkers;
using Quarvel::Game::TaskMarkerView;

const Vector3 Station{1, 2, 0};
const Vector3 Client{5, 5, 0};
const Vector3 Other{9, 1, 0};

class MoveSequenceMarkersTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        auto canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::UI::Canvas>();
        markers = Engine::GameObject::Create("Markers", canvas.get())->AddComponent<MoveSequenceMarkers>();
    }
    // Markers are keyed by name here, so two positions that both read as "other" would fall into
    // one entry.
    std::map<std::string, std::string> Labels() const {
        std::map<std::string, std::string> labels;
        for (const auto& [position, marker] : markers->ActiveMarkers()) labels[Name(position)] = marker->label->GetText();
        return labels;
    }
    static std::string Name(const Vector3& p) {
        if (p.x == Station.x && p.y == Station.y) return "station";
        if (p.x == Client.x && p.y == Client.y) return "client";
        return "other";
    }
    std::shared_ptr<MoveSequenceMarkers> markers;
};

struct NumberingCase {
    const char* name;
    std::vector<Vector3> targets;
    std::map<std::string, std::string> labels;
};

class MarkerNumberingTest : public MoveSequenceMarkersTest, public ::testing::WithParamInterface<NumberingCase> {};

// A number is the trip's place in the queue, counted from 1. Station, Client, Station gives the
// station places 1 and 3, joined as "1 + 3", and the client place 2.
TEST_P(MarkerNumberingTest, TripsAreNumberedInQueueOrderPerTarget) {
    markers->Refresh(GetParam().targets);
    EXPECT_EQ(Labels(), GetParam().labels);
}

INSTANTIATE_TEST_SUITE_P(Queues, MarkerNumberingTest,
                         ::testing::Values(NumberingCase{"Empty", {}, {}}, NumberingCase{"One", {Station}, {{"station", "1"}}},
                                           NumberingCase{
                                               "TwoToOneStationOneToAClient", {Station, Client, Station}, {{"station", "1 + 3"}, {"client", "2"}}},
                                           NumberingCase{"Three", {Client, Client, Client}, {{"client", "1 + 2 + 3"}}}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(MoveSequenceMarkersTest, NumbersAreRecomputedWhenTheFirstMoveEnds) {
    markers->Refresh({Station, Client, Station});
    // The first trip is done, so every number moves up: the client goes from 2 to 1 and the
    // station from "1 + 3" to 2. Both targets stay in the queue and keep their markers, so no
    // third one is created.
    markers->Refresh({Client, Station});
    EXPECT_EQ(Labels(), (std::map<std::string, std::string>{{"station", "2"}, {"client", "1"}}));
    EXPECT_EQ(markers->CreatedCount(), 2U);
}

TEST_F(MoveSequenceMarkersTest, AHiddenMarkerIsReusedAfterItsHideAnimation) {
    markers->Refresh({Station});
    // The queue has one target, so the first entry is the only one. The pointer is kept to
    // recognise the same marker when it comes back.
    const auto first = markers->ActiveMarkers().begin()->second;
    markers->Refresh({});
    EXPECT_TRUE(markers->ActiveMarkers().empty());
    EXPECT_EQ(first->LastTrigger(), "hide");
    EXPECT_EQ(markers->PoolSize(), 0U); // still hiding
    markers->Refresh({Client});         // a new copy: the hiding one is not free yet
    EXPECT_EQ(markers->CreatedCount(), 2U);
    // Enough frames for the hide animation to end; after that the marker is switched off and
    // enters the pool.
    Frames(30);
    EXPECT_EQ(markers->PoolSize(), 1U);
    EXPECT_FALSE(first->GetGameObject()->ActiveSelf());
    // Client keeps its active marker and Other takes the pooled one, so the count stays at 2 and
    // the pool is empty again. Other is second in the queue, hence the label "2".
    markers->Refresh({Client, Other});
    EXPECT_EQ(markers->CreatedCount(), 2U);
    EXPECT_EQ(markers->PoolSize(), 0U);
    EXPECT_EQ(markers->ActiveMarkers().at(Other), first);
    EXPECT_TRUE(first->GetGameObject()->ActiveSelf());
    EXPECT_EQ(first->label->GetText(), "2");
    EXPECT_EQ(first->LastTrigger(), "show");
}

// The trigger follows the count: a first number shows, more update, a shrink only relabels.
struct TriggerCase {
    std::vector<std::vector<int>> updates;
    std::string trigger;
    std::string label;
};

class TaskMarkerTriggerTest : public TestWorld, public ::testing::WithParamInterface<TriggerCase> {};

// The view is not handed its label; it has to find the Text on the child by itself.
TEST_P(TaskMarkerTriggerTest, CountChangesPickTheTrigger) {
    auto object = Engine::GameObject::Create("Marker");
    auto text = Engine::GameObject::Create("Label", object.get())->AddComponent<Engine::UI::Text>();
    auto marker = object->AddComponent<TaskMarkerView>();
    // The updates run in order on one marker, and just the last trigger and label are checked.
    // Numbers are put in order before they are joined, so {3, 1} reads "1 + 3".
    for (const auto& numbers : GetParam().updates) marker->UpdateSequence(numbers);
    EXPECT_EQ(marker->LastTrigger(), GetParam().trigger);
    EXPECT_EQ(text->GetText(), GetParam().label);
}

// In the third row the marker starts with two numbers, which already counts as an update, and the
// shrink to {2} sets no new trigger. In the last row an empty update comes first, and 4 still
// counts as the first number.
INSTANTIATE_TEST_SUITE_P(Updates, TaskMarkerTriggerTest,
                         ::testing::Values(TriggerCase{{{1}}, "show", "1"}, TriggerCase{{{1}, {3, 1}}, "update", "1 + 3"},
                                           TriggerCase{{{1, 3}, {2}}, "update", "2"}, TriggerCase{{{}, {4}}, "show", "4"}));

} // namespace
} // namespace QuarvelTest
