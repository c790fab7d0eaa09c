#pragma once

#include "game/TimeConfig.h"
#include "game/TimerType.h"

#include <functional>

namespace Quarvel::Game {

// One client's patience: FAST, then MEDIUM, then SLOW, then failure. Each tick reports the band
// and the fraction of it that is left (negative after the failure).
class ClientTimer {
public:
    using OnFail = std::function<void()>;
    using OnChange = std::function<void(TimerType, float)>;

    // Starts in FAST and reports at once (or moves on when FAST lasts 0 s).
    ClientTimer(TimeConfig timeConfig, OnChange onTimerChange, OnFail onOrderFail);

    void TimerTick(float seconds);
    // Makes the band current with its whole time.
    void SetTimerType(TimerType band);

    TimerType CurTimerType() const { return curTimerType; }
    float CurTotalSeconds() const { return curTotalSeconds; }

private:
    TimeConfig timeConfig;
    OnFail onOrderFail;
    OnChange onTimerChange;
    TimerType curTimerType = TimerType::FAST;
    float curTotalSeconds = 0.0F;
};

} // namespace Quarvel::Game
