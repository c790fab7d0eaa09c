#pragma once

#include <cstdint>
#include <string>
#include <utility>

// Events of the reward campaigns: daily bonus, returning player and the holiday events
// (the holiday ones are declared and not used).

namespace Quarvel::Core::State::DailyBonus {

// The date of the next daily-bonus tier has come; fired at most once per controller.
struct Ready {};

struct RewardReceived {
    std::int32_t Tier = 0;

    RewardReceived() = default;
    explicit RewardReceived(std::int32_t tier) : Tier(tier) {}
};

} // namespace Quarvel::Core::State::DailyBonus

namespace Quarvel::Events {

// The player confirmed the base reward of the returning-player campaign.
struct PlayerReturn_Start {};

// The player confirmed the main reward; the campaign has ended.
struct PlayerReturn_Finish {};

struct Holiday_ActivateBattlePassEvent {
    std::string HolidayId;

    Holiday_ActivateBattlePassEvent() = default;
    explicit Holiday_ActivateBattlePassEvent(std::string holidayId) : HolidayId(std::move(holidayId)) {}
};

struct HolidayCurrency_Changed {};

struct HolidayCurrency_Earned {};

} // namespace Quarvel::Events
