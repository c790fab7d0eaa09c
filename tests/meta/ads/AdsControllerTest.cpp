/*
 * Drives the ads controller over a simulated ad network and compares what it pays, counts, logs,
 * saves and reports. A test usually scripts the outcome of the next show, asks for a rewarded
 * video with a kind and its parameters, then runs two frames so that the network's callbacks
 * arrive before anything is checked. Run builds a new game state and clears the journal, the
 * analytics record and the write counter, so a test measures from zero. Quotas and timers are
 * tested by moving the fake clock and calling Update by hand.
 */
#include "AdsWorld.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <optional>

namespace QuarvelTest {
namespace {

using Lines = std::vector<std::string>;

// The base members are protected, and C++ lets a derived test reach them through itself but not
// through an AdsControllerTest reference. The Arrange lambdas of the TV window test take such a
// reference, so these four names are made public here.
class AdsControllerTest : public AdsWorld {
public:
    using AdsWorld::Gateways;
    using AdsWorld::Net;
    using AdsWorld::Reachable;
    using AdsWorld::Run;
};

TEST_F(AdsControllerTest, EachNetworkScriptPaysExactlyWhatItShould) {
    struct Case {
        const char* Name;
        Outcome Script;
        std::int32_t Coins;
        Lines Events;
        int Watched;
        int Writes;
    };
    // The duplicate reward case expects this same list, so a second report from the network must
    // not fire a second Ads_RewardedEvent.
    const Lines paid = {"Ads_Opened DOUBLING_POINTS", "Ads_RewardedEvent DOUBLING_POINTS", "Ads_Closed DOUBLING_POINTS"};
    const std::vector<Case> cases = {
        {"complete", Outcome::Complete, 40, paid, 1, 1},
        {"skipped", Outcome::Skipped, 0, {"Ads_Opened DOUBLING_POINTS", "Ads_Closed DOUBLING_POINTS"}, 0, 0},
        {"failed", Outcome::Failed, 0, {"Ads_FailedToShow"}, 0, 0},
        {"reward after close",
         Outcome::RewardAfterClose,
         40,
         {"Ads_Opened DOUBLING_POINTS", "Ads_Closed DOUBLING_POINTS", "Ads_RewardedEvent DOUBLING_POINTS"},
         1,
         1},
        {"duplicate reward", Outcome::DuplicateReward, 40, paid, 1, 1},
        {"no callback", Outcome::NoCallback, 0, {}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto& ads = Run();
        // Comparing against the balance at the start of the case keeps the check independent of
        // what a new game is given.
        const std::int32_t start = Balance().GetSoftCurrency();
        // The script has to be set before the request, because it decides how that show ends.
        Net->ScriptShow(c.Script);
        // True means that a show was requested, not that it will pay: the failed, skipped and
        // silent scripts return it as well. The coins are passed as a 64-bit integer, and the same
        // amount as text pays nothing in a later test.
        EXPECT_TRUE(ads.ShowRewardedAd(AdTypes::DOUBLING_POINTS, {{AdsController::EarnedCoinsParam, std::int64_t{40}}}));
        Frames(2);
        EXPECT_EQ(Balance().GetSoftCurrency() - start, c.Coins);
        EXPECT_EQ(AdEvents(), c.Events);
        EXPECT_EQ(ads.State().TotalWatchedAds, c.Watched);
        EXPECT_EQ(Count(AdTypes::DOUBLING_POINTS), c.Watched);
        // A paid case changes the balance, the total and the count of its kind, yet all of it must
        // reach the storage in one write.
        EXPECT_EQ(Storage->Writes, c.Writes);
        // Whatever happened, the next video can be asked for.
        Frames(2);
        // This covers the silent script too: a show that reports nothing back must not block later
        // requests.
        EXPECT_TRUE(ads.IsSomeAdLoaded());
    }
}

TEST_F(AdsControllerTest, ARepeatedOrUnrequestedRewardIsLoggedAndPaysNothing) {
    auto& ads = Run();
    Engine::ScopedLogCapture capture;
    Net->ScriptShow(Outcome::DuplicateReward);
    ads.ShowRewardedAd(AdTypes::TELEVISOR, {});
    Frames(2);
    const Lines sent = Sent();
    // Analytics counts the network's reports, while ad_gain_reward counts what was granted, so one
    // duplicate gives 2 and 1.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "ad_reward"), 2) << "both reports reach analytics";
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "ad_gain_reward"), 1);
    EXPECT_EQ(Count(AdTypes::TELEVISOR), 1);
    // The request is used up by the first reward. The second one finds no requested kind, which
    // leads to the warning below and no payment.
    EXPECT_EQ(ads.CurType(), AdTypes::NONE);
    EXPECT_TRUE(capture->Contains(Engine::LogLevel::Warning, "a reward without a requested video is ignored"));
}

TEST_F(AdsControllerTest, EachKindPaysItsOwnReward) {
    auto& ads = Run();
    auto& lives = *Quarvel::Core::State::LivesController::Instance();
    // The purchase starts the delivery whose timer the boost shortens. Its time left is read
    // before the cases run, to be compared after them.
    ASSERT_TRUE(Buy("SodaStation"));
    const auto left = Record("SodaStation")->Timer.TimeLeft();
    struct Case {
        const char* Name;
        AdTypes Type;
        Quarvel::Core::State::AdParameters Parameters;
        // Counted is the growth of the kind's quota count, and Gained is the number of
        // ad_gain_reward events. Both stay 0 when the parameters don't fit the kind, although the
        // video itself was watched.
        int Counted;
        int Gained;
        int Speedups = 0;
    };
    // The deliveries and doublings with a wrong or absent parameter check that the controller
    // grants nothing instead of failing. The state is shared by the whole table, so the cases add
    // up.
    const std::vector<Case> cases = {
        {"life", AdTypes::RESTORE_LIVE, {}, 1, 1},
        {"delivery of a journal item", AdTypes::DELIVERY_BOOST, {{AdsController::CurItemParam, std::string("SodaStation")}}, 1, 1, 1},
        {"delivery of no journal item", AdTypes::DELIVERY_BOOST, {{AdsController::CurItemParam, std::string("Nothing")}}, 0, 0},
        {"delivery without an item", AdTypes::DELIVERY_BOOST, {}, 0, 0},
        {"doubling without coins", AdTypes::DOUBLING_POINTS, {}, 0, 0},
        {"doubling with a text for coins", AdTypes::DOUBLING_POINTS, {{AdsController::EarnedCoinsParam, std::string("40")}}, 0, 0},
        {"televisor", AdTypes::TELEVISOR, {}, 1, 1},
    };
    int watched = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const int before = Count(c.Type);
        const std::int32_t lifeCount = lives.Lives();
        const std::int32_t crystals = Balance().GetHardCurrency();
        Analytics->Events.clear();
        // The life is dropped after lifeCount was read. With 5 lives, the count goes to 4 and the
        // reward has to bring it back to 5, which is why equality is expected below.
        if (c.Type == AdTypes::RESTORE_LIVE) lives.DropLive();
        ASSERT_TRUE(ads.ShowRewardedAd(c.Type, c.Parameters));
        Frames(2);
        // There is a single Run for the whole table, so the expected total grows by one per case,
        // including the ones that grant nothing.
        ++watched;
        EXPECT_EQ(ads.State().TotalWatchedAds, watched) << "every reward counts as watched";
        EXPECT_EQ(Count(c.Type) - before, c.Counted);
        const Lines sent = Sent();
        EXPECT_EQ(std::count(sent.begin(), sent.end(), "ad_gain_reward"), c.Gained);
        EXPECT_EQ(std::count(sent.begin(), sent.end(), "upgrade_ad_speedup"), c.Speedups);
        // Parameters left over from one video could otherwise pay for the next, for instance an
        // item id reaching a request that has none.
        EXPECT_TRUE(ads.RewardParams().empty());
        EXPECT_EQ(Balance().GetHardCurrency(), crystals) << "the TV window pays the crystal, not the controller";
        if (c.Type == AdTypes::RESTORE_LIVE) {
            EXPECT_EQ(lives.Lives(), lifeCount);
        }
    }
    // The delivery ends in half its time, once.
    const auto halved = Record("SodaStation")->Timer.TimeLeft();
    // A second cut would leave about a quarter, so this also shows that the two rejected
    // deliveries did not touch the timer.
    EXPECT_NEAR(halved.Sec(), left.Sec() / 2, 2.0f);
}

TEST_F(AdsControllerTest, AQuotaWindowCountsEachRewardOnceAndOpensAgainAfterItsCooldown) {
    // TELEVISOR: three rewards per four hours.
    auto& ads = Run();
    // Availability is asked before each show, so the third reward is still allowed with a count of
    // 2 and the quota closes when it reaches 3.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(ads.IsAdAvailableAndLoaded(AdTypes::TELEVISOR));
        ads.ShowRewardedAd(AdTypes::TELEVISOR, {});
        Frames(2);
    }
    EXPECT_EQ(Count(AdTypes::TELEVISOR), 3);
    EXPECT_FALSE(ads.IsAdAvailable(AdTypes::TELEVISOR));
    EXPECT_TRUE(ads.IsAdAvailable(AdTypes::RESTORE_LIVE)) << "kinds count apart";

    // Quiet frames write nothing; the frame the window ends writes once.
    Storage->Writes = 0;
    // This stops 60 seconds short of the four hours, at 14340 of 14400 seconds. The 120 seconds
    // added later land 60 seconds past the end.
    Clock->AdvanceSeconds(4 * 3600 - 60);
    for (int i = 0; i < 5; ++i) ads.Update();
    EXPECT_EQ(Storage->Writes, 0);
    EXPECT_FALSE(ads.IsAdAvailable(AdTypes::TELEVISOR));
    Clock->AdvanceSeconds(120);
    ads.Update();
    // The second update after the window's end must find nothing left to reset, so the write count
    // stays at 1.
    ads.Update();
    EXPECT_EQ(Storage->Writes, 1);
    EXPECT_EQ(Count(AdTypes::TELEVISOR), 0);
    EXPECT_TRUE(ads.IsAdAvailable(AdTypes::TELEVISOR));
}

TEST_F(AdsControllerTest, TheTvTimerIsAnnouncedEveryUpdateOnceItsRecordExists) {
    auto& ads = Run();
    std::vector<std::pair<bool, std::int64_t>> heard;
    Listen<Quarvel::Events::Ads_TVTimerChange>([&heard](const auto& e) {
        // Milliseconds are cut down to whole seconds, so the expected value can be written as 4 *
        // 3600 - 60.
        heard.emplace_back(e.IsAvailable, e.Timer.MsLong() / 1000);
        return std::string("tv");
    });
    // There is no televisor record before the first reward, so this update has no timer to
    // announce.
    ads.Update();
    EXPECT_TRUE(heard.empty());
    ads.ShowRewardedAd(AdTypes::TELEVISOR, {});
    Frames(2);
    Clock->AdvanceSeconds(60);
    ads.Update();
    ASSERT_FALSE(heard.empty());
    // One of three rewards is used, so the kind is still available while its window is running.
    EXPECT_TRUE(heard.back().first);
    EXPECT_EQ(heard.back().second, 4 * 3600 - 60);
}

TEST_F(AdsControllerTest, ARewardWhileTheLockIsClosedIsPaidButNotCounted) {
    auto& ads = Run();
    // The lock is closed after Run, so the controller has to ask for it at the time of use and not
    // just at start.
    Gateways->Locked.insert(Quarvel::Core::State::LockId::Ads);
    const std::int32_t start = Balance().GetSoftCurrency();
    EXPECT_FALSE(ads.IsAdAvailable(AdTypes::DOUBLING_POINTS));
    // ShowRewardedAd doesn't refuse a kind that IsAdAvailable has just denied. A caller that wants
    // the lock and the quota respected must ask first.
    ads.ShowRewardedAd(AdTypes::DOUBLING_POINTS, {{AdsController::EarnedCoinsParam, std::int64_t{25}}});
    Frames(2);
    EXPECT_EQ(Balance().GetSoftCurrency() - start, 25);
    EXPECT_EQ(Count(AdTypes::DOUBLING_POINTS), 0);
    EXPECT_EQ(Storage->Writes, 1);
}

TEST_F(AdsControllerTest, ARequestWithoutAReadyVideoShowsAndFiresNothing) {
    auto& ads = Run();
    Net->SetAvailable(false);
    // The frame lets the loss of the video be noticed before the journal is cleared.
    Frames(1);
    Log.clear();
    EXPECT_FALSE(ads.IsSomeAdLoaded());
    EXPECT_FALSE(ads.ShowRewardedAd(AdTypes::TELEVISOR, {}));
    Frames(2);
    EXPECT_TRUE(AdEvents().empty());
    EXPECT_EQ(Net->Shows(), 0);
    // The attempt is reported even though no show follows, and the event names the kind that was
    // asked for.
    EXPECT_EQ(Sent(), Lines{"ad_try_show"});
    ASSERT_EQ(Analytics->Events.size(), 1u);
    EXPECT_EQ(Quarvel::Services::ToText(*Analytics->Events[0].Parameters.Find("type")), "televisor");
}

TEST_F(AdsControllerTest, TheNetworkIsStartedWithConsentAndFollowsTheFocus) {
    auto& ads = Run();
    EXPECT_EQ(Net->Consent(), std::optional<bool>(true));
    EXPECT_TRUE(Net->Initialized());
    EXPECT_EQ(Net->Units(), std::vector<Engine::Ads::AdUnit>{Engine::Ads::AdUnit::RewardedVideo});
    ads.OnAppFocus(false);
    EXPECT_TRUE(Net->Paused());
    ads.OnAppFocus(true);
    EXPECT_FALSE(Net->Paused());
    // A callback after the reset reaches nothing.
    Net->ScriptShow(Outcome::Complete);
    // The callbacks of this show arrive in later frames, so the Reset on the next line comes
    // between the request and its answer.
    ads.ShowRewardedAd(AdTypes::TELEVISOR, {});
    ads.Reset();
    Frames(2);
    EXPECT_TRUE(AdEvents().empty());
}

TEST_F(AdsControllerTest, TheNetworksReportsReachAnalyticsWithTheirFields) {
    auto& ads = Run();
    ads.ShowRewardedAd(AdTypes::TELEVISOR, {});
    Frames(2);
    // No outcome is scripted here, so this is the network's default show. The positions in this
    // list are the indexes used for the trace below: 3 is the impression, 5 the network's reward
    // and 6 the granted one.
    EXPECT_EQ(Sent(), (Lines{"ad_try_show", "ad_opened", "ad_started", "ad_impression", "ad_ended", "ad_reward", "ad_gain_reward", "ad_closed"}));
    const auto trace = Analytics->Trace();
    EXPECT_EQ(trace[3], "ad_impression: ad_platform=quarvel_ads, ad_source=quarvel_ads, ad_unit_name=rewarded_video, ad_format=Simulated, "
                        "currency=USD, value=0.01, level=1-1-001");
    EXPECT_EQ(trace[5], "ad_reward: ad_source=quarvel_ads, ad_unit_code=DefaultRewardedVideo, reward_type=Reward, reward_value=1, level=1-1-001");
    EXPECT_EQ(trace[6], "ad_gain_reward: ad_source=quarvel_ads, type=televisor, level=1-1-001");
}

TEST_F(AdsControllerTest, TheStateSurvivesARestartAndItsWindowKeepsRunning) {
    auto& ads = Run();
    ads.ShowRewardedAd(AdTypes::RESTORE_LIVE, {});
    Frames(2);
    // The text is copied because the next run goes on with the same storage.
    const std::string save = Storage->Text;
    EXPECT_NE(SavedElement("ads_controller").find(R"(<adtype id="RESTORE_LIVE")"), std::string::npos) << SavedElement("ads_controller");
    Clock->AdvanceSeconds(2 * 3600);
    auto& again = Run(save);
    EXPECT_EQ(again.State().TotalWatchedAds, 1);
    EXPECT_EQ(Count(AdTypes::RESTORE_LIVE), 1);
    // Loading keeps the saved count, which is still 1 above. It is this Update that compares the
    // saved window with the clock and resets it.
    again.Update();
    EXPECT_EQ(Count(AdTypes::RESTORE_LIVE), 0) << "the hour ran out while the game was closed";
}

TEST_F(AdsControllerTest, TheTvWindowIsOfferedOnlyWhenEverythingAllowsIt) {
    struct Case {
        const char* Name;
        std::function<void(AdsControllerTest&)> Arrange;
        bool Offered;
    };
    const std::vector<Case> cases = {
        {"all allow", [](AdsControllerTest&) {}, true},
        {"already shown", [](AdsControllerTest& w) { w.Run(R"(<root version="4"><ads_controller is_tv_shown="True"/></root>)"); }, false},
        {"lock closed", [](AdsControllerTest& w) { w.Gateways->Locked.insert(Quarvel::Core::State::LockId::Ads); }, false},
        {"no network", [](AdsControllerTest& w) { w.Reachable = Engine::Net::NetworkReachability::NotReachable; }, false},
        {"no video", [](AdsControllerTest& w) { w.Net->SetAvailable(false); }, false},
        {"quota used",
         [](AdsControllerTest& w) {
             // A new run replaces the state built before Arrange. The count of 3 is the full
             // televisor quota, and 14400000 milliseconds are its four hours.
             w.Run(
                 R"(<root version="4"><ads_controller><adtype id="TELEVISOR" count="3" start_time="1767225600" delta_time="14400000"/></ads_controller></root>)");
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Cases change the reachability, the lock and the network in place, so the loop puts them
        // back before the next one.
        Reachable = Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork;
        Gateways->Locked.clear();
        Run();
        c.Arrange(*this);
        // The network controller has to read the reachability again, or the value set by Arrange
        // would not be seen.
        Quarvel::State::NetworkController::Instance()->Update();
        Engine::Routine routine;
        EXPECT_EQ(Ads->TryShowTvWindow(routine), c.Offered);
    }
}

TEST_F(AdsControllerTest, TheControllerComesOnlyFromTheContainer) {
    Run();
    // The controller is made by its row in the game state and not on demand, so Instance throws
    // while FromState finds the running one.
    EXPECT_THROW(AdsController::Instance(), std::logic_error);
    EXPECT_EQ(AdsController::FromState(), Ads) << "the windows' way to it";
    Engine::ScopedLogCapture capture;
    Ads->SetShowAdvertisementMode(Quarvel::Core::State::ShowAdMode::SkipAdCheat);
    EXPECT_FALSE(Ads->ShowRewardedAd(AdTypes::TELEVISOR, {}));
    EXPECT_TRUE(capture->Contains("only cheaters can use this handler"));
    try {
        // The value 7 has no implemented mode. FAIL is reached only when the setter accepts it,
        // and the message has to carry the number.
        Ads->SetShowAdvertisementMode(static_cast<Quarvel::Core::State::ShowAdMode>(7));
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "ShowAdvertisementMode for 7 is not implemented!");
    }
}

} // namespace
} // namespace QuarvelTest
