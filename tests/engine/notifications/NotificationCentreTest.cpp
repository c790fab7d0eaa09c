/*
 * Checks that the notification centre keeps its pending list in a file, delivers what is due in
 * time order and copes with a damaged file, a changed time zone or no file. Most tests add
 * notifications through one centre, then open a second one on the same path, which stands for the
 * next start of the program. Callbacks write into a list of strings, so the order of showing and
 * receiving can be compared. Times are passed in, so no test waits for a clock.
 */
#include "engine/notifications/NotificationCentre.h"

#include "engine/Application.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/notifications/LocalTime.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace QuarvelTest {
namespace {

using Engine::LocalNotification;
using Engine::NotificationCentre;
using namespace std::chrono_literals;

class NotificationCentreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep parallel runs apart. The folder is emptied first
        // because a process id can come round again after a run that never reached TearDown.
        _folder = std::filesystem::temp_directory_path() /
                  ("quarvel_centre_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(_folder);
        std::filesystem::create_directories(_folder);
        File = _folder / std::string(NotificationCentre::FileName);
    }
    void TearDown() override { std::filesystem::remove_all(_folder); }

    static LocalNotification Make(int id, NotificationCentre::TimePoint at, std::string title) {
        LocalNotification n;
        n.Identifier = id;
        n.ChannelId = "Lives";
        n.Title = std::move(title);
        // The quotes and the line break need escaping in JSON, so a body that reads back unchanged
        // shows the text survived the round trip.
        n.Body = "body \"quoted\"\nline";
        n.FireTime = at;
        n.Payload = {{"Id", "lives_" + std::to_string(id)}};
        return n;
    }
    // A centre that records instead of showing.
    std::unique_ptr<NotificationCentre> Open(std::vector<std::string>& shown) {
        auto centre = std::make_unique<NotificationCentre>(File);
        // Both callbacks hold a reference to the caller's vector, which therefore has to outlive
        // the centre.
        centre->Presenter = [&shown](const LocalNotification& n) { shown.push_back("shown " + n.Title); };
        // at() throws if the payload was lost in saving, so a missing entry cannot pass unnoticed.
        centre->Received = [&shown](const LocalNotification& n) { shown.push_back("received " + n.Payload.at("Id")); };
        return centre;
    }

    // SetUp only works out this path and does not create the file, so a centre starts without one
    // unless the test writes it.
    std::filesystem::path File;

private:
    std::filesystem::path _folder;
};

const NotificationCentre::TimePoint T0{std::chrono::seconds{1767225600}};

TEST_F(NotificationCentreTest, ThePendingListOutlivesTheProcessAndDueOnesGoOutInTimeOrder) {
    std::vector<std::string> shown;
    {
        auto centre = Open(shown);
        // Added as 2 h, 1 h and 5 h, so the order of adding differs from the order of firing. At
        // T0 + 3 h the first two are due, number 2 before number 3, and number 4 stays.
        centre->Add(Make(3, T0 + 2h, "later"));
        centre->Add(Make(2, T0 + 1h, "Grüße"));
        centre->Add(Make(4, T0 + 5h, "last"));
    }
    auto centre = Open(shown);
    ASSERT_EQ(centre->Pending().size(), 3u);
    EXPECT_EQ(centre->Pending()[1].Body, "body \"quoted\"\nline");

    const auto due = centre->DeliverDue(T0 + 3h);
    ASSERT_EQ(due.size(), 2u);
    EXPECT_EQ(shown, (std::vector<std::string>{"shown Grüße", "received lives_2", "shown later", "received lives_3"}));
    EXPECT_EQ(Open(shown)->Pending().size(), 1u); // the delivered ones are gone from the file too

    centre->RemoveAllPending();
    EXPECT_TRUE(Open(shown)->Pending().empty());
}

TEST_F(NotificationCentreTest, AnUnreadableFileStartsEmptyAndIsReplacedOnTheNextChange) {
    // Three kinds of damage: no JSON at all, an entry with a wrong id type, and valid JSON without
    // the list. The inner block closes the stream, so the text is on disk before the centre reads
    // it.
    for (const std::string bad : {"not json", R"({"pending": [{"id": "x"}]})", R"({"other": 1})"}) {
        { std::ofstream(File) << bad; }
        std::vector<std::string> shown;
        auto centre = Open(shown);
        EXPECT_TRUE(centre->Pending().empty()) << bad;
        centre->Add(Make(2, T0, "again"));
        EXPECT_EQ(Open(shown)->Pending().size(), 1u) << bad;
    }
}

TEST_F(NotificationCentreTest, AZoneChangeBeforeDeliveryIsLoggedAndTheUtcTimeHolds) {
    Engine::Application::Instance(); // the zone slot resets with the application
    Engine::ILocalTime::SetCurrent(std::make_shared<Engine::FixedZoneLocalTime>(1h));
    std::vector<std::string> shown;
    {
        auto centre = Open(shown);
        centre->Add(Make(2, T0 + 1h, "before"));
    }
    // The player flies from UTC+1 to UTC+5:30 while the game is closed.
    Engine::ILocalTime::SetCurrent(std::make_shared<Engine::FixedZoneLocalTime>(5h + 30min));
    auto centre = Open(shown);
    Engine::ScopedLogCapture capture;
    // The fire time is the instant T0 + 1 h, and reaching it exactly counts as due. Had the wall
    // clock time been kept instead, the move of 4 h 30 min eastwards would have made it due at T0
    // - 3 h 30 min, and this call would already deliver it.
    EXPECT_TRUE(centre->DeliverDue(T0 + 59min).empty());
    ASSERT_EQ(centre->DeliverDue(T0 + 1h).size(), 1u);
    EXPECT_EQ(shown, (std::vector<std::string>{"shown before", "received lives_2"}));
    EXPECT_TRUE(capture->Contains(Engine::LogLevel::Warning, "scheduled at UTC offset 3600 s, the zone is now at 19800 s"));
    Engine::Application::Shutdown();
}

TEST_F(NotificationCentreTest, WithoutAFileTheListLivesInMemory) {
    std::vector<std::string> shown;
    // The braces matter: with round brackets this line would declare a function.
    NotificationCentre centre{std::filesystem::path()};
    centre.Add(Make(2, T0, "memory"));
    EXPECT_EQ(centre.Pending().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(File));
    // This is the centre's own Open, not the fixture's helper. It takes the entry off the list,
    // and works here with neither callback set.
    EXPECT_TRUE(centre.Open(2));
    EXPECT_TRUE(centre.Pending().empty());
}

} // namespace
} // namespace QuarvelTest
