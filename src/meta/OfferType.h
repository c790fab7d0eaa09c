#pragma once

#include <cstdint>

namespace Quarvel::Core::State {

// Kinds of offers.
enum class OfferType : std::int32_t {
    CyclicOffer = 0,
    SmallBankOffer = 1,
    BigBankOffer = 3,
    LivesOffer = 4,
    WinOffer = 5,
    LoseOffer = 6,
};

} // namespace Quarvel::Core::State
