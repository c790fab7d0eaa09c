/*
 * Adds a saved offset in seconds to the time source's UTC clock and derives days, local time and
 * midnights from the sum. The constructor registers the controller as the global game clock; Reset
 * and the destructor withdraw it. Init sets the starting point for the ticks, and each Update then
 * advances the source before it compares the new time with the last tick. A debugging step changes
 * the offset, so it shows at once in the derived values and in the next tick's span.
 */
#include "core/TimeController.h"

#include "core/GameState.h"
#include "core/utils/Exceptions.h"
#include "core/utils/TimeUtils.h"
#include "engine/Application.h"
#include "engine/Time.h"
#include "engine/localization/LocalizationManager.h"
#include "events/EventManager.h"
#include "events/TimeEvents.h"
#include "meta/rewards/DailyBonusController.h"

#include <cmath>
#include <limits>

namespace Quarvel::Core {

using Utils::DateTime;

TimeController::TimeController(GameState& owner) : StateController(owner), _timeCtrl(std::make_unique<LocalTimeCtrl>()) {
    // The countdowns read the clock from now on; the registration does not own the controller.
    ::Quarvel::Core::State::GameClock::Set(std::shared_ptr<const IGameClock>(std::shared_ptr<void>(), this));
}

TimeController::~TimeController() { ReleaseGameClock(); }

// Clears the registration only while it still points here, so that a controller that goes late
// does not remove the clock of a newer one. The registered pointer keeps nothing alive, so it has
// to be withdrawn before this object is gone.
void TimeController::ReleaseGameClock() {
    if (::Quarvel::Core::State::GameClock::Current() == static_cast<const IGameClock*>(this)) {
        ::Quarvel::Core::State::GameClock::Set(nullptr);
    }
}

DateTime TimeController::InterpolatedTime() const {
    return _timeCtrl->InterpolatedTime() + TimeDelta::FromSpan(static_cast<std::int64_t>(state.TimeCheatOffset) * TimeDelta::TicksPerSecond);
}

DateTime TimeController::CleanInterpolatedTime() const { return _timeCtrl->InterpolatedTime(); }

bool TimeController::IsAvailable() const { return _timeCtrl->IsAvailable(); }

bool TimeController::IsUnavailable() const { return _timeCtrl->IsUnavailable(); }

// An offset of 5.5 hours gives 6, 4.5 gives 4 and -3.5 gives -4.
int TimeController::TimeZoneHoursOffset() const {
    auto& clock = Engine::Application::Instance().Clock();
    const auto offset = std::chrono::duration<double, std::ratio<3600>>(clock.LocalNow() - clock.UtcNow());
    // Narrowed to single precision, then rounded to nearest with ties to even.
    return static_cast<int>(std::nearbyint(static_cast<float>(offset.count())));
}

DateTime TimeController::TimeZoneTime() const {
    return InterpolatedTime() + TimeDelta::FromSpan(static_cast<std::int64_t>(TimeZoneHoursOffset()) * TimeDelta::TicksPerHour);
}

int TimeController::InterpolatedDay() const { return Ostrel::Utils::TimeUtils::GetDateTimeDay(InterpolatedTime()); }

int TimeController::TimeZoneInterpolatedDay() const { return Ostrel::Utils::TimeUtils::GetDateTimeDay(TimeZoneTime()); }

// At exactly midnight the result is the following midnight, a full day ahead, not the current
// moment.
DateTime TimeController::UtcNextMidnight() const {
    DateTime midnight = InterpolatedTime().Date();
    midnight.Kind = Utils::DateTimeKind::Utc;
    return midnight + TimeDelta::FromSpan(TimeDelta::TicksPerDay);
}

// Finds the midnight on the local calendar, then takes the zone offset off again to get back to
// UTC. With an offset of +3, 22:30 UTC on the 5th is 01:30 local on the 6th; the next local
// midnight starts the 7th, which is 21:00 UTC on the 6th.
DateTime TimeController::TimeZoneNextMidnight() const {
    DateTime midnight = TimeZoneTime().Date();
    midnight.Kind = Utils::DateTimeKind::Utc;
    return midnight + TimeDelta::FromSpan(TimeDelta::TicksPerDay) -
           TimeDelta::FromSpan(static_cast<std::int64_t>(TimeZoneHoursOffset()) * TimeDelta::TicksPerHour);
}

namespace {
// The offset is a saved 32-bit number: a debugging step past its range is refused, not wrapped.
std::int32_t CheckedOffset(std::int64_t seconds) {
    if (seconds < std::numeric_limits<std::int32_t>::min() || seconds > std::numeric_limits<std::int32_t>::max()) {
        throw Utils::OverflowException("TimeController.AddTimeCheatSeconds() the offset leaves the 32-bit range");
    }
    return static_cast<std::int32_t>(seconds);
}
} // namespace

void TimeController::AddTimeCheatSeconds(int value) {
    // The sum is made in 64 bits and checked before it is stored, so a refused step leaves the
    // offset as it was and saves nothing.
    state.TimeCheatOffset = CheckedOffset(static_cast<std::int64_t>(state.TimeCheatOffset) + value);
    if (auto* dailyBonus = Core::State::DailyBonusController::Instance()) dailyBonus->OnPlusTime(value);
    Owner.Save();
}

// The product is checked here, before the sum is: 24,855 days are 2,147,472,000 seconds and pass,
// while 24,856 days throw.
void TimeController::AddTimeCheatMinutes(int value) { AddTimeCheatSeconds(CheckedOffset(std::int64_t{value} * 60)); }
void TimeController::AddTimeCheatHours(int value) { AddTimeCheatSeconds(CheckedOffset(std::int64_t{value} * 3'600)); }
void TimeController::AddTimeCheatDays(int value) { AddTimeCheatSeconds(CheckedOffset(std::int64_t{value} * 86'400)); }

std::string TimeController::PrettyLocalized(TimeDelta span) {
    return TimeDelta::PrettyLocalized(
        span, [](std::string_view term) { return Engine::LocalizationManager::Instance().GetTranslation(term).value_or(std::string(term)); });
}

void TimeController::Init() {
    StateController::Init();
    // Without this starting point the first Update would measure its elapsed time from a default
    // DateTime.
    lastSavedTime = InterpolatedTime();
}

void TimeController::Update() {
    using Ostrel::Events::EventManager;
    _timeCtrl->Update();
    const DateTime now = InterpolatedTime();
    const TimeDelta elapsed = now - lastSavedTime;
    // One tick carries the whole gap: after 2.5 seconds it fires once with 2.5 seconds, and a gap
    // of exactly 1 second does not fire yet.
    if (static_cast<double>(elapsed.Span) / static_cast<double>(TimeDelta::TicksPerSecond) > 1.0) {
        lastSavedTime = now;
        EventManager::Fire(Events::UnscaledTimeTick(Events::TickSpan(elapsed.Span)));
    }
    scaledTimeDiff += Engine::Time::DeltaTime();
    // With frames of 0.04 s the sum passes the limit on the third frame, and one tick of about 120
    // ms goes out.
    if (scaledTimeDiff > 0.1f) {
        // Whole milliseconds; the rounding remainder is dropped with the reset.
        EventManager::Fire(Events::ScaledTimeTick(Events::TickSpan(TimeDelta::FromSec(scaledTimeDiff).Span)));
        scaledTimeDiff = 0.0f;
    }
}

void TimeController::Reset() {
    StateController::Reset();
    ReleaseGameClock();
}

void TimeController::Load(const pugi::xml_node& node) { state.Load(node); }

void TimeController::Save(pugi::xml_node& element) { state.Save(element); }

} // namespace Quarvel::Core
