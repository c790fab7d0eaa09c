#pragma once

#include <chrono>
#include <cstdint>
#include <ratio>

// Events of the game clock and of pause.

namespace Quarvel::Events {

// A time span as a signed count of 100-ns ticks.
using TickSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// Scaled frame time gathered since the previous scaled tick; stands still while paused.
struct ScaledTimeTick {
    TickSpan Span{};

    ScaledTimeTick() = default;
    explicit ScaledTimeTick(TickSpan span) : Span(span) {}
};

// Clock time since the previous unscaled tick; goes on while paused.
struct UnscaledTimeTick {
    TickSpan Span{};

    UnscaledTimeTick() = default;
    explicit UnscaledTimeTick(TickSpan span) : Span(span) {}
};

// True when the first pause holder arrived, false when the last one left.
struct Game_Paused {
    bool isPaused = false;

    Game_Paused() = default;
    explicit Game_Paused(bool paused) : isPaused(paused) {}
};

} // namespace Quarvel::Events
