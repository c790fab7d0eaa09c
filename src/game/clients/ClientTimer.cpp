/*
 * Counts the current band down tick by tick, moves to the next band when its time is used up, and
 * calls the fail callback when there is none left. Each tick then passes the band and its
 * remaining fraction to the change callback, including the zero tick in the constructor, so
 * callbacks can run before construction ends.
 */
#include "game/clients/ClientTimer.h"

#include "core/utils/EnumTraits.h"

namespace Quarvel::Game {

ClientTimer::ClientTimer(TimeConfig config, OnChange onChange, OnFail onFail)
    : timeConfig(config), onOrderFail(std::move(onFail)), onTimerChange(std::move(onChange)) {
    SetTimerType(TimerType::FAST);
    TimerTick(0.0F);
}

void ClientTimer::SetTimerType(TimerType band) {
    curTimerType = band;
    curTotalSeconds = TimeConfigUtils::GetValue(timeConfig, band);
}

void ClientTimer::TimerTick(float seconds) {
    curTotalSeconds -= seconds;
    if (curTotalSeconds <= 0.0F) {
        // Overshoot is not carried over: with 1 s left, a 3 s tick starts the next band at its
        // full length.
        const auto next = static_cast<std::int32_t>(curTimerType) + 1;
        if (next < static_cast<std::int32_t>(Core::Utils::EnumTraits<TimerType>::Members().size())) {
            SetTimerType(static_cast<TimerType>(next));
        } else if (onOrderFail) {
            onOrderFail();
        }
    }
    // A band of 0 s has no fraction to show: it counts as run out.
    const float length = TimeConfigUtils::GetValue(timeConfig, curTimerType);
    const float fraction = length > 0.0F ? curTotalSeconds / length : (curTotalSeconds < 0.0F ? -1.0F : 0.0F);
    if (onTimerChange) onTimerChange(curTimerType, fraction);
}

} // namespace Quarvel::Game
