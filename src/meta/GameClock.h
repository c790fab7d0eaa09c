#pragma once

#include "core/utils/DateTime.h"

#include <memory>

namespace Quarvel::Core::State {

// What the saved countdowns read of the game clock; the clock controller provides it.
class IGameClock {
public:
    virtual ~IGameClock() = default;
    // The game's current UTC time (the device's plus the clock's debugging offset).
    virtual Utils::DateTime InterpolatedTime() const = 0;
    // The player's wall-clock time.
    virtual Utils::DateTime TimeZoneTime() const = 0;
    virtual bool IsAvailable() const = 0;
};

// The game clock of the running game; none until the clock controller exists. Cleared when the
// engine shuts down.
class GameClock {
public:
    static void Set(std::shared_ptr<const IGameClock> clock);
    static const IGameClock* Current();
};

} // namespace Quarvel::Core::State
