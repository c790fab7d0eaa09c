#pragma once

#include "game/TimerType.h"

#include <cstdint>
#include <string>

namespace Quarvel::Game {

// The seconds of each band of a client's timer.
struct TimeConfig {
    float fast = 0.0F;
    float medium = 0.0F;
    float slow = 0.0F;
    bool neverExpires = false; // carried and printed; no timer reads it

    std::string ToString() const;
};

// Coins per timer band.
struct RewardConfig {
    std::int32_t fast = 0;
    std::int32_t medium = 0;
    std::int32_t slow = 0;

    friend RewardConfig operator+(const RewardConfig& a, const RewardConfig& b) { return {a.fast + b.fast, a.medium + b.medium, a.slow + b.slow}; }
    friend bool operator==(const RewardConfig&, const RewardConfig&) = default;

    std::string ToString() const;
};

struct TimeConfigUtils {
    // The band's seconds; a value that is no band throws "TimerType {0}".
    static float GetValue(const TimeConfig& config, TimerType band);
};

struct RewardConfigUtils {
    static std::int32_t GetValue(const RewardConfig& config, TimerType band);
};

} // namespace Quarvel::Game
