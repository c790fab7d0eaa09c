/*
 * Looks up a band's seconds or coins through one shared template, and formats both configs as
 * text.
 */
#include "game/TimeConfig.h"

#include "core/utils/Format.h"

#include <stdexcept>

namespace Quarvel::Game {

namespace {

// The return type is deduced, so a config's three band fields must share one type.
template <typename Config>
auto BandValue(const Config& config, TimerType band) {
    switch (band) {
    case TimerType::FAST:
        return config.fast;
    case TimerType::MEDIUM:
        return config.medium;
    case TimerType::SLOW:
        return config.slow;
    }
    // Reached by a value cast from outside the enum, such as 3, which matches no case.
    throw std::domain_error(Core::Utils::Format("TimerType {0}", band));
}

} // namespace

std::string TimeConfig::ToString() const {
    return Core::Utils::Format("Fast: {0} Medium: {1} Slow: {2} NeverExpiers: {3}", fast, medium, slow, neverExpires);
}

std::string RewardConfig::ToString() const { return Core::Utils::Format("Fast: {0} Medium: {1} Slow: {2}", fast, medium, slow); }

float TimeConfigUtils::GetValue(const TimeConfig& config, TimerType band) { return BandValue(config, band); }

std::int32_t RewardConfigUtils::GetValue(const RewardConfig& config, TimerType band) { return BandValue(config, band); }

} // namespace Quarvel::Game
