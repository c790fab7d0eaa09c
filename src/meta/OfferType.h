/*
 * Defines the offer kinds with explicit numbers and lists their names for lookup by text.
 */
#pragma once

#include "core/utils/EnumTraits.h"

#include <cstdint>

namespace Quarvel::Core::State {

// Kinds of offers.
enum class OfferType : std::int32_t {
    CyclicOffer = 0,
    SmallBankOffer = 1,
    // The value 2 is not assigned, so the numbers are not consecutive.
    BigBankOffer = 3,
    LivesOffer = 4,
    WinOffer = 5,
    LoseOffer = 6,
};

QUARVEL_ENUM_NAMES(OfferType, "Quarvel.Core.State.OfferType", CyclicOffer, SmallBankOffer, BigBankOffer, LivesOffer, WinOffer, LoseOffer)

} // namespace Quarvel::Core::State
