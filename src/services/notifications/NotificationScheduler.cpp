/*
 * Builds the list of notifications to post from the game's facts and the configured table. The Add
 * methods first collect every candidate with its time in scheduledNotifications, and Prepare then
 * sorts them into time slots, moves night-time ones to the next morning and thins each slot. The
 * member is only a work list: it is cleared at the start and is empty again when Prepare returns.
 * Results hold plain pointers to the table's rows and are ordered by time.
 */
#include "services/notifications/NotificationScheduler.h"

#include "engine/Log.h"
#include "services/notifications/NotificationTimes.h"

#include <algorithm>
#include <iterator>

namespace Quarvel::State::Notifications {

namespace {

using Configs::NotificationMechanic;
using Configs::NotificationType;
using TimePoint = ScheduledNotificationData::TimePoint;

// The same pair is declared in two places; the build stops if one is changed alone.
static_assert(NotificationScheduler::Morning == NotificationTimes::Morning && NotificationScheduler::Evening == NotificationTimes::Evening);

// The cast is needed because a span in fractional minutes does not convert to the clock's own
// ticks by itself: 1.5 minutes becomes 90 s.
template <typename Rep, typename Period>
TimePoint After(TimePoint from, std::chrono::duration<Rep, Period> span) {
    return from + std::chrono::duration_cast<TimePoint::duration>(span);
}

TimePoint AfterMinutes(TimePoint from, double minutes) { return After(from, std::chrono::duration<double, std::ratio<60>>(minutes)); }

// A slot of the prepared schedule: a configured one, or the synthetic one of a morning.
struct Slot {
    double EndTime = 0.0; // minutes from now
    // Set for the last configured slot, which is not thinned.
    bool KeepsAll = false;
    std::vector<ScheduledNotificationData> Items;
};

} // namespace

std::vector<ScheduledNotificationData> NotificationScheduler::ScheduleNotifications() {
    return ScheduleNotifications(NotificationFacts::FromGame(), Engine::ILocalTime::Current());
}

// Without a table the result is empty and an error is logged. The order of the Add calls matters
// where times are equal and where a slot keeps its first optional notification, since later steps
// preserve it.
std::vector<ScheduledNotificationData> NotificationScheduler::ScheduleNotifications(const NotificationFacts& facts, const Engine::ILocalTime& zone) {
    scheduledNotifications.clear();
    const auto data = configProvider ? configProvider->GetConfigData() : nullptr;
    if (!data) {
        Engine::Log::Error("NotificationScheduler.ScheduleNotifications() no notification table");
        return {};
    }
    AddLives(*data, facts);
    AddTimed(*data, NotificationMechanic::GameRemind, facts, zone);
    AddDeliveries(*data, facts);
    if (facts.DailyBonusUnlocked) AddTimed(*data, NotificationMechanic::DailyBonus, facts, zone);
    if (facts.PlayerReturnUnlocked) AddTimed(*data, NotificationMechanic::PlayerReturn, facts, zone);
    auto prepared = Prepare(*data, facts, zone);
    if (EnableLogs) {
        for (const auto& n : prepared)
            Engine::Log::Info("NotificationScheduler: {0} at {1} UTC", n.pushNotificationData->Id, NotificationTimes::UtcText(n.scheduleTime));
    }
    return prepared;
}

// The time is when all missing lives are back: with 2 of 5 lives and 30 minutes each, 3 × 30 gives
// 90 minutes from now. Full lives add nothing.
void NotificationScheduler::AddLives(Configs::PushNotificationsDataSet& data, const NotificationFacts& facts) {
    if (facts.Lives >= facts.MaxLives) return;
    const auto at = After(facts.Now, facts.LifeRestoreTime * static_cast<std::int64_t>(facts.MaxLives - facts.Lives));
    for (auto* row : data.FindNotificationsFromKind(NotificationMechanic::LivesRestore)) scheduledNotifications.push_back({row, at, {}, {}});
}

void NotificationScheduler::AddDeliveries(Configs::PushNotificationsDataSet& data, const NotificationFacts& facts) {
    const auto rows = data.FindNotificationsFromKind(NotificationMechanic::Delivery);
    // Every delivery is paired with every delivery row, so 3 deliveries and 2 rows make 6
    // candidates.
    for (const auto left : facts.Deliveries) {
        for (auto* row : rows) scheduledNotifications.push_back({row, After(facts.Now, left), {}, {}});
    }
}

void NotificationScheduler::AddTimed(Configs::PushNotificationsDataSet& data, NotificationMechanic mechanic, const NotificationFacts& facts,
                                     const Engine::ILocalTime& zone) {
    for (auto* row : data.FindNotificationsFromKind(mechanic)) {
        // Both limits are inclusive.
        if (facts.Level < row->MinLevelId() || facts.Level > row->MaxLevelId()) continue;
        // A fixed time wins over a delay when a row has both; a row with neither above zero is not
        // scheduled.
        if (row->FixedTime > 0) {
            scheduledNotifications.push_back({row, NotificationTimes::FixedTime(zone, facts.Now, row->FixedDay, row->FixedTime), {}, {}});
        } else if (row->TimeDelay > 0) {
            scheduledNotifications.push_back({row, After(facts.Now, std::chrono::minutes{row->TimeDelay}), {}, {}});
        }
    }
}

std::vector<ScheduledNotificationData> NotificationScheduler::Prepare(Configs::PushNotificationsDataSet& data, const NotificationFacts& facts,
                                                                      const Engine::ILocalTime& zone) {
    const TimePoint now = facts.Now;
    // The mornings come first, earliest first; each night-time notification joins the morning
    // after its own time, so one days ahead is thinned with its own day.
    std::vector<std::pair<TimePoint, Slot>> mornings;
    const TimePoint firstMorning = NotificationTimes::NextMorning(zone, now);
    mornings.push_back({firstMorning, Slot{std::chrono::duration<double, std::ratio<60>>(firstMorning - now).count(), false, {}}});
    // Finds the slot of a morning or inserts it in date order: with days 1 and 3 present, day 2
    // goes between them. An insertion can move the other slots, so the returned reference must be
    // used at once and not kept.
    auto morningSlot = [&](TimePoint morning) -> Slot& {
        auto found = std::find_if(mornings.begin(), mornings.end(), [&](const auto& m) { return m.first >= morning; });
        if (found != mornings.end() && found->first == morning) return found->second;
        return mornings.insert(found, {morning, Slot{std::chrono::duration<double, std::ratio<60>>(morning - now).count(), false, {}}})->second;
    };

    std::vector<Slot> configured(data.TimeSlotsList.size());
    for (std::size_t i = 0; i < data.TimeSlotsList.size(); ++i) {
        const auto& slotData = data.TimeSlotsList[i];
        Slot& slot = configured[i];
        slot.EndTime = slotData.EndTime;
        slot.KeepsAll = i + 1 == data.TimeSlotsList.size();
        const TimePoint from = AfterMinutes(now, slotData.StartTime);
        const TimePoint to = AfterMinutes(now, slotData.EndTime);
        // What this slot does not take moves to the front, in its old order, and is offered to the
        // next slot. Both ends of the window are inclusive, but a notification goes to the first
        // slot that matches: with windows 0–60 and 60–120, one at exactly 60 minutes lands in the
        // first. With push off, rows that can be disabled are refused by every slot and fall to
        // the clear below.
        auto rest = std::stable_partition(scheduledNotifications.begin(), scheduledNotifications.end(), [&](const ScheduledNotificationData& n) {
            if (!PushEnabled && n.pushNotificationData->CanBeDisabled) return true;
            return n.scheduleTime < from || n.scheduleTime > to;
        });
        for (auto it = rest; it != scheduledNotifications.end(); ++it) {
            if (NotificationTimes::IsDaytime(zone, it->scheduleTime)) {
                slot.Items.push_back(std::move(*it));
            } else {
                // The new time is set before the slot is looked up, because mornings are matched
                // by exact time.
                it->scheduleTime = NotificationTimes::NextMorning(zone, it->scheduleTime);
                morningSlot(it->scheduleTime).Items.push_back(std::move(*it));
            }
        }
        scheduledNotifications.erase(rest, scheduledNotifications.end());
    }
    scheduledNotifications.clear(); // outside every window, or switched off

    const auto groups = data.FindNotificationsFromKind(NotificationMechanic::DeliveryGroup);
    std::vector<ScheduledNotificationData> kept;
    // Thins one slot. All required notifications stay; a single delivery stays as it is, while two
    // or more give way to the group rows at the slot's end. So 2 required, 3 deliveries and 1
    // optional leave the 2 required and the group rows.
    auto thin = [&](Slot& slot) {
        if (slot.KeepsAll) {
            std::move(slot.Items.begin(), slot.Items.end(), std::back_inserter(kept));
            return;
        }
        const std::size_t before = kept.size();
        std::vector<ScheduledNotificationData*> deliveries;
        for (auto& n : slot.Items) {
            const auto type = n.pushNotificationData->NotificationType();
            if (type == NotificationType::Required) kept.push_back(n);
            if (type == NotificationType::Delivery) deliveries.push_back(&n);
        }
        if (deliveries.size() > 1) {
            for (auto* group : groups) kept.push_back({group, AfterMinutes(now, slot.EndTime), {}, {}});
        } else if (deliveries.size() == 1) {
            kept.push_back(*deliveries.front());
        }
        // kept is shared by all slots, so its growth shows whether this one contributed. Only if
        // it did not is its first optional notification used.
        if (kept.size() != before) return;
        const auto optional = std::find_if(slot.Items.begin(), slot.Items.end(),
                                           [](const auto& n) { return n.pushNotificationData->NotificationType() == NotificationType::Optional; });
        if (optional != slot.Items.end()) kept.push_back(*optional);
    };
    for (auto& [morning, slot] : mornings) thin(slot);
    for (auto& slot : configured) thin(slot);

    // The sort is stable, so at equal times mornings stay ahead of configured slots.
    std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.scheduleTime < b.scheduleTime; });
    return kept;
}

} // namespace Quarvel::State::Notifications
