/*
 * Calls the economy, level and tutorial code and compares the analytics events it causes as lines
 * of text. Two recording back-ends stand behind one AnalyticsServices, and Trace returns what the
 * first one received and then clears it, so each comparison covers only the calls since the last
 * one. Many tests call Trace right after Start to drop what the start itself sent. Flags and step
 * numbers are kept in the saved text, so starting again from it carries them on, while starting
 * from a fixed save forgets them.
 */
#include "meta/MetaWorld.h"
#include "services/RecordingAnalytics.h"

#include "meta/BoostersController.h"
#include "meta/LivesController.h"
#include "meta/LocksController.h"
#include "meta/ProgressController.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/AnalyticsServices.h"
#include "services/analytics/AnalyticsUtils.h"
#include "services/analytics/UserFlowStepsAnalytics.h"
#include "services/gdpr/GDPR.h"
#include "services/gdpr/UserIdProvider.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

namespace QuarvelTest {
namespace {

using Quarvel::Core::State::AnalyticsController;
using Quarvel::Core::State::BoosterName;
using Quarvel::Core::State::BoostersController;
using Quarvel::Core::State::PriceInfo;
using Quarvel::Core::State::ProgressController;
using Quarvel::Services::AnalyticsParams;
using Quarvel::Services::AnalyticsServices;
using Quarvel::Utils::AnalyticsUtils;
using Lines = std::vector<std::string>;

// The expected balances are counted from these 120 coins and 7 crystals. There is no analytics
// element, so a start from this text has no saved flags or step number.
constexpr const char* Save = R"(<root version="4"><balance start_balance_applied="True" softCurrency="120" hardCurrency="7"/></root>)";

class AnalyticsControllerTest : public MetaWorld {
protected:
    void SetUp() override {
        MetaWorld::SetUp();
        First = std::make_shared<RecordingAnalytics>();
        Second = std::make_shared<RecordingAnalytics>();
        // Must be filled before AddRows runs, as that copies the pointer into the controller's
        // row.
        Services = std::make_shared<AnalyticsServices>(AnalyticsServices::ServiceList{First, Second});
    }
    void AddRows(GameState::Registrations& rows) override {
        rows.push_back(GameState::Constructed<Quarvel::Core::State::LocksController>("locks"));
        rows.push_back(GameState::Constructed<Quarvel::Core::State::LivesController>("lives"));
        auto services = Services;
        // This controller takes the services as a second constructor argument, so its row has its
        // own factory. The factory captures the shared pointer and not the fixture.
        rows.push_back({"analytics", [services](GameState& owner) {
                            return std::static_pointer_cast<Quarvel::Core::IStateController>(std::make_shared<AnalyticsController>(owner, services));
                        }});
        rows.push_back(GameState::Constructed<BoostersController>("boosters"));
        rows.push_back(GameState::Constructed<ProgressController>("progress"));
    }
    // Looked up on each call and not stored, because a test may call Start again and must then
    // reach the current controller.
    AnalyticsController& Analytics() { return *std::dynamic_pointer_cast<AnalyticsController>(State->Get("analytics")); }
    // Clears only the events of the first back-end. Its user ids pile up over several starts, and
    // the second back-end's events stay until a test clears them itself.
    Lines Trace() {
        Lines lines = First->Trace();
        First->Events.clear();
        return lines;
    }

    std::shared_ptr<RecordingAnalytics> First;
    std::shared_ptr<RecordingAnalytics> Second;
    std::shared_ptr<AnalyticsServices> Services;
};

TEST_F(AnalyticsControllerTest, TheEconomyControllersReportThroughTheController) {
    Start(Save); // the shipped start stock: 1, 1, 1, 2, 2
    Trace();
    // One price with both currencies gives two events, coins first. Level start then reports the
    // results: 120 + 30 = 150 coins and 7 - 2 = 5 crystals.
    Balance().AddBalance(PriceInfo(30, -2), AnalyticsUtils::Source::Compensation);
    // Adds to the 2 drones of the start stock, hence drone_current=4 at level start.
    BoostersController::Instance()->AddBooster(BoosterName::Drone, 2, AnalyticsUtils::Source::Purchase, "shop");
    ProgressController::Instance()->OnStartLevel();
    EXPECT_EQ(Trace(), (Lines{
                           "gold_flow: amount=30, source=\xD1\x81ompensation, level=1-1-001",
                           "crystals_flow: amount=-2, source=\xD1\x81ompensation, level=1-1-001",
                           "boosters_flow: amount=2, source=purchase, purchase_source=shop, type=drone, level=1-1-001",
                           "level_start: attempt=1, gold_current=150, crystals_current=5, superstaff_current=1, doubleincome_current=1, "
                           "superstations_current=1, sale_current=2, drone_current=4, level=1-1-001",
                       }));

    // A use in a level names no purchase source.
    Analytics().BoostersFlow(-1, AnalyticsUtils::Source::Level, "", "drone");
    EXPECT_EQ(Trace(), (Lines{"boosters_flow: amount=-1, source=level, type=drone, level=1-1-001"}));
}

TEST_F(AnalyticsControllerTest, TheCompensationSourceIsSentByItsBytes) {
    const std::string source = AnalyticsUtils::Source::Compensation;
    ASSERT_EQ(source.size(), 13u);
    EXPECT_EQ(static_cast<unsigned char>(source[0]), 0xD1);
    EXPECT_EQ(static_cast<unsigned char>(source[1]), 0x81);
    EXPECT_EQ(source.substr(2), "ompensation");
    // Characters are counted, not bytes, so the two-byte first letter counts once.
    EXPECT_EQ(Quarvel::Services::CharacterCount(source), 12u);
}

TEST_F(AnalyticsControllerTest, LevelResultsCarryTheBalanceAndTheStockInOrder) {
    Start(Save);
    Trace();
    AnalyticsParams win{{"attempt", std::int64_t{2}}, {"timeleft", std::int64_t{41}}, {"goal_percent", std::string("0.5")}};
    Analytics().LevelWin(win);
    AnalyticsParams lose{{"attempt", std::int64_t{2}}};
    Analytics().LevelLose(lose, "no_trash");
    AnalyticsParams rage{{"attempt", std::int64_t{2}}};
    Analytics().LevelRageQuit(rage);
    Analytics().RateUsShown();
    // The caller's parameters come first, then the balance, the booster stock, the lose condition
    // and, last, the level. A rage quit and the rating prompt carry neither balance nor stock.
    EXPECT_EQ(Trace(), (Lines{
                           "level_win: attempt=2, timeleft=41, goal_percent=0.5, gold_current=120, crystals_current=7, superstaff_current=1, "
                           "doubleincome_current=1, superstations_current=1, sale_current=2, drone_current=2, level=1-1-001",
                           "level_lose: attempt=2, gold_current=120, crystals_current=7, superstaff_current=1, doubleincome_current=1, "
                           "superstations_current=1, sale_current=2, drone_current=2, lose_condition=no_trash, level=1-1-001",
                           "level_ragequit: attempt=2, level=1-1-001",
                           "rate_us_shown: level=1-1-001",
                       }));

    // A caller's key that the controller adds is an error, and nothing is sent.
    AnalyticsParams clash{{"lose_condition", std::string("x")}};
    EXPECT_THROW(Analytics().LevelLose(clash, "score"), std::invalid_argument);
    AnalyticsParams stock{{"drone_current", std::int64_t{1}}};
    // The stock counts are added by the controller too, so drone_current from the caller clashes
    // just as lose_condition does above.
    EXPECT_THROW(Analytics().LevelQuit(stock), std::invalid_argument);
    EXPECT_TRUE(Trace().empty());
    EXPECT_THROW(AnalyticsUtils::Parameter::GetBoostersParamNameByType(BoosterName::None), std::invalid_argument);
}

TEST_F(AnalyticsControllerTest, NotificationEventsCarryOnlyWhatTheyAskFor) {
    Start(Save);
    Trace();
    AnalyticsParams received;
    Analytics().NotificationEvent(AnalyticsUtils::Event::NotificationRecieved, "daily_1", received, false);
    AnalyticsParams disabled;
    Analytics().NotificationEvent(AnalyticsUtils::Event::NotificationDisabled, "", disabled, true);
    // An empty id is left out instead of being sent as an empty value, and the last argument
    // decides whether the level is added.
    EXPECT_EQ(Trace(), (Lines{"push_recieved: id=daily_1", "push_disabled: level=1-1-001"}));
}

TEST_F(AnalyticsControllerTest, AFailingBackEndIsLoggedAndTheOthersAndTheCallerGoOn) {
    Start(Save);
    Trace();
    // Trace does not touch the second back-end, so its events from the start are removed here for
    // the count below to hold.
    Second->Events.clear();
    // The failing back-end is the first in the list, so an exception that got out of it would keep
    // the event from the second one and from the caller.
    First->Throws = true;
    Balance().AddBalance(PriceInfo(10, 0), AnalyticsUtils::Source::LevelWin);
    EXPECT_EQ(Balance().GetSoftCurrency(), 130);
    // Exactly one event: the crystal amount is 0, so no crystals_flow goes out beside gold_flow.
    ASSERT_EQ(Second->Events.size(), 1u);
    EXPECT_EQ(Second->Events[0].Name, "gold_flow");
}

TEST_F(AnalyticsControllerTest, ThePolicyEventGoesOutOncePerInstallation) {
    Start(Save);
    // No user id is known yet, so the start alone sends nothing.
    EXPECT_TRUE(Trace().empty());
    // The consent service learns the id from its backend.
    com::brasmo::gdpr::UserIdProvider::SetUserId(-42);
    com::brasmo::gdpr::GDPR::Instance().UserIdChangedCallback.Invoke();
    EXPECT_EQ(Trace(), (Lines{"policy_signed:"}));
    EXPECT_EQ(First->UserIds, (Lines{"-42"}));
    EXPECT_NE(SavedElement("analytics").find(R"(consent_sent="True")"), std::string::npos);

    // The next start knows the id at once: the saved flag keeps the event from going out again.
    Start(Storage->Text);
    EXPECT_TRUE(Trace().empty());
    // The id itself is passed on at both starts; the saved flag holds back only the event.
    EXPECT_EQ(First->UserIds, (Lines{"-42", "-42"}));

    // A fresh install with the id known waits for the record, then sends it once.
    Start(Save);
    // The fixed save has no consent flag, while the id set earlier in this test is still known, so
    // the event goes out again without the callback.
    EXPECT_EQ(Trace(), (Lines{"policy_signed:"}));
}

using Quarvel::Game::Tutorials::UserFlowStepsAnalytics;

// Levels count from 0 here and from 1 in the events: AtLevel(8) is reported as 1-1-009. The number
// has to go into the progress, region and location elements alike, and no analytics record is
// included.
std::string AtLevel(int level) {
    return fmt::format(R"(<root version="4"><balance start_balance_applied="True"/><progress region="0" location="0" level="{0}">)"
                       R"(<region name="City" region="0" location="0" level="{0}"><location name="Downtown" region="0" location="0" level="{0}"/>)"
                       R"(</region></progress></root>)",
                       level);
}

class UserFlowStepsTest : public AnalyticsControllerTest {
protected:
    void TearDown() override {
        // The switch is static and would stay on for the tests that follow.
        UserFlowStepsAnalytics::SetCheatsForTests(false);
        AnalyticsControllerTest::TearDown();
    }
    // Moves the current level on, keeping the analytics record.
    void MoveTo(int level) {
        pugi::xml_document saved;
        saved.load_string(Storage->Text.c_str());
        pugi::xml_document next;
        next.load_string(AtLevel(level).c_str());
        // Copies the whole analytics element into the new save, so step numbers and the off switch
        // survive the move. Without it, each move would look like a fresh install.
        next.child("root").append_copy(saved.child("root").child("analytics"));
        std::ostringstream text;
        next.save(text);
        Start(text.str());
        // Drops what the restart sent, so that the next Trace holds only the steps taken at the
        // new level.
        Trace();
    }
};

TEST_F(UserFlowStepsTest, EachStepOncePerLevelWithARunningNumber) {
    Start(AtLevel(0));
    Trace();
    UserFlowStepsAnalytics::IntroPlayButtonShown();
    UserFlowStepsAnalytics::OnOpenStartLevelWindow();
    // The second opening at the same level adds no event and uses up no number.
    UserFlowStepsAnalytics::OnOpenStartLevelWindow();
    UserFlowStepsAnalytics::SetStep(""); // a tutorial step without an id
    EXPECT_EQ(Trace(), (Lines{"user_flow: step_number=1, step_id=intro_play_button, attempt=0, level=1-1-001",
                              "user_flow: step_number=2, step_id=system_show_preboosters_screen, attempt=0, level=1-1-001"}));

    // At a new level the start window counts as a fresh step, but the numbering goes on from the
    // saved record: after 1 and 2 it gets 3.
    MoveTo(8);
    UserFlowStepsAnalytics::OnOpenStartLevelWindow();
    UserFlowStepsAnalytics::OnOpenDeliveryWindow();
    UserFlowStepsAnalytics::OnOpenGiftWindow();
    EXPECT_EQ(Trace(), (Lines{"user_flow: step_number=3, step_id=system_show_preboosters_screen, attempt=0, level=1-1-009",
                              "user_flow: step_number=4, step_id=system_show_hot_dog_delivery_screen, attempt=0, level=1-1-009",
                              "user_flow: step_number=5, step_id=opened_gift_screen, attempt=0, level=1-1-009"}));

    // The delivery steps only at (0, 0, 8); the gift steps only up to (0, 0, 40).
    MoveTo(41);
    // Level 41 is outside both ranges, so neither click is sent and the last step number stays at
    // 5.
    UserFlowStepsAnalytics::OnGetDeliveryClick();
    UserFlowStepsAnalytics::OnGiftClick();
    EXPECT_TRUE(Trace().empty());
    EXPECT_EQ(Analytics().LastStepNumber(), 5);
}

TEST_F(UserFlowStepsTest, TheFirstStepSeenAgainSwitchesTheFunnelOffForGood) {
    Start(AtLevel(0));
    UserFlowStepsAnalytics::IntroPlayButtonClick();
    // This is the funnel's first step, arriving when step 1 has already been sent. It is not sent
    // itself but turns the funnel off, so the win screen after it is dropped as well.
    UserFlowStepsAnalytics::IntroPlayButtonShown();
    UserFlowStepsAnalytics::OnWinScreenShown();
    EXPECT_EQ(Trace(), (Lines{"user_flow: step_number=1, step_id=player_tap_play, attempt=0, level=1-1-001"}));
    EXPECT_NE(SavedElement("analytics").find(R"(disabled_user_flow_analytics="True")"), std::string::npos);
    // The move carries the saved flag along, which is what keeps the funnel off at another level
    // too.
    MoveTo(3);
    UserFlowStepsAnalytics::OnWinScreenShown();
    EXPECT_TRUE(Trace().empty());
}

TEST_F(UserFlowStepsTest, ABuildWithCheatsSendsNoStep) {
    Start(AtLevel(0));
    Trace();
    UserFlowStepsAnalytics::SetCheatsForTests(true);
    UserFlowStepsAnalytics::OnGoalIsDone();
    EXPECT_TRUE(Trace().empty());
    // The step is not merely skipped: the funnel is also marked as disabled in the controller.
    EXPECT_TRUE(Analytics().IsDisabledUserFlowAnalytics());
}

} // namespace
} // namespace QuarvelTest
