#pragma once

#include "core/utils/EnumTraits.h"

#include <cstdint>

namespace Quarvel::Core::State {

// Sticker kinds of an offer.
enum class StickerType : std::int32_t { BestPrice = 0, PlayersChoice = 1, Hurry = 2, Profit = 3, NONE = 4 };

QUARVEL_ENUM_NAMES(StickerType, "Quarvel.Core.State.StickerType", BestPrice, PlayersChoice, Hurry, Profit, NONE)

} // namespace Quarvel::Core::State
