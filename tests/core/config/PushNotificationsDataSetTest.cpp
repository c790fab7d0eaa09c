/*
 * Loads a table of push notifications and checks how its rows are grouped by id and how their
 * texts turn into numbers and enum members. Building the dictionary also fills the Variants list
 * of the first row of each id, so a lookup by id or by kind yields that first row and leads on to
 * the others. Parsed values are kept on the row, apart from texts that match no enum member.
 */
#include "ConfigTestSupport.h"

#include "core/config/NotificationsListAsset.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace Quarvel::Configs;

class PushTable : public QuarvelTest::ConfigAssetsTest {
protected:
    // The rows are picked for their faults: the third repeats the id "a", and "b" has a lower-case
    // mechanic and a MaxLevel that is no number. The first row has no MinLevel.
    std::shared_ptr<PushNotificationsDataSet> Load() {
        Write("Configs/NotificationsListAsset.json", R"({"lastUpdateUtc": 5, "config": {
            "NotificationsList": [
                {"Id": "a", "Title": "t1", "Mechanic": "Delivery", "Channel": "Lives", "Type": "Groupable",
                 "Group": "Default", "ReturnType": "Day_07", "MaxLevel": "10", "TimeDelay": 30, "CanBeDisabled": true},
                {"Id": "b", "Title": "t2", "Mechanic": "delivery", "MinLevel": "3", "MaxLevel": "x"},
                {"Id": "a", "Title": "t3", "Mechanic": "Delivery"}
            ],
            "TimeSlotsList": [{"Id": "morning", "StartTime": 60, "EndTime": 120.5}]}})");
        return NotificationsListAsset::LoadDefault()->GetConfigData();
    }
};

TEST_F(PushTable, RowsOfOneIdAreVariantsOfTheFirst) {
    auto table = Load();
    const auto& dictionary = table->NotificationsDictionary();
    ASSERT_EQ(dictionary.Size(), 2U);
    EXPECT_EQ(dictionary.Keys(), (std::vector<std::string>{"a", "b"}));
    // Find returns a pointer to the stored value, which is itself a plain pointer to a row, hence
    // the dereference. The rows are owned by NotificationsList, so the table must outlive both
    // pointers.
    PushNotificationData* a = *dictionary.Find("a");
    PushNotificationData* b = *dictionary.Find("b");
    EXPECT_EQ(a, table->NotificationsList[0].get());
    // The first row is also the first of its own variants, so a caller can choose from Variants
    // alone. The later row's own list stays empty.
    EXPECT_EQ(a->Variants, (std::vector<PushNotificationData*>{a, table->NotificationsList[2].get()}));
    EXPECT_EQ(b->Variants, (std::vector<PushNotificationData*>{b}));
    EXPECT_TRUE(table->NotificationsList[2]->Variants.empty());
    EXPECT_EQ(&dictionary, &table->NotificationsDictionary());

    // "delivery" in lower case is no member; the third row is reached only as a variant.
    EXPECT_EQ(table->FindNotificationsFromKind(NotificationMechanic::Delivery), (std::vector<PushNotificationData*>{a}));
    EXPECT_TRUE(table->FindNotificationsFromKind(NotificationMechanic::LivesRestore).empty());
    EXPECT_EQ(table->TimeSlotsList.at(0), (PushNotificationTimeSlotData{"morning", 60.0F, 120.5F}));
}

TEST_F(PushTable, TextsParseOnceIntoBoundsAndMembers) {
    auto table = Load();
    auto& a = *table->NotificationsList[0];
    auto& b = *table->NotificationsList[1];
    // A missing or unreadable bound leaves that side open: no MinLevel gives the smallest int, and
    // the "x" of the second row gives the largest.
    EXPECT_EQ(a.MinLevelId(), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(a.MaxLevelId(), 10);
    EXPECT_EQ(b.MinLevelId(), 3);
    EXPECT_EQ(b.MaxLevelId(), std::numeric_limits<std::int32_t>::max());
    // The text was already parsed to 10 by the read above, so changing it to "2" has no effect.
    a.MaxLevel = "2";
    EXPECT_EQ(a.MaxLevelId(), 10); // kept

    EXPECT_EQ(a.NotificationMechanic(), NotificationMechanic::Delivery);
    EXPECT_EQ(a.NotificationChannel(), NotificationChannel::Lives);
    EXPECT_EQ(a.NotificationType(), NotificationType::Groupable);
    EXPECT_EQ(a.NotificationGroup(), NotificationGroup::Default);
    EXPECT_EQ(a.PlayerReturnType(), Quarvel::Core::State::ReturnedPlayerType::Day_07);
    EXPECT_EQ(b.NotificationMechanic(), NotificationMechanic::None);
    b.Mechanic = "DailyBonus"; // an unknown text is tried again on the next read
    EXPECT_EQ(b.NotificationMechanic(), NotificationMechanic::DailyBonus);
    EXPECT_TRUE(a.CanBeDisabled);
    EXPECT_EQ(a.TimeDelay, 30);
}

TEST(PushTableAlone, ARowWithoutIdFailsTheBuildAndChangesNothing) {
    PushNotificationsDataSet table;
    table.NotificationsList = {std::make_shared<PushNotificationData>(), std::make_shared<PushNotificationData>()};
    table.NotificationsList[0]->Id = "a";
    EXPECT_THROW(table.NotificationsDictionary(), std::invalid_argument);
    // The first row is valid, but the second has no id and fails the build. Had the first row
    // already been given a variant, the retry below would count it twice and find 3 variants
    // instead of 2.
    EXPECT_TRUE(table.NotificationsList[0]->Variants.empty());
    table.NotificationsList[1]->Id = "a";
    // The failed build left no dictionary behind, so this call builds a new one from the corrected
    // rows.
    EXPECT_EQ(table.NotificationsDictionary().Size(), 1U);
    EXPECT_EQ(table.NotificationsList[0]->Variants.size(), 2U);
}

} // namespace
