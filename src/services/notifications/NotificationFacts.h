#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

namespace Quarvel::State::Notifications {

// What the schedule reads from the game at the moment the application loses focus.
struct NotificationFacts {
    using TimePoint = std::chrono::system_clock::time_point;

    TimePoint Now{}; // UTC
    std::int32_t Lives = 0;
    std::int32_t MaxLives = 0;
    std::chrono::milliseconds LifeRestoreTime{0}; // one life
    // The time left of each running delivery, in the records' order.
    std::vector<std::chrono::milliseconds> Deliveries;
    bool DailyBonusUnlocked = false;
    bool PlayerReturnUnlocked = false;
    std::int32_t Level = 0; // the current level index

    // From the live controllers; a controller that does not exist contributes nothing.
    static NotificationFacts FromGame();
};

} // namespace Quarvel::State::Notifications
