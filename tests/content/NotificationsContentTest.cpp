/*
 * Loads the default push table and walks it twice, first the notification rows and then the time
 * slots. Each row's texts are looked up among the localization terms and its enumeration texts are
 * parsed, while the mechanics met on the way are gathered for a rule that spans rows. The slot
 * pass carries the end of one slot into the check of the next. Checks inside the loops do not stop
 * the test, so one run reports every bad row by its id.
 */
#include "core/config/NotificationsListAsset.h"
#include "core/utils/EnumTraits.h"
#include "engine/localization/LocalizationManager.h"
#include "services/notifications/AndroidNotificationsPlatform.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <set>

namespace QuarvelTest {
namespace {

using namespace Quarvel::Configs;

// The shipped push table: every text a term, every enumeration text a known member, level
// bounds that are numbers, and slots that follow one another.
class NotificationsContentTest : public TestWorld {};

TEST_F(NotificationsContentTest, ThePushTableIsComplete) {
    const auto asset = NotificationsListAsset::LoadDefault();
    ASSERT_TRUE(asset);
    auto data = asset->GetConfigData();
    ASSERT_FALSE(data->NotificationsList.empty());
    auto& localization = Engine::LocalizationManager::Instance();
    // The terms are loaded before the loop because the row checks ask this shared manager for
    // them.
    localization.LoadAll();

    std::set<NotificationMechanic> mechanics;
    for (const auto& row : data->NotificationsList) {
        EXPECT_TRUE(localization.HasTerm(row->Title)) << row->Id << " " << row->Title;
        EXPECT_TRUE(localization.HasTerm(row->Text)) << row->Id << " " << row->Text;
        // Type and Group are parsed from the raw text. Mechanic and Channel below go through the
        // row's own accessors instead, where None is the failing answer, so a row cannot spell out
        // None there either.
        EXPECT_TRUE(Quarvel::Core::Utils::EnumTraits<NotificationType>::TryParseExact(row->Type)) << row->Id << " Type " << row->Type;
        EXPECT_TRUE(Quarvel::Core::Utils::EnumTraits<NotificationGroup>::TryParseExact(row->Group)) << row->Id << " Group " << row->Group;
        EXPECT_NE(row->NotificationMechanic(), NotificationMechanic::None) << row->Id << " Mechanic " << row->Mechanic;
        EXPECT_NE(row->NotificationChannel(), NotificationChannel::None) << row->Id << " Channel " << row->Channel;
        // An empty bound is allowed. Any other must survive the trip to a number and back: "12"
        // passes, while "012" or "12a" fails whatever number the accessor makes of it, since
        // to_string never prints those forms.
        EXPECT_TRUE(row->MinLevel.empty() || row->MinLevel == std::to_string(row->MinLevelId())) << row->Id << " MinLevel " << row->MinLevel;
        EXPECT_TRUE(row->MaxLevel.empty() || row->MaxLevel == std::to_string(row->MaxLevelId())) << row->Id << " MaxLevel " << row->MaxLevel;
        // The three mechanics named here may have neither time. A row of any other mechanic needs
        // a positive FixedTime or TimeDelay.
        EXPECT_TRUE(row->FixedTime > 0 || row->TimeDelay > 0 || row->NotificationMechanic() == NotificationMechanic::LivesRestore ||
                    row->NotificationMechanic() == NotificationMechanic::Delivery ||
                    row->NotificationMechanic() == NotificationMechanic::DeliveryGroup)
            << row->Id << " a timed row without a time is never posted";
        EXPECT_GE(row->FixedTime, 0) << row->Id;
        // The product is 1440, so 1439 is the largest value accepted.
        EXPECT_LT(row->FixedTime, 24 * 60) << row->Id;
        const std::string channel(Quarvel::Core::Utils::EnumTraits<NotificationChannel>::ToString(row->NotificationChannel()));
        using Quarvel::State::Notifications::AndroidNotificationsPlatform;
        // The term is built from the parsed channel's name, not from the row's text.
        EXPECT_TRUE(localization.HasTerm(AndroidNotificationsPlatform::ChannelNameTerm(channel))) << channel;
        EXPECT_TRUE(localization.HasTerm(AndroidNotificationsPlatform::ChannelDescTerm(channel))) << channel;
        mechanics.insert(row->NotificationMechanic());
    }
    // Two deliveries in one slot need a group row to become.
    EXPECT_TRUE(!mechanics.contains(NotificationMechanic::Delivery) || mechanics.contains(NotificationMechanic::DeliveryGroup));

    ASSERT_FALSE(data->TimeSlotsList.empty());
    // Starting from zero makes the first slot begin at 0. If it ends at 8, the next must begin at
    // exactly 8, so a gap and an overlap both fail.
    float end = 0.0F;
    for (const auto& slot : data->TimeSlotsList) {
        EXPECT_EQ(slot.StartTime, end) << slot.Id << " slots follow one another";
        EXPECT_GT(slot.EndTime, slot.StartTime) << slot.Id;
        end = slot.EndTime;
    }
}

} // namespace
} // namespace QuarvelTest
