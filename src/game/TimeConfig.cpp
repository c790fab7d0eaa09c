#include "game/TimeConfig.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Quarvel::Game {

namespace {

template <typename Config>
auto BandValue(const Config& config, TimerType band) {
    switch (band) {
    case TimerType::FAST: return config.fast;
    case TimerType::MEDIUM: return config.medium;
    case TimerType::SLOW: return config.slow;
    }
    // Every member is handled above: what reaches here is a bare number.
    throw std::domain_error(fmt::format("TimerType {}", static_cast<std::int32_t>(band)));
}

} // namespace

float TimeConfigUtils::GetValue(const TimeConfig& config, TimerType band) { return BandValue(config, band); }

std::int32_t RewardConfigUtils::GetValue(const RewardConfig& config, TimerType band) { return BandValue(config, band); }

} // namespace Quarvel::Game
