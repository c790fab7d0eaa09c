/*
 * Runs the notification controller inside a whole game state and checks what comes out of it: the
 * centre's pending list and channels, the analytics trace, the saved record and the log. SetUp
 * prepares clock, zone, language, recorder and push table; Start then builds the state from a save
 * text with the rows of AddRows. From there a test drives the code through OnAppFocus, the clock
 * and Frames, which lets the per-frame work proceed. A test with a table of its own must assign it
 * before Start.
 */
#include "meta/MetaWorld.h"
#include "services/RecordingAnalytics.h"
#include "services/notifications/NotificationTestSupport.h"

#include "core/CoroutineRunner.h"
#include "core/config/NotificationsListAsset.h"
#include "engine/Log.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/notifications/NotificationCentre.h"
#include "engine/sdk/VorskRecorder.h"
#include "events/ServiceEvents.h"
#include "events/SettingsEvents.h"
#include "meta/LivesController.h"
#include "meta/LocksController.h"
#include "meta/ProgressController.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/AnalyticsServices.h"
#include "services/notifications/AndroidNotificationsPlatform.h"
#include "services/notifications/NotificationController.h"
#include "ui/windows/settings/PushSwitch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace QuarvelTest {
namespace {

using Quarvel::Core::State::NotificationController;
using Quarvel::State::Notifications::AndroidNotificationsPlatform;
using Lines = std::vector<std::string>;
using namespace std::chrono_literals;

// A game state with the notifications over the shipped push table (or one a test names), the
// platform on the process's notification centre, in a zone fixed at UTC.
class NotificationControllerTest : public MetaWorld {
protected:
    void SetUp() override {
        MetaWorld::SetUp();
        // A fixed offset keeps fire times and night hours the same on a machine in another zone.
        Engine::ILocalTime::SetCurrent(std::make_shared<Engine::FixedZoneLocalTime>(0s));
        Engine::LocalizationManager::Instance().LoadAll();
        Engine::LocalizationManager::Instance().SetCurrentLanguage("English");
        // Noon keeps short delays in the daytime; a due time in the night would be moved to the
        // next morning.
        Clock->Set(Utc(2026, 1, 5, 12, 0));
        Recorder = std::make_shared<RecordingAnalytics>();
        Table = Quarvel::Configs::NotificationsListAsset::LoadDefault();
        Centre().Presenter = [this](const Engine::LocalNotification& n) { Shown.push_back(n.Title); };
        // The event is kept as one line of text, so a test can search Log for the event and its
        // value together.
        Ostrel::Events::EventManager::Subscribe<Quarvel::Events::Notification_Switch>(
            nullptr, Ostrel::Events::EventManager::Action<Quarvel::Events::Notification_Switch>::FromCallable(
                         [this](const Quarvel::Events::Notification_Switch& e) {
                             Log.push_back(e.Enabled ? "Notification_Switch:true" : "Notification_Switch:false");
                         }));
    }
    // The order of the rows matters: the notifications row uses the controller that the analytics
    // row makes.
    void AddRows(GameState::Registrations& rows) override {
        rows.push_back(GameState::Constructed<Quarvel::Core::State::LocksController>("locks"));
        rows.push_back(GameState::Constructed<Quarvel::Core::State::LivesController>("lives"));
        auto services = std::make_shared<Quarvel::Services::AnalyticsServices>(Quarvel::Services::AnalyticsServices::ServiceList{Recorder});
        // A shared slot, still empty here. The factories run later, so the analytics one fills the
        // slot and the notifications one reads it. A plain pointer captured by value would stay
        // null in the second lambda.
        auto analytics = std::make_shared<std::shared_ptr<Quarvel::Core::State::AnalyticsController>>();
        rows.push_back({"analytics", [services, analytics](GameState& owner) {
                            *analytics = std::make_shared<Quarvel::Core::State::AnalyticsController>(owner, services);
                            return std::static_pointer_cast<Quarvel::Core::IStateController>(*analytics);
                        }});
        rows.push_back(GameState::Constructed<Quarvel::Core::State::ProgressController>("progress"));
        // The lambda holds this copy, so assigning Table after the rows are made no longer changes
        // what the controller gets.
        auto table = Table;
        rows.push_back({"notifications", [analytics, table](GameState& owner) {
                            return std::static_pointer_cast<Quarvel::Core::IStateController>(
                                std::make_shared<NotificationController>(owner, *analytics, std::make_shared<AndroidNotificationsPlatform>(), table,
                                                                         CoroutineRunner::CreateCoroutineRunner()));
                        }});
    }
    static Engine::NotificationCentre& Centre() { return Engine::NotificationCentre::Instance(); }
    // Dereferences the instance unchecked, so call it only while a started state exists.
    static NotificationController& Notifications() { return *NotificationController::Instance(); }
    // Returns what was recorded since the previous call and empties the recorder. A bare call
    // throws away the events of the start, so that the next one shows only what the test caused.
    Lines Sent() {
        Lines lines = Recorder->Trace();
        Recorder->Events.clear();
        return lines;
    }
    // Row ids of the pending list, in the order posted.
    static Lines PendingIds() {
        Lines ids;
        // at() throws for a payload without an id, so this suits only lists in which each
        // notification came from a table row.
        for (const auto& n : Centre().Pending()) ids.push_back(n.Payload.at("Id"));
        return ids;
    }

    std::shared_ptr<RecordingAnalytics> Recorder;
    // Read by AddRows when the state is built. SetUp fills it with the default table.
    std::shared_ptr<Quarvel::Configs::IConfigDataProvider<Quarvel::Configs::PushNotificationsDataSet>> Table;
    Lines Shown;
};

// Three lives are saved, which leaves two to restore before they are full.
constexpr const char* TwoLivesLeft = R"(<root version="4"><lives lives="3"/><progress/></root>)";

TEST_F(NotificationControllerTest, LosingFocusPostsTheScheduleAndRegainingItClearsIt) {
    Start(TwoLivesLeft);
    Frames(10); // the channels are named, one per frame
    State->OnAppFocus(false);

    // An assertion that stops the test, since front() on an empty list is undefined.
    ASSERT_FALSE(Centre().Pending().empty());
    const auto& first = Centre().Pending().front();
    EXPECT_EQ(first.Identifier, 2) << "the first of a run gets 2";
    EXPECT_EQ(first.Payload.at("Id"), "lives_full");
    EXPECT_EQ(first.Title, "Your lives are back!") << "translated";
    EXPECT_EQ(first.ChannelId, "Lives");
    EXPECT_EQ(first.ChannelName, "Lives");
    EXPECT_EQ(first.CustomView, "push_layout_back_blue");
    EXPECT_EQ(first.CustomTexts.at("content_text"), "All lives are restored. The clients are waiting for you.");
    EXPECT_EQ(first.CustomImages.at("imageViewIcon"), "push_heart");
    // Two lives are missing, so the notification is due after two restore times. Nothing moves the
    // clock after the focus is lost, so UtcNow() is still the moment the schedule counted from.
    const auto restore = Quarvel::Core::State::LivesController::Instance()->LiveRestoreTime().MsLong() * 2;
    EXPECT_EQ(first.FireTime, Clock->UtcNow() + std::chrono::milliseconds{restore});
    // Other checks take the front of the list as the next one due, which holds only in this order.
    EXPECT_TRUE(
        std::is_sorted(Centre().Pending().begin(), Centre().Pending().end(), [](const auto& a, const auto& b) { return a.FireTime < b.FireTime; }));

    // Kept in the data folder, so a closed game still has them.
    std::ifstream file(App().DataPath / std::string(Engine::NotificationCentre::FileName));
    // A file that could not be opened reads as an empty text, so the search below fails in that
    // case too.
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    EXPECT_NE(text.find("lives_full"), std::string::npos);

    State->OnAppFocus(true);
    EXPECT_TRUE(Centre().Pending().empty());
    // A second centre reads the same file, which shows that the saved list was cleared along with
    // the one in memory.
    EXPECT_TRUE(Engine::NotificationCentre(App().DataPath / std::string(Engine::NotificationCentre::FileName)).Pending().empty());
}

TEST_F(NotificationControllerTest, ADueNotificationIsShownAndReportedAndOpeningOneIsReported) {
    Start(TwoLivesLeft);
    State->OnAppFocus(false);
    const auto ids = PendingIds();
    // One is shown and the next is opened, so at least two are needed; ids[1] is read further
    // down.
    ASSERT_GE(ids.size(), 2u);
    Sent();

    // The clock stands exactly on the fire time, so this also checks that the moment itself counts
    // as due.
    Clock->Set(Centre().Pending().front().FireTime);
    Frames(1);
    EXPECT_EQ(Shown, (Lines{"Your lives are back!"}));
    EXPECT_EQ(Sent(), (Lines{"push_recieved: id=lives_full"}));

    // The shown notification has left the pending list, so the front is now the second of the ids
    // taken above.
    ASSERT_TRUE(Centre().Open(Centre().Pending().front().Identifier));
    // Event names are compared letter by letter, so a changed spelling in the controller fails
    // here.
    EXPECT_EQ(Sent(), (Lines{"push_appluanched: id=" + ids[1]}));
    // An identifier that is not pending opens nothing and gives false.
    EXPECT_FALSE(Centre().Open(12345));

    // One without an id in its payload is not reported.
    Engine::LocalNotification bare;
    bare.Identifier = 77;
    bare.FireTime = Clock->UtcNow();
    Centre().Add(bare);
    Frames(1);
    // The trace was last emptied before the failed Open, so this covers that call as well as the
    // bare notification.
    EXPECT_TRUE(Sent().empty());
}

TEST_F(NotificationControllerTest, ThePushSwitchIsSavedAnnouncedAndReported) {
    Start();
    Sent();
    // The settings' toggle is wired to this controller.
    auto* toggle = Quarvel::UI::PushSwitch::Get();
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->EnablePush());
    toggle->SetPushEnabled(false);
    EXPECT_FALSE(Notifications().PushEnabled());
    // The scheduler keeps a flag of its own, which has to follow the controller's or the next
    // schedule would ignore the switch.
    EXPECT_FALSE(Notifications().Scheduler().PushEnabled);
    EXPECT_NE(SavedElement("notifications").find(R"(enable_push="False")"), std::string::npos);
    EXPECT_EQ(Sent(), (Lines{"push_disabled: level=1-1-001"}));
    EXPECT_NE(std::find(Log.begin(), Log.end(), "Notification_Switch:false"), Log.end());

    // Counting writes shows that a repeated value is not even saved again.
    const auto writes = Storage->Writes;
    Notifications().SetPushEnabled(false);
    EXPECT_EQ(Storage->Writes, writes) << "the same value changes nothing";

    // Switching on asks the device; when it says no, the settings page opens once requested.
    Centre().SetNotificationsEnabled(false);
    Notifications().SetPushEnabled(true);
    // The answer of the device is handled on a later frame, not inside SetPushEnabled.
    Frames(1);
    const auto calls = Engine::Sdk::VorskRecorder::getInstance().CallNames();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "VorskDevice.openSystemSettingsOfApplication"), calls.end());
    EXPECT_TRUE(Notifications().Record().PushRequested);
    EXPECT_NE(SavedElement("notifications").find(R"(push_requested="True")"), std::string::npos);
    // Covers everything since the report of switching off, the repeated switch off included.
    EXPECT_TRUE(Sent().empty()) << "switching on reports nothing";
    // The game's own setting stays on although the device refuses notifications.
    EXPECT_TRUE(toggle->EnablePush());

    State.reset();
    EXPECT_EQ(Quarvel::UI::PushSwitch::Get(), nullptr) << "a reset takes the controller out";
}

TEST_F(NotificationControllerTest, WithThePushSwitchOffOnlyRowsThatCannotBeDisabledArePosted) {
    // Both rows are required and fall into the first slot, at 60 and 90 minutes, so only the flag
    // tells them apart. The second slot keeps "soon" from being the last one, which would keep
    // everything.
    Table = std::make_shared<PushTable>(
        std::vector<PushRow>{{"optional_off", "GameRemind", "Required", true, 60}, {"always", "GameRemind", "Required", false, 90}},
        std::vector<Quarvel::Configs::PushNotificationTimeSlotData>{{"soon", 0, 240}, {"later", 240, 20000}});
    // The switch comes from the save here, so the loaded value must reach the scheduler without a
    // call of SetPushEnabled.
    Start(R"(<root version="4"><notifications enable_push="False"/></root>)");
    State->OnAppFocus(false);
    EXPECT_EQ(PendingIds(), (Lines{"always"}));
}

TEST_F(NotificationControllerTest, TheRecordLoadsOverItsDefaultsAndTakesTheCurrentVersion) {
    struct Case {
        const char* Save;
        bool EnablePush;
        bool PushRequested;
        bool SendLogs;
        int LastVersion;
        bool VersionUpdated;
    };
    // The last case holds values that cannot be read: "maybe" leaves the switch on and "x" leaves
    // the version at 0, as if neither were there. With version 1 saved, the record does not count
    // as updated.
    const Case cases[] = {
        {R"(<root version="4"/>)", true, false, false, 0, true},
        {R"(<root version="4"><notifications enable_push="False" push_requested="True" send_logs="True" version="1"/></root>)", false, true, true, 1,
         false},
        {R"(<root version="4"><notifications enable_push="maybe" version="x"/></root>)", true, false, false, 0, true},
    };
    // Each case starts a new state, so nothing loaded by the case before it remains.
    for (const auto& c : cases) {
        Start(c.Save);
        EXPECT_EQ(Notifications().PushEnabled(), c.EnablePush) << c.Save;
        EXPECT_EQ(Notifications().Record().PushRequested, c.PushRequested) << c.Save;
        EXPECT_EQ(Notifications().Record().EnableSendLogs, c.SendLogs) << c.Save;
        EXPECT_EQ(Notifications().LastVersion(), c.LastVersion) << c.Save;
        EXPECT_EQ(Notifications().VersionUpdated(), c.VersionUpdated) << c.Save;
        // The version that was loaded lives on in LastVersion() only; the record itself already
        // carries the current one.
        EXPECT_EQ(Notifications().Record().Version, NotificationController::Version) << c.Save;
    }
}

TEST_F(NotificationControllerTest, ChannelsAreNamedInTheCurrentLanguageOnePerFrame) {
    Start();
    // The language is noted at the start, before a frame has run.
    EXPECT_EQ(Notifications().Record().ChannelsLanguage, "English");
    Frames(10);
    // Sorted by id, so the order in which the channels were made does not matter.
    auto names = [] {
        Lines lines;
        for (const auto& c : Centre().Channels()) lines.push_back(c.Id + "=" + c.Name + " (" + c.Description + ")");
        std::sort(lines.begin(), lines.end());
        return lines;
    };
    EXPECT_EQ(names(), (Lines{"Delivery=Deliveries (When an upgrade has been delivered)", "Events=Reminders (Reminders to play)",
                              "Lives=Lives (When your lives are restored)", "Rewards=Rewards (Daily bonuses and rewards)"}));
    EXPECT_NE(SavedElement("notifications").find(R"(channels_language="English")"), std::string::npos);

    // The language changes before the event goes out, so the renaming reads the German texts.
    Engine::LocalizationManager::Instance().SetCurrentLanguage("German");
    Ostrel::Events::EventManager::Fire(Quarvel::Events::Settings_LanguageChange{});
    Frames(1);
    // Two of the four names are counted. Had all channels been renamed in one frame, the sum would
    // be 2; none or one of them passes.
    EXPECT_LT(std::count_if(Centre().Channels().begin(), Centre().Channels().end(), [](const auto& c) { return c.Name == "Lieferungen"; }) +
                  std::count_if(Centre().Channels().begin(), Centre().Channels().end(), [](const auto& c) { return c.Name == "Erinnerungen"; }),
              2)
        << "one channel per frame";
    Frames(10);
    // Still four lines: the channels are renamed under their ids, where adding new ones would give
    // eight.
    EXPECT_EQ(names(), (Lines{"Delivery=Lieferungen (Wenn ein Upgrade geliefert wurde)", "Events=Erinnerungen (Erinnerungen ans Spielen)",
                              "Lives=Leben (Wenn deine Leben wiederhergestellt sind)", "Rewards=Belohnungen (Tagesboni und Belohnungen)"}));
    EXPECT_NE(SavedElement("notifications").find(R"(channels_language="German")"), std::string::npos);
}

TEST_F(NotificationControllerTest, AChannelWithoutTranslationsIsLoggedAndLeftForItsFirstNotification) {
    // "Pigeon" is no known channel and reads as None, the name that the log line and the channel
    // id below carry.
    Table = std::make_shared<PushTable>(std::vector<PushRow>{{"pigeon", "GameRemind", "Required", true, 60, 0, 0, "", "", "Pigeon"}},
                                        std::vector<Quarvel::Configs::PushNotificationTimeSlotData>{{"all", 0, 20000}});
    // The capture has to exist before Start, or an error logged while the state starts would be
    // missed.
    Engine::ScopedLogCapture capture;
    Start();
    Frames(3);
    EXPECT_TRUE(capture->Contains(Engine::LogLevel::Error, "CreateChannel None can't get translation"));
    EXPECT_TRUE(Centre().Channels().empty());

    State->OnAppFocus(false);
    ASSERT_EQ(PendingIds(), (Lines{"pigeon"}));
    EXPECT_EQ(Centre().Pending().front().Title, "Notifications/pigeonTitle") << "the term itself";
    EXPECT_TRUE(capture->Contains(Engine::LogLevel::Error, "Missing translation for Notifications/pigeonTitle"));
    // Posting makes the channel that the start left out, so the notification still has one to go
    // to.
    ASSERT_EQ(Centre().Channels().size(), 1u);
    EXPECT_EQ(Centre().Channels().front().Id, "None");
}

// The row has no id, and posting it fails. The error has to end in the log inside OnAppFocus,
// because it would otherwise break the focus change for the whole state.
TEST_F(NotificationControllerTest, ABrokenTableNeverFailsTheFocusChange) {
    auto table = std::make_shared<PushTable>(std::vector<PushRow>{{"", "GameRemind", "Required", true, 60}},
                                             std::vector<Quarvel::Configs::PushNotificationTimeSlotData>{{"all", 0, 20000}});
    Table = table;
    Engine::ScopedLogCapture capture;
    Start();
    EXPECT_NO_THROW(State->OnAppFocus(false));
    EXPECT_TRUE(Centre().Pending().empty());
    EXPECT_TRUE(capture->Contains(Engine::LogLevel::Error, "NotificationController.OnAppFocus() Error"));
}

} // namespace
} // namespace QuarvelTest
