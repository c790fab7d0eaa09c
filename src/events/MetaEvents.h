/*
 * Plain records that tell event handlers what changed for the player. A sender fills one through
 * its constructor, though every record can also be built without arguments. Events with the same
 * payload derive from a small base and inherit its constructors, yet stay separate types, because
 * a subscription is made per type. Region_Changed alone does work when built, looking its regions
 * up in the configuration. Region and journal item pointers are borrowed, so the records do not
 * keep those objects alive.
 */
#pragma once

#include "core/utils/TimeDelta.h"
#include "meta/BoosterName.h"
#include "meta/LevelId.h"
#include "meta/LockId.h"
#include "meta/PriceInfo.h"

#include <cstdint>
#include <string>
#include <utility>

// Events of the player's possessions and progress: boosters, balance, lives, levels and
// regions, feature locks, upgrades and the upgrades journal. StateChanged is in StateEvents.h.

namespace Quarvel::Configs {
class Region;
}

namespace Quarvel::UI {
class JournalItem;
}

namespace Quarvel::Events {

using Ostrel::State::Common::TimeDelta;

// The events that carry only a booster.
struct BoosterEvent {
    Core::State::BoosterName BoosterName = Core::State::BoosterName::None;

    BoosterEvent() = default;
    explicit BoosterEvent(Core::State::BoosterName boosterName) : BoosterName(boosterName) {}
};

// Inheriting the constructors adds no fields: the distinct type is what tells this event from its
// siblings. A handler that takes a BoosterEvent is subscribed under that type, not under the
// derived ones.
struct Booster_Activated : BoosterEvent {
    using BoosterEvent::BoosterEvent;
};

struct Booster_CountChange {
    // The type is written qualified because inside the record BoosterName names this field, not
    // the enum.
    Core::State::BoosterName BoosterName = Core::State::BoosterName::None;
    std::int32_t Count = 0;

    Booster_CountChange() = default;
    Booster_CountChange(Core::State::BoosterName boosterName, std::int32_t count) : BoosterName(boosterName), Count(count) {}
};

struct Booster_PreSpend : BoosterEvent {
    using BoosterEvent::BoosterEvent;
};

struct Booster_Spent : BoosterEvent {
    using BoosterEvent::BoosterEvent;
};

struct Booster_PostSpend : BoosterEvent {
    using BoosterEvent::BoosterEvent;
};

struct Booster_UnlimitedChange {
    Core::State::BoosterName BoosterName = Core::State::BoosterName::None;
    bool IsUnlimited = false;

    Booster_UnlimitedChange() = default;
    Booster_UnlimitedChange(Core::State::BoosterName name, bool isUnlimited) : BoosterName(name), IsUnlimited(isUnlimited) {}
};

struct Booster_UnlimitedTimerChange {
    Core::State::BoosterName BoosterName = Core::State::BoosterName::None;
    TimeDelta Timer;

    Booster_UnlimitedTimerChange() = default;
    Booster_UnlimitedTimerChange(Core::State::BoosterName name, TimeDelta timer) : BoosterName(name), Timer(timer) {}
};

struct BalanceChange {
    Core::State::PriceInfo NewBalance;

    BalanceChange() = default;
    explicit BalanceChange(const Core::State::PriceInfo& newBalance) : NewBalance(newBalance) {}
};

struct Lives_CountChange {
    std::int32_t Lives = 0;

    Lives_CountChange() = default;
    explicit Lives_CountChange(std::int32_t lives) : Lives(lives) {}
};

// Timer: until the next life comes back, zero at the maximum.
struct Lives_TimerChange {
    bool IsAvailable = false;
    TimeDelta Timer;

    Lives_TimerChange() = default;
    Lives_TimerChange(bool isAvailable, TimeDelta timer) : IsAvailable(isAvailable), Timer(timer) {}
};

struct Progress_LevelChanged {
    State::Common::LevelId LevelId;

    Progress_LevelChanged() = default;
    explicit Progress_LevelChanged(const State::Common::LevelId& levelId) : LevelId(levelId) {}
};

// The constructor looks both regions up in the definitions' regions configuration; a number
// outside the configured regions, or no configuration, gives none.
struct Region_Changed {
    std::int32_t OldIndex = 0;
    std::int32_t NewIndex = 0;
    // The two regions are looked up separately. If 5 is not configured, Region_Changed(4, 5) still
    // has NewIndex 5 while NewRegionInfo is null, so check each pointer before use.
    const Configs::Region* OldRegionInfo = nullptr;
    const Configs::Region* NewRegionInfo = nullptr;

    // Does no lookup: both indexes stay 0 and both pointers null, whether or not a region 0 is
    // configured.
    Region_Changed() = default;
    Region_Changed(std::int32_t oldIndex, std::int32_t newIndex);
};

struct Level_Changed {
    State::Common::LevelId OldLevelId;
    State::Common::LevelId NewLevelId;

    Level_Changed() = default;
    Level_Changed(const State::Common::LevelId& oldLevel, const State::Common::LevelId& newLevel) : OldLevelId(oldLevel), NewLevelId(newLevel) {}
};

struct Locks_Unlocked {
    // Invalid marks a record built without a lock.
    Core::State::LockId Id = Core::State::LockId::Invalid;

    Locks_Unlocked() = default;
    explicit Locks_Unlocked(Core::State::LockId id) : Id(id) {}
};

// The events that carry only an upgrade's name.
struct UpgradeEvent {
    std::string Name;

    UpgradeEvent() = default;
    // Taken by value and moved in, so a temporary string is not copied.
    explicit UpgradeEvent(std::string name) : Name(std::move(name)) {}
};

struct Upgrades_UpgradeTierChange : UpgradeEvent {
    using UpgradeEvent::UpgradeEvent;
};

struct Upgrades_TimerChange {
    // Starts true, while the flag of the same name in Lives_TimerChange starts false, so default
    // records of the two read differently.
    bool IsAvailable = true;
    std::string Name;
    TimeDelta Timer;

    Upgrades_TimerChange() = default;
    Upgrades_TimerChange(bool isAvailable, std::string name, TimeDelta timer) : IsAvailable(isAvailable), Name(std::move(name)), Timer(timer) {}
};

struct Upgrades_UpgradeDelivered : UpgradeEvent {
    using UpgradeEvent::UpgradeEvent;
};

// Name may be empty: no upgrade is recommended.
struct Upgrades_RecommendationUpdated : UpgradeEvent {
    using UpgradeEvent::UpgradeEvent;
};

struct Upgrades_DeliveryLaunched {
    std::string Name;
    TimeDelta Timer;

    Upgrades_DeliveryLaunched() = default;
    Upgrades_DeliveryLaunched(std::string name, TimeDelta timer) : Name(std::move(name)), Timer(timer) {}
};

} // namespace Quarvel::Events

namespace Quarvel::UI {

// Declared in Quarvel::UI, unlike the other records here, so handlers in Quarvel::Events must
// qualify the name.
struct Journal_ItemSwitched {
    JournalItem* Item = nullptr;

    Journal_ItemSwitched() = default;
    explicit Journal_ItemSwitched(JournalItem* item) : Item(item) {}
};

} // namespace Quarvel::UI
