#pragma once

#include "core/utils/DateTime.h"
#include "core/utils/OrderedMap.h"
#include "meta/DailyBonusTierName.h"
#include "meta/OffTimer.h"
#include "meta/ReturnedPlayerType.h"

#include <pugixml.hpp>

#include <cstdint>
#include <string>
#include <vector>

// The saved records of the lives, returning-player, daily-bonus, chapter-chest, balance and
// boosters keys. Dates of the returning player and the daily bonus are local wall-clock dates.
namespace Quarvel::Core::State {

namespace Lives {
// The element "lives": the restore timer's attributes on the element itself, the unlimited
// period in its child "unlimited".
class State {
public:
    OffTimer LiveTimer;
    std::int32_t Lives = -1; // not set: the controller puts the configured maximum first
    bool IsUnlimited = false;
    OffTimer UnlimitedTimer;

    // Every absent attribute or child keeps the current value.
    State& Load(pugi::xml_node node);
    void Save(pugi::xml_node elem) const;
    // The stored fields, listed once for loading and saving.
    template <typename Self, typename Fields>
    static void Describe(Self& self, Fields& fields);
};
} // namespace Lives

namespace PlayerReturn {
// The element "player_return".
class State {
public:
    State();

    ReturnedPlayerType PlayerType = ReturnedPlayerType::None;
    Utils::DateTime LastSessionTime; // the last start, local clock
    bool BaseRewardConfirmed = false;
    std::int32_t Wins = 0;
    std::int32_t ShownWins = 0; // -1 when the file has none

    State& Load(pugi::xml_node node);
    void Save(pugi::xml_node elem) const;
    // The stored fields, listed once for loading and saving.
    template <typename Self, typename Fields>
    static void Describe(Self& self, Fields& fields);
};
} // namespace PlayerReturn

namespace DailyBonus {
// The element "daily_bonus".
class State {
public:
    State();

    DailyBonusTierName RewardBonusTier = DailyBonusTierName::Day_0;
    Utils::DateTime NextTierAvailable; // a local midnight

    State& Load(pugi::xml_node node);
    void Save(pugi::xml_node elem) const;
    // The stored fields, listed once for loading and saving.
    template <typename Self, typename Fields>
    static void Describe(Self& self, Fields& fields);
};
} // namespace DailyBonus

namespace ChapterChest {
// The element "chapter_chest_controller": level indices (as text) whose chest was taken.
class State {
public:
    std::vector<std::string> CollectedRewardsByLevel;

    State& Load(pugi::xml_node node);
    void Save(pugi::xml_node elem) const;
    // The stored fields, listed once for loading and saving.
    template <typename Self, typename Fields>
    static void Describe(Self& self, Fields& fields);
};
} // namespace ChapterChest

namespace Balance {
// The element "balance".
class State {
public:
    bool StartBalanceApplied = false;
    std::int32_t SoftCurrency = 0;
    std::int32_t HardCurrency = 0;

    State& Load(pugi::xml_node node);
    void Save(pugi::xml_node elem) const;
    // The stored fields, listed once for loading and saving.
    template <typename Self, typename Fields>
    static void Describe(Self& self, Fields& fields);
};
} // namespace Balance

// One booster kind; its name is the key under which the boosters record holds it.
class BoosterState {
public:
    BoosterState() = default;
    BoosterState(std::string name, std::int32_t count) : Name(std::move(name)), Count(count) {}

    std::string Name;
    std::int32_t Count = 0;
    bool IsUnlimited = false;
    OffTimer UnlimitedTimer;

    BoosterState& Load(pugi::xml_node node);
    void Save(pugi::xml_node elem) const;
    // The stored fields, listed once for loading and saving.
    template <typename Self, typename Fields>
    static void Describe(Self& self, Fields& fields);
};

namespace Boosters {
// The element "boosters": one child "booster" per kind.
class State {
public:
    Utils::OrderedMap<std::string, BoosterState> BoosterStates;

    State& Load(pugi::xml_node node);
    void Save(pugi::xml_node elem) const;
    // The stored fields, listed once for loading and saving.
    template <typename Self, typename Fields>
    static void Describe(Self& self, Fields& fields);
};
} // namespace Boosters

} // namespace Quarvel::Core::State
