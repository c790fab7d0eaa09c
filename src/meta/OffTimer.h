#pragma once

#include <pugixml.hpp>

#include "core/utils/DateTime.h"
#include "core/utils/TimeDelta.h"

namespace Quarvel::Core::State {

// A saved countdown: when its period started and how long it is. Nothing ticks inside it: it reads
// the game clock whenever it is asked, so it keeps running while the application is closed.
class OffTimer {
public:
    using DateTime = Utils::DateTime;
    using TimeDelta = Ostrel::State::Common::TimeDelta;

    DateTime StartTime{};
    TimeDelta DeltaTime{};    // zero: stopped
    bool UseTimeZone = false; // never stored

    // Stopped, starting now.
    OffTimer();
    explicit OffTimer(TimeDelta delta);
    OffTimer(DateTime start, TimeDelta delta);
    static OffTimer Zero() { return OffTimer(); }

    // The game clock's UTC time, or the device's before the clock exists.
    static DateTime CurrentTime();
    // The game clock's wall-clock time, or the device's local time before the clock exists.
    static DateTime CurrentTimeZoneTime();
    static bool IsAvailable();
    DateTime CurrentTimerTime() const { return UseTimeZone ? CurrentTimeZoneTime() : CurrentTime(); }

    bool IsActive() const { return !DeltaTime.IsZero(); }
    bool IsTicking() const;
    bool IsComplete() const;
    bool TryComplete();
    // End minus the timer's own time; negative once the end has passed.
    TimeDelta TimeLeft() const;
    TimeDelta NextTickDelta() const;

    void Start(TimeDelta delta);
    void Start(DateTime start, TimeDelta delta);
    void Stop();
    void ResetToCurrent() { StartTime = CurrentTimerTime(); }
    void UpdateDelta(TimeDelta delta) { DeltaTime = delta; }
    void IncreaseDelta(TimeDelta delta) { DeltaTime = DeltaTime + delta; }
    // A stopped timer starts now; a running one keeps its start and takes the new length.
    void PostInit(TimeDelta delta);
    void PostInit(DateTime start, TimeDelta delta, bool useTimeZone);
    // The number of whole periods that have passed; the start moves forward by as many.
    int Check();
    // Debugging: the start moves earlier by the given hours.
    void PlusTime(float hours);

    // "start_time" (Unix seconds) and "delta_time" (milliseconds) on the owner's element; a
    // missing or unreadable attribute keeps the current value.
    OffTimer& Load(pugi::xml_node node);
    void Save(pugi::xml_node element) const;
    // The stored fields, listed once for loading and saving.
    template <typename Self, typename Fields>
    static void Describe(Self& self, Fields& fields);

private:
    DateTime End() const;
};

} // namespace Quarvel::Core::State
