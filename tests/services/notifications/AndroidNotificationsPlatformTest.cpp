/*
 * Checks how AndroidNotificationsPlatform turns a configuration row plus a time and text arguments
 * into an entry of the NotificationCentre. Texts are looked up as translation terms and then
 * formatted, the trigger time is adjusted against the current time, and the result is posted with
 * an identifier and a channel. The clock, time zone and language are all fixed by the fixture, so
 * the expected times and texts are exact.
 */
#include "services/notifications/NotificationTestSupport.h"

#include "engine/Log.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/notifications/NotificationCentre.h"
#include "services/notifications/AndroidNotificationsPlatform.h"
#include "services/notifications/ScheduledNotificationData.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace QuarvelTest {
namespace {

using Quarvel::State::Notifications::AndroidNotificationsPlatform;
using Quarvel::State::Notifications::ScheduledNotificationData;
using namespace std::chrono_literals;

// The platform's clock returns this constant, so time stands still however long a test runs.
const auto Now = Utc(2026, 1, 5, 12, 0);

class AndroidNotificationsPlatformTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // Local time is one hour ahead of UTC, which makes the two times in the send log differ.
        Engine::ILocalTime::SetCurrent(std::make_shared<Engine::FixedZoneLocalTime>(1h));
        Engine::LocalizationManager::Instance().AddLanguageJson(
            R"({"language": "Test", "code": "te", "terms": {"Notifications/OrderTitle": "{0} is waiting for {1}", "Notifications/OrderText": "Order {0}",
                "Notifications/EventsChannelName": "Reminders", "Notifications/EventsChannelDesc": "Reminders to play"}})",
            "test");
        Engine::LocalizationManager::Instance().SetCurrentLanguage("Test");
        // Title and Text hold translation terms, not shown text. Channel is an id as well:
        // "Events" leads to the terms EventsChannelName and EventsChannelDesc.
        Row.Id = "order";
        Row.Title = "Notifications/OrderTitle";
        Row.Text = "Notifications/OrderText";
        Row.Channel = "Events";
        Row.Group = "Default";
        Row.LayoutId = "push_layout";
        Row.BackImage = "back_blue";
        Row.IconSmall = "small";
        Row.IconLarge = "large";
    }
    // The data points at the fixture's Row instead of holding its own, so Row must outlive it.
    // Both argument lists start empty.
    ScheduledNotificationData At(ScheduledNotificationData::TimePoint time) { return {&Row, time, {}, {}}; }

    // Centre is declared before Platform because the platform is constructed on it; members are
    // also destroyed in reverse, so the platform goes first.
    Engine::NotificationCentre Centre{std::filesystem::path()};
    AndroidNotificationsPlatform Platform{Centre, [] { return Now; }};
    Quarvel::Configs::PushNotificationData Row;
};

TEST_F(AndroidNotificationsPlatformTest, TextsAreTranslatedThenFormatted) {
    auto scheduled = At(Now + 1h);
    // The second argument looks like a placeholder itself. Formatting in one pass puts it in as
    // plain text; replacing {0} and {1} in repeated passes could expand it.
    scheduled.titleArguments = {"Anna", "{1}"};
    scheduled.bodyArguments = {"42"};
    EXPECT_EQ(scheduled.LocalizedTitle(), "Anna is waiting for {1}") << "an argument is not formatted again";
    EXPECT_EQ(scheduled.LocalizedBody(), "Order 42");
    EXPECT_EQ(At(Now).LocalizedBody(), "Order {0}") << "no arguments, no formatting";

    Engine::ScopedLogCapture capture;
    // One argument for a text that needs {0} and {1}: the call logs an error naming the term and
    // falls back to the translated text.
    scheduled.titleArguments = {"only one"};
    EXPECT_EQ(scheduled.LocalizedTitle(), "{0} is waiting for {1}") << "a text the arguments do not fit is shown unformatted";
    EXPECT_TRUE(capture->Contains(Engine::LogLevel::Error, "Notifications/OrderTitle"));
}

TEST_F(AndroidNotificationsPlatformTest, TheTriggerIsAtLeastTenSecondsAhead) {
    struct Case {
        ScheduledNotificationData::TimePoint Time;
        ScheduledNotificationData::TimePoint Expected;
    };
    // The delay is cut to whole seconds and then raised to at least ten: 90.5 s becomes 90 s, 9 s
    // becomes 10 s, and one hour ago also becomes 10 s from now.
    const Case cases[] = {
        {Now + 1h, Now + 1h},  {Now + 10s, Now + 10s}, {Now + 9s, Now + 10s}, {Now + 90500ms, Now + 90s}, // whole seconds, towards zero
        {Now - 1h, Now + 10s},                                                                            // already past
    };
    for (const auto& c : cases) {
        Platform.SendNotification(At(c.Time), false);
        EXPECT_EQ(Centre.Pending().back().FireTime, c.Expected);
    }
}

TEST_F(AndroidNotificationsPlatformTest, IdentifiersCountPerRunAndWrapAfter9999) {
    // The first notification of a run gets 2, so index i gets i + 2: index 9997 gets 9999, and the
    // one after it wraps to 1.
    for (int i = 0; i < AndroidNotificationsPlatform::MaxIdentifier; ++i) Platform.SendNotification(At(Now + 1h), false);
    EXPECT_EQ(Centre.Pending().front().Identifier, 2);
    EXPECT_EQ(Centre.Pending()[9997].Identifier, 9999);
    EXPECT_EQ(Centre.Pending().back().Identifier, 1) << "the 9999th of a run is followed by 1";
    ASSERT_EQ(Centre.Channels().size(), 1u) << "the channel is made once per run";
    EXPECT_EQ(Centre.Channels().front().Name, "Reminders");

    // Dispose() takes the channel away; the pending list is checked after the separate
    // ResetNotifications().
    Platform.Dispose();
    EXPECT_TRUE(Centre.Channels().empty());
    Platform.ResetNotifications();
    EXPECT_TRUE(Centre.Pending().empty());
}

// Texts that reach the pending list's file: it stays readable, and the next run finds each
// notification with its texts as posted.
TEST_F(AndroidNotificationsPlatformTest, AwkwardTextsSurviveThePendingListOnDisk) {
    struct Case {
        const char* Name;
        std::string Argument;
        std::string Title; // as the next run reads it
    };
    // Expected titles follow from "{0} is waiting for {1}" with the case's argument and "x".
    // Backslashes, quotes and newlines must come back unchanged, and the invalid byte FF comes
    // back as EF BF BD, the replacement character U+FFFD.
    const Case cases[] = {
        {"quotes and a backslash", R"("Anna" \ co)", R"("Anna" \ co is waiting for x)"},
        {"a newline", "two\nlines", "two\nlines is waiting for x"},
        {"non-ASCII", "J\xC3\xBCrgen \xF0\x9F\x8D\x94", "J\xC3\xBCrgen \xF0\x9F\x8D\x94 is waiting for x"},
        {"broken UTF-8 is replaced", "a\xFF", "a\xEF\xBF\xBD is waiting for x"},
    };
    QuarvelTest::TempDir folder;
    const auto file = folder.Path() / std::string(Engine::NotificationCentre::FileName);
    {
        // The inner scope destroys the platform and the centre before the file is opened again, as
        // the end of a run would.
        Engine::NotificationCentre centre{file};
        AndroidNotificationsPlatform platform{centre, [] { return Now; }};
        for (const auto& c : cases) {
            auto scheduled = At(Now + 1h);
            scheduled.titleArguments = {c.Argument, "x"};
            platform.SendNotification(scheduled, false);
        }
    }
    // The capture is opened before the second centre is built, because an unreadable file would be
    // reported while it loads.
    Engine::ScopedLogCapture capture;
    Engine::NotificationCentre again{file};
    EXPECT_FALSE(capture->Contains(Engine::LogLevel::Error, "NotificationCentre"));
    // A lost or doubled entry would shift the list, and the loop below pairs entries with cases by
    // index.
    ASSERT_EQ(again.Pending().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& posted = again.Pending()[i];
        EXPECT_EQ(posted.Title, cases[i].Title) << cases[i].Name;
        EXPECT_EQ(posted.CustomTexts.at("content_title"), cases[i].Title) << cases[i].Name;
        EXPECT_EQ(posted.Payload, (std::map<std::string, std::string>{{"Id", "order"}})) << cases[i].Name;
        EXPECT_EQ(posted.FireTime, Now + 1h) << cases[i].Name;
    }
}

TEST_F(AndroidNotificationsPlatformTest, TheSendLogNamesEverythingPosted) {
    Engine::ScopedLogCapture capture;
    // 18:30 UTC is 19:30 in the fixture's zone; both appear in the log line.
    auto scheduled = At(Utc(2026, 1, 5, 18, 30));
    scheduled.titleArguments = {"Anna", "fries"};
    scheduled.bodyArguments = {"7"};
    Platform.SendNotification(scheduled, false);
    // The second argument of SendNotification switches the log line on; with false the
    // notification is posted silently.
    EXPECT_FALSE(capture->Contains("[AndroidNotifications]"));
    Platform.SendNotification(scheduled, true);
    EXPECT_TRUE(capture->Contains(
        Engine::LogLevel::Info,
        "[AndroidNotifications] Send: notificationId=order, UtcTime=2026-01-05 18:30:00, LocalTime=2026-01-05 19:30:00, layoutId=push_layout, "
        "title=Anna is waiting for fries, text=Order 7, smallIcon=small, largeIcon=large, channelId=Events, groupId=Default, "
        "channelName=Reminders, channelDesc=Reminders to play"));
    const auto& posted = Centre.Pending().back();
    EXPECT_EQ(posted.Payload, (std::map<std::string, std::string>{{"Id", "order"}}));
    // The view's name is made of LayoutId and BackImage joined by an underscore: "push_layout" and
    // "back_blue".
    EXPECT_EQ(posted.CustomView, "push_layout_back_blue");
    EXPECT_EQ(posted.Icon, "small");
    EXPECT_EQ(posted.LargeIcon, "large");
    // The group's visible name is the translated channel name, not the row's Group, which appears
    // in the log as groupId=Default.
    EXPECT_EQ(posted.ChannelGroupName, "Reminders");
}

} // namespace
} // namespace QuarvelTest
