/*
 * Checks the scheduler alone, without a game state: table rows and a set of facts go in, and pairs
 * of row id and due time come out. Facts and Schedule build the input and shorten the result, so a
 * case needs only the values that matter to it. Times count from one fixed noon, which lets the
 * expected moments be worked out by hand. The tests cover thinning by slot, night hours, timed
 * rows, level bounds and texts the table does not know.
 */
#include "services/notifications/NotificationTestSupport.h"

#include "services/notifications/NotificationScheduler.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <utility>
#include <vector>

namespace QuarvelTest {
namespace {

using Engine::FixedZoneLocalTime;
using Quarvel::Configs::PushNotificationTimeSlotData;
using Quarvel::State::Notifications::NotificationFacts;
using Quarvel::State::Notifications::NotificationScheduler;
using TimePoint = Engine::ILocalTime::TimePoint;
using Posted = std::vector<std::pair<std::string, TimePoint>>;
using namespace std::chrono_literals;

const FixedZoneLocalTime Greenwich{0s};
// An offset that is not a whole number of hours shows up code that rounds the zone to hours.
const FixedZoneLocalTime HalfHour{5h + 30min};
const TimePoint Now = Utc(2026, 1, 5, 12, 0); // a Monday noon

// Soon (4 h), today (to 24 h), and the rest of two weeks (the last slot keeps everything).
const std::vector<PushNotificationTimeSlotData> Slots = {{"soon", 0, 240}, {"today", 240, 1440}, {"weeks", 1440, 20160}};

const PushRow Delivery{"delivery", "Delivery", "Delivery"};
// Takes the place of the delivery rows once a slot holds two or more of them; for a single
// delivery it posts nothing.
const PushRow Group{"group", "DeliveryGroup", "Delivery"};
// Required, so thinning a slot does not remove it.
const PushRow Lives{"lives", "LivesRestore", "Required"};

// A reminder due the given minutes from now. The type decides whether it survives the thinning of
// its slot.
PushRow Remind(std::string id, std::string type, int delayMinutes, bool canBeDisabled = true) {
    return {std::move(id), "GameRemind", std::move(type), canBeDisabled, delayMinutes};
}

// By default nothing is due: lives are 5 of 5 and no delivery is under way. Deliveries are given
// as the time left from now, and with 3 lives the two missing ones take 2 x 30 = 60 minutes.
NotificationFacts Facts(std::vector<std::chrono::milliseconds> deliveries = {}, int lives = 5) {
    NotificationFacts facts;
    facts.Now = Now;
    facts.Lives = lives;
    facts.MaxLives = 5;
    facts.LifeRestoreTime = 30min;
    facts.Deliveries = std::move(deliveries);
    facts.DailyBonusUnlocked = true;
    facts.PlayerReturnUnlocked = true;
    // The level that the bounds of the timed rows are compared with.
    facts.Level = 5;
    return facts;
}

Posted Schedule(const std::vector<PushRow>& rows, const NotificationFacts& facts, bool pushEnabled = true, const Engine::ILocalTime& zone = Greenwich,
                const std::vector<PushNotificationTimeSlotData>& slots = Slots) {
    // A new table and scheduler for each call, so no case can influence the next.
    NotificationScheduler scheduler(std::make_shared<PushTable>(rows, slots));
    scheduler.PushEnabled = pushEnabled;
    scheduler.EnableLogs = false;
    Posted posted;
    // The id is copied out because pushNotificationData points into a table that was made for this
    // call only. The order of the result is kept, and the comparisons rely on it.
    for (const auto& n : scheduler.ScheduleNotifications(facts, zone)) posted.emplace_back(n.pushNotificationData->Id, n.scheduleTime);
    return posted;
}

class NotificationSchedulerTest : public TestWorld {};

TEST_F(NotificationSchedulerTest, SlotsGatherAndThinTheNotifications) {
    struct Case {
        const char* Name;
        std::vector<PushRow> Rows;
        NotificationFacts Facts;
        bool PushEnabled;
        Posted Expected;
    };
    // Worked from noon: 690 minutes later is 23:30, so the delivery moves to 09:00 on the 6th, and
    // 2130 minutes is 23:30 a day later, which gives 09:00 on the 7th. Daytime deliveries at 60
    // and 90 share the first slot and become one group at its end, minute 240. Night ones at 690
    // and 705 take the morning instead of their slot's end. Minute 20161 lies one past the last
    // slot. Of two optional rows the first in the table wins, although the second is due earlier.
    const Case cases[] = {
        {"full lives post no lives notification", {Lives}, Facts(), true, {}},
        {"two lives missing: both restore times", {Lives}, Facts({}, 3), true, {{"lives", Now + 60min}}},
        {"one delivery is posted unchanged", {Delivery, Group}, Facts({60min}), true, {{"delivery", Now + 60min}}},
        {"two deliveries in a slot become the group at the slot's end", {Delivery, Group}, Facts({60min, 90min}), true, {{"group", Now + 240min}}},
        {"deliveries in different slots stay apart",
         {Delivery, Group},
         Facts({60min, 300min}),
         true,
         {{"delivery", Now + 60min}, {"delivery", Now + 300min}}},
        {"23:30 goes to the next morning", {Delivery, Group}, Facts({690min}), true, {{"delivery", Utc(2026, 1, 6, 9, 0)}}},
        {"two night deliveries: the group at that morning", {Delivery, Group}, Facts({690min, 705min}), true, {{"group", Utc(2026, 1, 6, 9, 0)}}},
        // Days ahead, even in the last slot: the morning after their own night, not tomorrow's.
        {"night deliveries days ahead use their own morning", {Delivery, Group}, Facts({2130min, 2140min}), true, {{"group", Utc(2026, 1, 7, 9, 0)}}},
        {"a night delivery days ahead alone keeps its morning", {Delivery, Group}, Facts({2130min}), true, {{"delivery", Utc(2026, 1, 7, 9, 0)}}},
        {"outside every slot is dropped", {Delivery, Group}, Facts({20161min}), true, {}},
        {"push off keeps only rows that cannot be disabled",
         {Lives, Remind("remind", "Required", 60, false)},
         Facts({}, 4),
         false,
         {{"remind", Now + 60min}}},
        {"a required one leaves no room for an optional one",
         {Lives, Remind("remind", "Optional", 60)},
         Facts({}, 4),
         true,
         {{"lives", Now + 30min}}},
        {"the first optional one when nothing else is kept",
         {Remind("first", "Optional", 90), Remind("second", "Optional", 60)},
         Facts(),
         true,
         {{"first", Now + 90min}}},
        {"groupable and untyped ones are not kept in an early slot",
         {Remind("groupable", "Groupable", 60), Remind("untyped", "None", 70)},
         Facts(),
         true,
         {}},
        {"the last slot keeps everything",
         {Remind("groupable", "Groupable", 3000), Remind("a", "Optional", 3010), Remind("b", "Optional", 3020)},
         Facts(),
         true,
         {{"groupable", Now + 3000min}, {"a", Now + 3010min}, {"b", Now + 3020min}}},
    };
    // Whole lists are compared, so an extra notification or another order fails too.
    for (const auto& c : cases) EXPECT_EQ(Schedule(c.Rows, c.Facts, c.PushEnabled), c.Expected) << c.Name;
}

TEST_F(NotificationSchedulerTest, TimedRowsFollowTheirRuleAndLevelBounds) {
    struct Case {
        const char* Name;
        PushRow Row;
        Posted Expected;
    };
    // After the type, a row lists: can be disabled, delay, fixed day, fixed time, lowest level,
    // highest level. A fixed time is in minutes after midnight, so 600 is 10:00. Day 0 and day 1
    // both give the 6th here, day 2 the 7th. The level is 5, so a lowest level of 6 or a highest
    // of 4 shuts a row out, while 5 to 5 lets it in.
    const Case cases[] = {
        {"fixed time 600 on day 0: tomorrow at 10:00", {"fixed", "DailyBonus", "Required", true, 0, 0, 600}, {{"fixed", Utc(2026, 1, 6, 10, 0)}}},
        {"fixed time 600 on day 2: the day after tomorrow",
         {"fixed", "PlayerReturn", "Required", true, 0, 2, 600},
         {{"fixed", Utc(2026, 1, 7, 10, 0)}}},
        {"a fixed time wins over a delay", {"fixed", "GameRemind", "Required", true, 60, 1, 600}, {{"fixed", Utc(2026, 1, 6, 10, 0)}}},
        {"a delay counts from now", {"delay", "GameRemind", "Required", true, 60}, {{"delay", Now + 60min}}},
        {"neither: skipped", {"none", "GameRemind", "Required"}, {}},
        {"below the lowest level", {"low", "GameRemind", "Required", true, 60, 0, 0, "6"}, {}},
        {"above the highest level", {"high", "GameRemind", "Required", true, 60, 0, 0, "", "4"}, {}},
        {"the bounds themselves count", {"in", "GameRemind", "Required", true, 60, 0, 0, "5", "5"}, {{"in", Now + 60min}}},
        {"a bound that is no number is no bound", {"text", "GameRemind", "Required", true, 60, 0, 0, "first", "x5"}, {{"text", Now + 60min}}},
    };
    for (const auto& c : cases) EXPECT_EQ(Schedule({c.Row}, Facts()), c.Expected) << c.Name;

    // Locked features post nothing of theirs.
    auto locked = Facts();
    locked.DailyBonusUnlocked = false;
    locked.PlayerReturnUnlocked = false;
    // Both rows are required and have a delay, so a result here would mean that a lock was
    // ignored.
    EXPECT_TRUE(Schedule({{"bonus", "DailyBonus", "Required", true, 60}, {"return", "PlayerReturn", "Required", true, 60}}, locked).empty());
}

// The same 330 minutes end at 17:30 in Greenwich and would stay as they are, so this fails if the
// night is judged by UTC. 09:00 in the zone is 03:30 UTC.
TEST_F(NotificationSchedulerTest, AHalfHourZoneMovesNightTimesToItsOwnMorning) {
    // Noon UTC is 17:30 there; 5.5 h later it is 23:00, so the delivery waits for 09:00 local.
    EXPECT_EQ(Schedule({Delivery, Group}, Facts({330min}), true, HalfHour), (Posted{{"delivery", Utc(2026, 1, 6, 3, 30)}}));
    // 4 h later it is 21:30 there: daytime, kept as it is.
    EXPECT_EQ(Schedule({Delivery, Group}, Facts({240min}), true, HalfHour), (Posted{{"delivery", Now + 240min}}));
}

TEST_F(NotificationSchedulerTest, UnknownTableTextsReadAsNoneAndPostNothing) {
    const PushRow unknownMechanic{"teleport", "Teleport", "Required", true, 60};
    const PushRow unknownType{"urgent", "Delivery", "Urgent"};
    const PushRow unknownChannel{"pigeon", "GameRemind", "Required", true, 60, 0, 0, "", "", "Pigeon"};
    // Built directly, because Schedule returns only ids and times and the readings of the rows are
    // wanted here.
    PushTable table({unknownMechanic, unknownType, unknownChannel}, Slots);
    auto& rows = table.GetConfigData()->NotificationsList;
    EXPECT_EQ(rows[0]->NotificationMechanic(), Quarvel::Configs::NotificationMechanic::None);
    EXPECT_EQ(rows[1]->NotificationType(), Quarvel::Configs::NotificationType::None);
    EXPECT_EQ(rows[2]->NotificationChannel(), Quarvel::Configs::NotificationChannel::None);
    // The table gives each row the group "Default", so this text is known even on the row with the
    // unknown channel.
    EXPECT_EQ(rows[2]->NotificationGroup(), Quarvel::Configs::NotificationGroup::Default);

    // The unknown mechanic is never scheduled, the untyped delivery is thinned away, the
    // reminder of an unknown channel still goes out.
    EXPECT_EQ(Schedule({unknownMechanic, unknownType, unknownChannel}, Facts({60min})), (Posted{{"pigeon", Now + 60min}}));
}

// Each enumeration of a row reads its text by exact member name; anything else is 0.
TEST_F(NotificationSchedulerTest, ATextWithoutAMemberReadsAsZeroInEveryEnumeration) {
    using Row = Quarvel::Configs::PushNotificationData;
    // Ties a text field of the row to the method that reads it, so one loop can check all four
    // enumerations. Read is a plain function pointer, so the lambdas below cannot capture
    // anything.
    struct Field {
        const char* Name;
        std::string Row::*Text;
        const char* Member; // a known text, read as its non-zero value
        int (*Read)(Row&);
    };
    const Field fields[] = {
        {"Type", &Row::Type, "Required", [](Row& r) { return static_cast<int>(r.NotificationType()); }},
        {"Channel", &Row::Channel, "Lives", [](Row& r) { return static_cast<int>(r.NotificationChannel()); }},
        {"Group", &Row::Group, "Default", [](Row& r) { return static_cast<int>(r.NotificationGroup()); }},
        {"Mechanic", &Row::Mechanic, "GameRemind", [](Row& r) { return static_cast<int>(r.NotificationMechanic()); }},
    };
    for (const auto& field : fields) {
        const std::string member = field.Member;
        std::string lower = member;
        // tolower is undefined for negative values, hence the cast to unsigned char first.
        for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Case, a space on either side and a number all spoil the match. "None" is a real member,
        // but its value is 0 as well.
        for (const std::string& text :
             {std::string(), std::string("Pigeon"), lower, " " + member, member + " ", std::string("1"), std::string("None")}) {
            // A new row for each text, so an earlier reading cannot carry over.
            Row row;
            row.*field.Text = text;
            EXPECT_EQ(field.Read(row), 0) << field.Name << " '" << text << "'";
        }
        Row known;
        known.*field.Text = member;
        // The counterpart: a reader that gave 0 for everything would pass the loop above.
        EXPECT_NE(field.Read(known), 0) << field.Name;
    }
}

TEST_F(NotificationSchedulerTest, ARowOfAnUnknownGroupIsStillPosted) {
    auto table = std::make_shared<PushTable>(std::vector<PushRow>{Remind("remind", "Required", 60)}, Slots);
    auto& row = *table->GetConfigData()->NotificationsList.front();
    // PushTable always writes "Default", so the unknown group is set in the shared data, before
    // the scheduler reads it.
    row.Group = "Cluster";
    NotificationScheduler scheduler(table);
    scheduler.EnableLogs = false;
    const auto posted = scheduler.ScheduleNotifications(Facts(), Greenwich);
    ASSERT_EQ(posted.size(), 1u);
    // The result points at the table's own row, not at a copy.
    EXPECT_EQ(posted.front().pushNotificationData, &row);
    EXPECT_EQ(posted.front().scheduleTime, Now + 60min);
    EXPECT_EQ(row.NotificationGroup(), Quarvel::Configs::NotificationGroup::None);
}

// With 1 of 5 lives the restore is due in 120 minutes and would fall into the first of the usual
// slots, so only the empty slot list explains the empty result.
TEST_F(NotificationSchedulerTest, NoSlotsPostNothing) { EXPECT_TRUE(Schedule({Lives}, Facts({}, 1), true, Greenwich, {}).empty()); }

} // namespace
} // namespace QuarvelTest
