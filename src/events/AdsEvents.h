#pragma once

#include "core/utils/TimeDelta.h"
#include "meta/AdTypes.h"

// Events of the rewarded advertisements.

namespace Quarvel::Events {

struct Ads_AvailabilityChanged {
    bool IsAvailable = false;

    Ads_AvailabilityChanged() = default;
    explicit Ads_AvailabilityChanged(bool isAvailable) : IsAvailable(isAvailable) {}
};

// The records that carry the kind of the ad they are about.
#define QUARVEL_AD_EVENT(Name)                                                                                                                       \
    struct Name {                                                                                                                                    \
        Core::State::AdTypes Type = Core::State::AdTypes::NONE;                                                                                      \
        Name() = default;                                                                                                                            \
        explicit Name(Core::State::AdTypes type) : Type(type) {}                                                                                     \
    };

QUARVEL_AD_EVENT(Ads_Opened)
QUARVEL_AD_EVENT(Ads_Closed)
QUARVEL_AD_EVENT(Ads_RewardedEvent)

#undef QUARVEL_AD_EVENT

struct Ads_FailedToShow {};

// IsAvailable: the television ad's cooldown has not run out; Timer: the time left of it.
struct Ads_TVTimerChange {
    bool IsAvailable = false;
    Ostrel::State::Common::TimeDelta Timer{};

    Ads_TVTimerChange() = default;
    Ads_TVTimerChange(bool isAvailable, Ostrel::State::Common::TimeDelta timer) : IsAvailable(isAvailable), Timer(timer) {}
};

} // namespace Quarvel::Events
