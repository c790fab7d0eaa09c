/*
 * Drives a NetworkController against a loopback HTTP server while the Device member plays the
 * reachability of the machine. Update() picks up a changed value, announces it through
 * Network_ConnectionStatusChanged and, when the device is reachable, sends a connection test whose
 * answer arrives in later frames. The fixture collects the announced values in Events, so the
 * tests can tell the immediate announcement from the one the answer brings.
 */
#include "services/NetworkController.h"

#include "core/GameState.h"
#include "events/EventManager.h"
#include "events/ServiceEvents.h"
#include "support/LoopbackServer.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace QuarvelTest {
namespace {

using Engine::Net::NetworkReachability;
using Quarvel::State::NetworkController;
using Changed = Quarvel::Events::Network_ConnectionStatusChanged;

class NetworkControllerTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // The lambda reads Device at each call, so a test changes the reachability by assigning
        // the member and then calling Update().
        Engine::Net::Reachability::SetSource([this] { return Device; });
        State = std::make_unique<Quarvel::Core::GameState>();
        Controller = std::make_unique<NetworkController>(*State);
        Controller->SetConnectionTestUrl(Server.Url() + "/");
        Ostrel::Events::EventManager::Subscribe<Changed>(nullptr, Ostrel::Events::EventManager::Action<Changed>::FromCallable(
                                                                      [this](const Changed& e) { Events.push_back(e.NetworkReacheable); }));
    }
    void TearDown() override {
        // The controller was built on a reference to *State, so it has to go before the state
        // does.
        Controller.reset();
        State.reset();
        TestWorld::TearDown();
    }
    void Answered() {
        EXPECT_TRUE(FramesUntil([] { return Engine::Net::Http::Pending() == 0; }));
    }

    LoopbackServer Server;
    NetworkReachability Device = NetworkReachability::NotReachable;
    std::unique_ptr<Quarvel::Core::GameState> State;
    std::unique_ptr<NetworkController> Controller;
    std::vector<bool> Events;
};

TEST_F(NetworkControllerTest, EachChangeIsAnnouncedAndAReachableOneTested) {
    struct Step {
        NetworkReachability Device;
        std::vector<bool> Events; // fired by this step, the test's answer included
        bool Tested;
        bool Success;
    };
    // Going from no network to LAN fires true at once and true again with the answer, hence {true,
    // true}. A repeated LAN fires nothing and keeps the earlier success; a loss fires a single
    // false, sends no test and clears the success.
    const Step steps[] = {
        {NetworkReachability::NotReachable, {}, false, false}, // the first look changes nothing
        {NetworkReachability::ReachableViaLocalAreaNetwork, {true, true}, true, true},
        {NetworkReachability::ReachableViaLocalAreaNetwork, {}, false, true},
        {NetworkReachability::ReachableViaCarrierDataNetwork, {true, true}, true, true},
        {NetworkReachability::NotReachable, {false}, false, false},
        {NetworkReachability::NotReachable, {}, false, false},
    };
    std::size_t tests = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(static_cast<int>(step.Device));
        Events.clear();
        Device = step.Device;
        Controller->Update();
        EXPECT_EQ(Controller->NetworkStatus(), step.Device);
        EXPECT_EQ(Controller->NetworkReachable(), step.Device != NetworkReachability::NotReachable);
        // No frame has run since Update(), so a step that lists {true, true} shows just its first
        // event here.
        if (!step.Events.empty()) {
            EXPECT_EQ(Events.size(), 1u); // at once
        }
        Answered();
        // The server's count runs over the whole table: 1 after the LAN step, still 1 on the
        // repeat, 2 after the carrier step.
        tests += step.Tested;
        EXPECT_EQ(Server.Count(), tests);
        EXPECT_EQ(Events, step.Events);
        EXPECT_EQ(Controller->ConnectionTestSuccess(), step.Success);
    }
    for (const auto& seen : Server.Seen()) {
        EXPECT_EQ(seen.Method, "GET");
        EXPECT_EQ(seen.Header("token"), ""); // no token, no id
        EXPECT_EQ(seen.Query, "");
    }
}

TEST_F(NetworkControllerTest, AFailedTestOnlyLeavesTheSuccessFalse) {
    Server.AnswerWith(503, "");
    Device = NetworkReachability::ReachableViaLocalAreaNetwork;
    Controller->Update();
    Answered();
    // A failed answer is announced too, and with true, because the value follows the device and
    // not the test's result.
    EXPECT_EQ(Events, (std::vector<bool>{true, true}));
    EXPECT_TRUE(Controller->NetworkReachable());
    EXPECT_FALSE(Controller->ConnectionTestSuccess());
}

TEST_F(NetworkControllerTest, ALateAnswerCannotOverwriteANewerState) {
    Server.Answer([](const SeenRequest&, httplib::Response& response) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        response.status = 200;
    });
    Device = NetworkReachability::ReachableViaLocalAreaNetwork;
    Controller->Update();
    // The request must have been counted by the server before the device drops out, or there would
    // be no late answer to ignore.
    ASSERT_TRUE(FramesUntil([&] { return Server.Count() == 1; }));
    Device = NetworkReachability::NotReachable;
    Controller->Update();
    // 300 ms outlasts the handler's 200 ms, and the frames that follow give the late answer its
    // chance to arrive.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Frames(20);
    EXPECT_EQ(Events, (std::vector<bool>{true, false}));
    EXPECT_FALSE(Controller->ConnectionTestSuccess());
    EXPECT_FALSE(Controller->NetworkReachable());
}

TEST_F(NetworkControllerTest, WithoutAnAddressNoTestIsSent) {
    Controller->SetConnectionTestUrl("");
    Device = NetworkReachability::ReachableViaLocalAreaNetwork;
    Controller->Update();
    Frames(10);
    EXPECT_EQ(Engine::Net::Http::Pending(), 0u);
    EXPECT_EQ(Server.Count(), 0u);
    EXPECT_EQ(Events, (std::vector<bool>{true}));
    EXPECT_FALSE(Controller->ConnectionTestSuccess());
}

TEST_F(NetworkControllerTest, TheShippedSettingsNameNoAddress) {
    // Frees the fixture's controller before the next one is built; the new one never gets
    // SetConnectionTestUrl, so it shows the configured address.
    Controller.reset();
    Controller = std::make_unique<NetworkController>(*State);
    EXPECT_EQ(Controller->ConnectionTestUrl(), "");
}

} // namespace
} // namespace QuarvelTest
