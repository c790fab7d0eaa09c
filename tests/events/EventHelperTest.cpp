/*
 * Checks the scene object that accompanies the event bus: its timed clean-up, its listening for
 * scene loads, its snapshot of watchers, its log listing and its clearing of subscriptions. The
 * fixture subscribes two probes, which brings the bus and its helper object into being, and then
 * looks the helper up by name. Cases act through the helper or by running frames of a chosen
 * length. They read results from the list of Ping, where an unsubscribed entry stays as a mark
 * until a clean-up deletes it.
 */
#include "BusTestSupport.h"

#include <ostream>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "events/EventHelper.h"

namespace Ostrel::Events::Tests {
namespace {

class EventHelperTest : public BusTest {
protected:
    void SetUp() override {
        EventManager::Subscribe<Ping>(&a, a.Action());
        EventManager::Subscribe<Ping>(&b, b.Action());
        // The lookup has to follow a subscription: the first one creates the bus, and the helper
        // object comes with it.
        helperObject = App().Scenes().FindGameObject("[EventHelper]");
        ASSERT_NE(helperObject, nullptr);
        helper = helperObject->GetComponent<EventHelper>();
    }

    // Runs one frame of the given unscaled length.
    void FrameOf(float seconds) {
        // The length must be set before the frame runs, because that frame is the one that uses
        // it.
        App().SetNextDeltaTime(seconds);
        App().Frame();
    }

    // Declared before the probes because they keep a reference to it, so it is built first and
    // destroyed last.
    std::vector<std::string> calls;
    Probe a{calls, "A"}, b{calls, "B"};
    std::shared_ptr<Engine::GameObject> helperObject;
    std::shared_ptr<EventHelper> helper;
};

struct CleanUpCase {
    const char* Name;
    float TimeScale;
    std::vector<float> Frames;
    int CleanedAtFrame; // 1-based; 0: not within these frames
};
void PrintTo(const CleanUpCase& c, std::ostream* os) { *os << c.Name; }

class PeriodicCleanUpTest : public EventHelperTest, public ::testing::WithParamInterface<CleanUpCase> {};

// A frame runs the clean-up when the time counted by the earlier frames is above 10 s; a frame
// that cleans up adds no time.
TEST_P(PeriodicCleanUpTest, CleansUpOnTheFirstFrameFindingMoreThanTenSeconds) {
    Engine::Time::SetTimeScale(GetParam().TimeScale);
    // Leaves A's entry marked, so the marked count stays at 1 until a clean-up brings it to 0.
    // That drop is how the loop below detects the clean-up.
    EventManager::Unsubscribe<Ping>(a.Action());
    int cleanedAt = 0;
    for (std::size_t i = 0; i < GetParam().Frames.size(); ++i) {
        FrameOf(GetParam().Frames[i]);
        // Only the first frame that finds no marks is kept, and adding 1 turns the index into the
        // 1-based number used by the cases.
        if (cleanedAt == 0 && List<Ping>()->MarkedCount() == 0) cleanedAt = static_cast<int>(i) + 1;
    }
    EXPECT_EQ(cleanedAt, GetParam().CleanedAtFrame);
}

// With frames 5, 5, 0.5, 0.5 the third frame finds exactly 10, which is not above the limit, and
// adds 0.5; the fourth finds 10.5 and cleans up. At time scale 0.5 the frames 10, 10, 2 count as
// 5, 5, 1, so the sum of 11 is first seen by a fourth frame.
INSTANTIATE_TEST_SUITE_P(Bus, PeriodicCleanUpTest,
                         ::testing::Values(CleanUpCase{"ExactlyTenDoesNotTrigger", 1.0f, {5.0f, 5.0f, 0.5f}, 0},
                                           CleanUpCase{"TheFrameAfterExceedingTenTriggers", 1.0f, {5.0f, 5.0f, 0.5f, 0.5f}, 4},
                                           CleanUpCase{"AboveTenAfterTwoFrames", 1.0f, {5.0f, 5.5f, 0.5f}, 3},
                                           CleanUpCase{"ScaledTimeCounts", 0.5f, {10.0f, 10.0f, 2.0f}, 0},
                                           CleanUpCase{"ScaledTimeCountsAboveTen", 0.5f, {10.0f, 10.0f, 2.0f, 0.1f}, 4},
                                           CleanUpCase{"PausedNeverTriggers", 0.0f, {100.0f, 100.0f, 100.0f, 100.0f}, 0}),
                         [](const ::testing::TestParamInfo<CleanUpCase>& param) { return std::string(param.param.Name); });

TEST_F(EventHelperTest, TheCountRestartsAfterAPeriodicCleanUp) {
    EventManager::Unsubscribe<Ping>(a.Action());
    for (float seconds : {5.0f, 5.5f, 7.0f}) FrameOf(seconds); // the third frame cleans up, adding nothing
    ASSERT_EQ(List<Ping>()->MarkedCount(), 0u);
    EventManager::Unsubscribe<Ping>(b.Action());
    // Had the 7 s of the cleaning frame been counted, the first frame here would raise the sum to
    // 12 and the second would clean up. The mark on B survives, so counting began again from 0.
    for (float seconds : {5.0f, 5.0f}) FrameOf(seconds);
    EXPECT_EQ(List<Ping>()->MarkedCount(), 1u);
    // This frame finds exactly 10 and raises the sum to 10.1; the one after it finds more than 10
    // and cleans up.
    FrameOf(0.1f);
    FrameOf(0.1f);
    EXPECT_EQ(List<Ping>()->MarkedCount(), 0u);
}

TEST_F(EventHelperTest, TheHelperSurvivesSceneLoadsAndListensWhileEnabled) {
    auto& scenes = App().Scenes();
    scenes.RegisterScene(0, "Level", nullptr);
    const auto listening = [&] { return scenes.SceneLoaded.Contains({helper.get(), &EventHelper::OnSceneLoaded}); };
    EXPECT_TRUE(listening());
    scenes.LoadSceneNow(0);
    EXPECT_EQ(scenes.FindGameObject("[EventHelper]"), helperObject);
    helper->SetEnabled(false);
    EXPECT_FALSE(listening());
    helper->SetEnabled(true);
    EXPECT_TRUE(listening());
}

TEST_F(EventHelperTest, FillKeepsOneRecordPerTypeAndRefreshesIt) {
    auto listener = Engine::GameObject::Create("Listener")->AddComponent<PingListener>();
    // Equal to the handler that SetUp subscribed for B, so it adds no entry. The list of Ping
    // holds A, B, the component and the free function below.
    EventManager::Subscribe<Ping>(nullptr, EventManager::Action<Ping>(&b, &Probe::OnPing));
    EventManager::Subscribe<Ping>(nullptr, EventManager::Action<Ping>(+[](const Ping&) {}));
    helper->Fill();
    // Firing creates an empty list for Pong, so the second Fill has a new type to record while
    // Ping's record must be refreshed without doubling its watchers.
    EventManager::Fire<Pong>();
    helper->Fill();

    ASSERT_EQ(helper->Events.size(), 2u);
    const auto* ping = helper->GetEventData(typeid(Ping));
    ASSERT_NE(ping, nullptr);
    EXPECT_EQ(ping->Name, "Ostrel.Events.Tests.Ping");
    EXPECT_EQ(ping->MonoWatchers, (std::vector<std::shared_ptr<Engine::Component>>{listener}));
    EXPECT_EQ(ping->OtherWatchers, (std::vector<std::string>{"Ostrel.Events.Tests.Probe", "Ostrel.Events.Tests.Probe", "null"}));
    const auto* pong = helper->GetEventData(typeid(Pong));
    ASSERT_NE(pong, nullptr);
    EXPECT_TRUE(pong->MonoWatchers.empty());
    EXPECT_TRUE(pong->OtherWatchers.empty());
    EXPECT_EQ(helper->GetEventData(typeid(int)), nullptr);
}

TEST_F(EventHelperTest, CheckEventHandlersListsEveryWatcher) {
    EventManager::Subscribe<Ping>(nullptr, EventManager::Action<Ping>(+[](const Ping&) {}));
    EventManager::Fire<Pong>(); // a list without watchers logs nothing
    Engine::ScopedLogCapture log;
    // The whole list of a type goes out as one message: a line with the type name, then one line
    // per watcher in subscription order.
    helper->CheckEventHandlers();
    const auto entries = log.Sink().Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].Level, Engine::LogLevel::Info);
    EXPECT_EQ(entries[0].Message, "Ostrel.Events.Tests.Ping\n"
                                  "Ostrel.Events.Tests.Ping => Ostrel.Events.Tests.Probe\n"
                                  "Ostrel.Events.Tests.Ping => Ostrel.Events.Tests.Probe\n"
                                  "Ostrel.Events.Tests.Ping => null");
}

TEST_F(EventHelperTest, ClearEventHandlersForgetsEverySubscription) {
    helper->ClearEventHandlers();
    EXPECT_TRUE(EventManager::Instance().Handlers().empty());
    EXPECT_EQ(List<Ping>(), nullptr);
    // Firing makes a new, empty list for Ping, so neither A nor B hears it. The later subscription
    // of A alone must then work as on a new bus.
    EventManager::Fire(Ping{});
    EXPECT_TRUE(calls.empty());
    EventManager::Subscribe<Ping>(&a, a.Action());
    EventManager::Fire(Ping{});
    EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
}

} // namespace
} // namespace Ostrel::Events::Tests
