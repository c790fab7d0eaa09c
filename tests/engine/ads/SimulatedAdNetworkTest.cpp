/*
 * Plays rewarded videos through SimulatedAdNetwork and compares the exact list of callbacks a
 * listener hears. The network is driven by frames: a show is asked for, its outcome comes from a
 * script or a decider, and the callbacks arrive on a later frame. A video that is shown gets used
 * up and is refilled after a delay. ListenerStub gathers the callbacks as text, and the tests
 * empty that list between steps so each comparison covers one step only.
 */
#include "engine/ads/SimulatedAdNetwork.h"

#include "engine/Log.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Engine::Ads;
using O = SimulatedAdNetwork::ShowOutcome;
using Calls = std::vector<std::string>;

// Writes down every callback.
class ListenerStub final : public IRewardedAdListener {
public:
    void OnAdOpened() override { Heard.push_back("opened"); }
    void OnAdClosed() override { Heard.push_back("closed"); }
    void OnAvailabilityChanged(bool available) override { Heard.push_back(available ? "available" : "unavailable"); }
    void OnAdStarted() override { Heard.push_back("started"); }
    void OnAdEnded() override { Heard.push_back("ended"); }
    void OnAdRewarded(const Placement& placement) override {
        Heard.push_back(fmt::format("rewarded {} {} {}", placement.PlacementName, placement.RewardName, placement.RewardAmount));
    }
    void OnAdShowFailed(const std::string& error) override { Heard.push_back("failed " + error); }
    // The data may be null, which is written down as "none" and not followed.
    void OnImpressionSuccess(const ImpressionData* data) override { Heard.push_back(data ? "impression " + data->AdNetwork : "impression none"); }

    // Hands over what was heard and leaves the list empty for the next step.
    Calls Take() { return std::exchange(Heard, {}); }
    Calls Heard;
};

class SimulatedAdNetworkTest : public QuarvelTest::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Network = std::make_shared<SimulatedAdNetwork>();
        Listener = std::make_shared<ListenerStub>();
        Network->SetListener(Listener);
    }
    // Started, with its first video loaded.
    void StartReady() {
        // Half a second is 30 frames, so the 40 below are enough for the first video to load.
        Network->SetRefillDelay(0.5);
        Network->Init("key", {AdUnit::RewardedVideo});
        Frames(40);
        ASSERT_TRUE(Network->IsRewardedVideoAvailable());
        ASSERT_EQ(Listener->Take(), Calls{"available"});
    }

    std::shared_ptr<SimulatedAdNetwork> Network;
    std::shared_ptr<ListenerStub> Listener;
};

TEST_F(SimulatedAdNetworkTest, EachScriptGivesItsCallbacksInOrder) {
    const std::string reward = "rewarded DefaultRewardedVideo Reward 1";
    struct Case {
        const char* Name;
        O Outcome;
        Calls Expected;
        // Whether the show takes the loaded video away.
        bool UsedUp;
    };
    // A failed show keeps its video, so it has no "unavailable" and another show could follow.
    // With no callback the video is used up but nothing tells the caller that the show opened or
    // closed.
    const std::vector<Case> cases = {
        {"complete", O::Complete, {"unavailable", "opened", "started", "impression quarvel_ads", "ended", reward, "closed"}, true},
        {"skipped", O::Skipped, {"unavailable", "opened", "started", "closed"}, true},
        {"failed", O::Failed, {"failed simulated failure"}, false},
        {"reward after close", O::RewardAfterClose, {"unavailable", "opened", "started", "impression quarvel_ads", "ended", "closed", reward}, true},
        {"duplicate reward",
         O::DuplicateReward,
         {"unavailable", "opened", "started", "impression quarvel_ads", "ended", reward, reward, "closed"},
         true},
        {"no callback", O::NoCallback, {"unavailable"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new network for each case, so that neither the show count nor a pending refill carries
        // over from the one before.
        Network = std::make_shared<SimulatedAdNetwork>();
        Listener = std::make_shared<ListenerStub>();
        Network->SetListener(Listener);
        StartReady();
        Network->ScriptShow(c.Outcome);
        Network->ShowRewardedVideo();
        EXPECT_TRUE(Listener->Heard.empty()) << "no callback inside the call";
        // One frame delivers the whole script, and it is far too short for a refill to add
        // "available" to the list.
        Frames(1);
        EXPECT_EQ(Listener->Take(), c.Expected);
        EXPECT_EQ(Network->IsRewardedVideoAvailable(), !c.UsedUp);
        // A show that fails by script still counts as one.
        EXPECT_EQ(Network->Shows(), 1);
    }
}

TEST_F(SimulatedAdNetworkTest, AUsedVideoIsRefilledAfterTheDelayAndAShowWithoutOneFails) {
    StartReady();
    Network->ShowRewardedVideo();
    Frames(1);
    Listener->Take();
    // Nothing ready: the show fails and nothing is used.
    Network->ShowRewardedVideo();
    Frames(1);
    EXPECT_EQ(Listener->Take(), Calls{"failed no video ready"});
    // Still 1: a show refused for want of a video is not counted, unlike a scripted failure.
    EXPECT_EQ(Network->Shows(), 1);
    Frames(20); // 1/3 s of the half second
    EXPECT_FALSE(Network->IsRewardedVideoAvailable());
    // Brings the wait to about 42 frames since the video was used, or 0.7 s, past the half second.
    Frames(20);
    EXPECT_TRUE(Network->IsRewardedVideoAvailable());
    EXPECT_EQ(Listener->Take(), Calls{"available"});
    // Taken away by hand, it stays away until given back.
    Network->SetAvailable(false);
    // A full second, twice the refill delay, so a refill would have shown itself by now.
    Frames(60);
    EXPECT_EQ(Listener->Take(), Calls{"unavailable"});
    EXPECT_FALSE(Network->IsRewardedVideoAvailable());
    Network->SetAvailable(true);
    Frames(1);
    EXPECT_EQ(Listener->Take(), Calls{"available"});
}

TEST_F(SimulatedAdNetworkTest, StartUpConsentAndPauseAreKeptAndTheKeyIsNeverLogged) {
    Engine::ScopedLogCapture capture;
    EXPECT_FALSE(Network->Consent().has_value());
    // Given before Init on purpose: the choice must still be there once the network has started.
    Network->SetConsent(true);
    // Showing before Init is answered through the listener on the next frame, not by an exception.
    Network->ShowRewardedVideo();
    Frames(1);
    EXPECT_EQ(Listener->Take(), Calls{"failed not initialized"});
    Network->Init("secret-app-key", {AdUnit::RewardedVideo});
    EXPECT_EQ(Network->Consent(), std::optional<bool>(true));
    EXPECT_TRUE(Network->HasKey("secret-app-key"));
    EXPECT_EQ(Network->Units(), std::vector<AdUnit>{AdUnit::RewardedVideo});
    Network->OnApplicationPause(true);
    EXPECT_TRUE(Network->Paused());
    Network->OnApplicationPause(false);
    EXPECT_FALSE(Network->Paused());
    // About 1.3 s more, so that messages logged after the start are searched for the key as well.
    Frames(80);
    EXPECT_FALSE(capture->Contains("secret-app-key"));
}

TEST_F(SimulatedAdNetworkTest, TheDeciderAnswersOnceAndAGoneListenerHearsNothing) {
    StartReady();
    std::function<void(O)> answer;
    // The decider only stores the answer function, which leaves the show open until the test calls
    // it. It is handed over inside ShowRewardedVideo, so no frame is needed before the check.
    Network->SetDecider([&answer](std::function<void(O)> a) { answer = std::move(a); });
    Network->ShowRewardedVideo();
    ASSERT_TRUE(answer);
    EXPECT_TRUE(Network->Deciding());
    // A second show while one is up fails rather than stacking videos.
    Network->ShowRewardedVideo();
    Frames(1);
    // The first show has told the listener nothing so far; even its "unavailable" waits for the
    // answer.
    EXPECT_EQ(Listener->Take(), Calls{"failed a video is showing"});
    answer(O::Skipped);
    // The second answer is ignored: the callbacks below are those of a skipped video, without a
    // reward.
    answer(O::Complete);
    Frames(1);
    EXPECT_EQ(Listener->Take(), (Calls{"unavailable", "opened", "started", "closed"}));
    EXPECT_FALSE(Network->Deciding());

    // Lets the next video load, then clears the "available" it brings.
    Frames(40);
    Listener->Take();
    Network->ScriptShow(O::Complete);
    Network->ShowRewardedVideo();
    // Drops the test's last reference while the callbacks are still pending. The network must
    // reach its listener without keeping it alive or touching it once gone.
    Listener.reset();
    Frames(2); // the callbacks are dropped, nothing breaks
    // The skipped show and this one; the show refused while another was up does not count.
    EXPECT_EQ(Network->Shows(), 2);
}

TEST_F(SimulatedAdNetworkTest, TheServiceHandsOutOneNetworkUntilShutdown) {
    auto first = AdNetworkService::Get();
    ASSERT_TRUE(first);
    EXPECT_EQ(AdNetworkService::Get(), first);
    EXPECT_EQ(first->Name(), SimulatedAdNetwork::NetworkName);
    // From here on Get hands out the given network in place of the one it gave before.
    AdNetworkService::Set(Network);
    EXPECT_EQ(AdNetworkService::Get(), Network);
}

} // namespace
