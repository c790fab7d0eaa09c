/*
 * Runs patience timers on hand-fired time ticks and checks what they report. A tick goes out
 * through the static EventManager, the controller advances its timers, and their callbacks fill
 * the fixture's reports and failed lists. Band lengths come from the fake call centre, whose
 * Patience some tests change before they start a timer. The controller is reset before the base
 * world is torn down. The last test reads the shipped assets instead of the fakes.
 */
#include "game/LevelFakes.h"

#include "events/EventManager.h"
#include "events/MetaEvents.h"
#include "events/TimeEvents.h"
#include "game/clients/ClientTimer.h"
#include "game/clients/CustomerOrderController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace QuarvelTest {
namespace {

using Game::ClientTimer;
using Game::CustomerOrderController;
using Game::TimerType;
using Ostrel::Events::EventManager;

struct Report {
    TimerType Band;
    float Fraction;
};

class CustomerOrderControllerTest : public LevelTestWorld {
protected:
    void SetUp() override {
        LevelTestWorld::SetUp();
        orders = std::make_unique<CustomerOrderController>();
        orders->Init();
    }
    void TearDown() override {
        orders->Reset();
        LevelTestWorld::TearDown();
    }
    void Start(const std::string& id) {
        // The id is captured by value because the callbacks run on later ticks. The report
        // callback also runs once inside this call, so the client's list is filled from the start.
        orders->StartResponseTimer(
            id, [this, id] { failed.push_back(id); },
            [this, id](TimerType band, float fraction) {
                reports[id].push_back({band, fraction});
            });
    }
    static void Tick(float seconds) {
        EventManager::Fire(
            Quarvel::Events::ScaledTimeTick(std::chrono::duration_cast<Quarvel::Events::TickSpan>(std::chrono::duration<float>(seconds))));
    }

    std::unique_ptr<CustomerOrderController> orders;
    std::map<std::string, std::vector<Report>> reports;
    std::vector<std::string> failed;
};

TEST_F(CustomerOrderControllerTest, BandsRunInTurnDroppingTheOvershootAndThenFail) {
    Start("1");
    ASSERT_EQ(reports["1"].size(), 1U); // at once
    EXPECT_EQ(reports["1"][0].Band, TimerType::FAST);
    EXPECT_FLOAT_EQ(reports["1"][0].Fraction, 1.0F);
    // MEDIUM lasts 5 seconds here and SLOW 3. This tick outlasts FAST, yet MEDIUM starts at a full
    // 1.0, because time left over at the end of a band is lost.
    Tick(12.0F);
    EXPECT_EQ(reports["1"].back().Band, TimerType::MEDIUM);
    EXPECT_FLOAT_EQ(reports["1"].back().Fraction, 1.0F);
    EXPECT_EQ(orders->GetClientTimerType("1"), TimerType::MEDIUM);
    Tick(2.5F);
    EXPECT_FLOAT_EQ(reports["1"].back().Fraction, 0.5F);
    Tick(3.0F);
    EXPECT_EQ(reports["1"].back().Band, TimerType::SLOW);
    EXPECT_TRUE(failed.empty());
    // 4 seconds against SLOW's 3 give (3 - 4) / 3, about -0.33, so a report handler has to cope
    // with a fraction below zero.
    Tick(4.0F);
    EXPECT_EQ(failed, (std::vector<std::string>{"1"}));
    EXPECT_EQ(reports["1"].back().Band, TimerType::SLOW);
    EXPECT_LT(reports["1"].back().Fraction, 0.0F); // the report follows the failure
}

TEST_F(CustomerOrderControllerTest, ABandOfZeroSecondsIsPassedThroughWithAGuardedFraction) {
    CallCenter->Patience = {0.0F, 0.0F, 2.0F, false};
    Start("1");
    EXPECT_EQ(reports["1"].back().Band, TimerType::MEDIUM); // FAST went on creation
    EXPECT_FLOAT_EQ(reports["1"].back().Fraction, 0.0F);    // nothing left of an empty band
    Tick(0.1F);
    EXPECT_EQ(reports["1"].back().Band, TimerType::SLOW);
    // With all bands empty, time left over band length would be 0 / 0, which is NaN in floating
    // point. The two ticks carry the timer on through its empty bands.
    ClientTimer lone(
        {0.0F, 0.0F, 0.0F, false}, [&](TimerType, float fraction) { EXPECT_FALSE(std::isnan(fraction)); }, [] {});
    lone.TimerTick(0.1F);
    lone.TimerTick(0.1F);
}

TEST_F(CustomerOrderControllerTest, TutorialsHaltTheTicksButNotAForcedBand) {
    Start("1");
    Tick(11.0F);
    Tutorials->Active = true;
    for (int i = 0; i < 50; ++i) Tick(1.0F);
    EXPECT_EQ(orders->GetClientTimerType("1"), TimerType::MEDIUM);
    // The time span counts as already used up in the forced band: 1 of SLOW's 3 seconds is gone,
    // which leaves 2 / 3.
    orders->ForceSetAllTimerTypes(TimerType::SLOW, Defs::TimeDelta::FromSec(1.0F));
    EXPECT_EQ(orders->GetClientTimerType("1"), TimerType::SLOW);
    EXPECT_NEAR(reports["1"].back().Fraction, 2.0F / 3.0F, 1e-5F);
}

TEST_F(CustomerOrderControllerTest, SaleSendsEveryWaitingClientBackToAFullFastBand) {
    for (const char* id : {"1", "2", "3"}) Start(id);
    Tick(11.0F);
    Tick(5.5F);
    // A different booster has to leave the timers alone, so the controller must look at which
    // booster was spent.
    EventManager::Fire(Quarvel::Events::Booster_Spent(BoosterName::DoubleIncome));
    EXPECT_EQ(orders->GetClientTimerType("2"), TimerType::SLOW);
    EventManager::Fire(Quarvel::Events::Booster_Spent(BoosterName::Sale));
    for (const char* id : {"1", "2", "3"}) {
        EXPECT_EQ(orders->GetClientTimerType(id), TimerType::FAST);
        EXPECT_FLOAT_EQ(reports[id].back().Fraction, 1.0F);
    }
    EXPECT_EQ(orders->TimersCount(), 3);
}

TEST_F(CustomerOrderControllerTest, ATimerStoppedDuringAPassGetsThatTickOnly) {
    CallCenter->Patience = {1.0F, 1.0F, 1.0F, false};
    orders->StartResponseTimer(
        "1", [] {},
        [this](TimerType band, float) {
            // The stop happens in the middle of the controller's pass over its timers, so the pass
            // must survive a removal. The count check keeps StopTimer from running for an id
            // already gone, which throws.
            if (band == TimerType::MEDIUM && orders->TimersCount() == 2) orders->StopTimer("2");
        });
    Start("2");
    const auto before = reports["2"].size();
    Tick(1.5F);
    EXPECT_EQ(reports["2"].size(), before + 1);
    Tick(1.5F);
    EXPECT_EQ(reports["2"].size(), before + 1);
}

TEST_F(CustomerOrderControllerTest, TimerErrorsNameTheId) {
    Start("7");
    const auto message = [](const std::function<void()>& action) {
        try {
            action();
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    // The refused start leaves the first timer in place and adds no second one: a single stop at
    // the end brings the count to 0.
    EXPECT_EQ(message([&] { Start("7"); }), "Timer with uid `7` already exists");
    EXPECT_EQ(message([&] { orders->StopTimer("8"); }), "cant find timer with uid `8`");
    EXPECT_EQ(message([&] { (void)orders->GetClientTimerType("8"); }), "cant find active timer for client 8");
    orders->StopTimer("7");
    EXPECT_EQ(orders->TimersCount(), 0);
}

TEST_F(CustomerOrderControllerTest, AnswersAndReviewsPayTheCallCentresBandCoins) {
    EXPECT_EQ(orders->GetAnswerCallScore(TimerType::FAST), 5);
    EXPECT_EQ(orders->GetReviewScore(TimerType::MEDIUM), 3);
    EXPECT_EQ(orders->GetAnswerCallScore(TimerType::SLOW), 1);
    EXPECT_FLOAT_EQ(orders->TimeOfOrderAcceptance(), 1.0F); // without definitions
}

TEST(CallCenterValuesTest, TheShippedCallCentreHasPatienceAndCoins) {
    // Without the fixture the test handles the application itself: shut down before the assets
    // path is set, and again at the end so that the path does not linger.
    Engine::Application::Shutdown();
    Engine::Application::Instance().AssetsPath = QUARVEL_ASSETS_DIR;
    const auto callCenter = Game::LevelServices::Defaults().CallCenter;
    const auto patience = callCenter->GetCallTimeConfig();
    // FAST must have some length, while the later bands may be empty, since a timer passes through
    // a band of zero seconds.
    EXPECT_GT(patience.fast, 0.0F);
    EXPECT_GE(patience.medium, 0.0F);
    EXPECT_GE(patience.slow, 0.0F);
    EXPECT_GT(callCenter->GetCoinsIncome().fast, 0);
    Engine::Application::Shutdown();
}

} // namespace
} // namespace QuarvelTest
