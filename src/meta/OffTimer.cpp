/*
 * Works as a start time plus a length, with no ticking of its own: each question is answered from
 * the current time. A zero length means stopped. Start and length are saved, so time spent with
 * the game closed counts too. Check pays out finished periods by moving the start forward, while
 * TryComplete ends a one-time run.
 */
#include "meta/OffTimer.h"

#include "core/utils/XmlFields.h"
#include "engine/Application.h"
#include "meta/GameClock.h"

namespace Quarvel::Core::State {

using Utils::DateTimeKind;

OffTimer::OffTimer() : OffTimer(TimeDelta::Zero()) {}

OffTimer::OffTimer(TimeDelta delta) : OffTimer(CurrentTime(), delta) {}

OffTimer::OffTimer(DateTime start, TimeDelta delta) : StartTime(start), DeltaTime(delta) {}

OffTimer::DateTime OffTimer::CurrentTime() {
    // The game clock comes first, as it can differ from the device time; the engine's clock stands
    // in until one is set.
    if (const IGameClock* clock = GameClock::Current()) return clock->InterpolatedTime();
    return DateTime::FromTimePoint(Engine::Application::Instance().Clock().UtcNow(), DateTimeKind::Utc);
}

OffTimer::DateTime OffTimer::CurrentTimeZoneTime() {
    if (const IGameClock* clock = GameClock::Current()) return clock->TimeZoneTime();
    return DateTime::FromTimePoint(Engine::Application::Instance().Clock().LocalNow(), DateTimeKind::Local);
}

bool OffTimer::IsAvailable() {
    const IGameClock* clock = GameClock::Current();
    return clock && clock->IsAvailable();
}

OffTimer::DateTime OffTimer::End() const { return StartTime + DeltaTime; }

bool OffTimer::IsTicking() const { return IsActive() && End() > CurrentTimerTime(); }

// Both comparisons are strict: a 30-minute timer started at 10:00 is neither ticking nor complete
// at exactly 10:30.
bool OffTimer::IsComplete() const { return IsActive() && End() < CurrentTimerTime(); }

bool OffTimer::TryComplete() {
    if (!IsComplete()) return false;
    // Stopping makes the timer inactive, so one run reports its completion only once.
    Stop();
    return true;
}

// Goes negative once the end has passed.
OffTimer::TimeDelta OffTimer::TimeLeft() const { return End() - CurrentTimerTime(); }

OffTimer::TimeDelta OffTimer::NextTickDelta() const { return TimeLeft(); }

void OffTimer::Start(TimeDelta delta) { Start(CurrentTime(), delta); }

void OffTimer::Start(DateTime start, TimeDelta delta) {
    StartTime = start;
    DeltaTime = delta;
}

void OffTimer::Stop() { DeltaTime = TimeDelta::Zero(); }

void OffTimer::PostInit(TimeDelta delta) {
    // Must come before the length is written, since the length is what Stop clears. A running
    // timer keeps its start.
    if (!IsActive()) StartTime = CurrentTimerTime();
    DeltaTime = delta;
}

void OffTimer::PostInit(DateTime start, TimeDelta delta, bool useTimeZone) {
    StartTime = start;
    DeltaTime = delta;
    // Not among the saved fields, so it has to be set again after loading.
    UseTimeZone = useTimeZone;
}

int OffTimer::Check() {
    // The length test also keeps the division below from dividing by zero.
    if (!IsAvailable() || DeltaTime.MsLong() <= 0) return 0;
    const std::int64_t elapsed = (CurrentTimerTime() - StartTime).Span;
    const std::int64_t period = DeltaTime.Span;
    // Also covers a clock set back to before the start, where elapsed is negative.
    if (elapsed <= period) return 0;
    // The periods whose end lies strictly before now, counted at once rather than one by one.
    const std::int64_t count = (elapsed - 1) / period;
    // Moves on by whole periods only, so the remainder counts towards the next one: of 95, 5 are
    // left.
    StartTime = StartTime + TimeDelta::FromSpan(count * period);
    return static_cast<int>(count);
}

// Moves the start back, which brings the end closer: 2 hours added to a fresh 3-hour timer leave 1
// hour.
void OffTimer::PlusTime(float hours) { StartTime = StartTime - TimeDelta::FromHours(hours); }

template <typename Self, typename Fields>
void OffTimer::Describe(Self& self, Fields& fields) {
    fields.Attr("start_time", self.StartTime);
    fields.Attr("delta_time", self.DeltaTime);
}
OffTimer& OffTimer::Load(pugi::xml_node node) { return Ostrel::Utils::XmlUtils::LoadFields(*this, node); }
void OffTimer::Save(pugi::xml_node element) const { Ostrel::Utils::XmlUtils::SaveFields(*this, element); }

} // namespace Quarvel::Core::State
