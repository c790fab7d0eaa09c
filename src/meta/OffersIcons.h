/*
 * Defines the picture keys an offer can carry, numbered explicitly, and lists their names so that
 * the "Image" text of a configuration row can be turned into a key.
 */
#pragma once

#include "core/utils/EnumTraits.h"

#include <cstdint>

namespace Quarvel::Core::State {

// Keys of the offers' pictures.
enum class OffersIcons : std::int32_t {
    // Also what an offer gets when its row has no "Image".
    NONE = 0,
    QZ_CRYSTALPACK_10 = 1,
    QZ_CRYSTALPACK_55 = 2,
    QZ_CRYSTALPACK_120 = 3,
    QZ_CRYSTALPACK_250 = 4,
    QZ_CRYSTALPACK_550 = 5,
    QZ_CRYSTALPACK_1200 = 6,
    QZ_BEST_SET = 7,
    QZ_MONTH_SET = 8,
    QZ_COOL_SET = 9,
    QZ_EXP_SET = 10,
    QZ_START_SET = 11,
    QZ_HELPER_PACK_36 = 12,
    QZ_HELPER_PACK_25 = 13,
    QZ_HELPER_PACK_16 = 14,
    QZ_SPECIAL_PACK_3 = 15,
    QZ_SPECIAL_PACK_2 = 16,
    QZ_SPECIAL_PACK_1 = 17,
    QZ_SPECIAL_PACK = 18,
    QZ_GOOD_DEAL_3 = 19,
    QZ_GOOD_DEAL_2 = 20,
    QZ_GOOD_DEAL_1 = 21,
    QZ_GOOD_DEAL = 22,
    QZ_STARTER_PACK_1 = 23,
};

// The names are written out a second time here, so a new enumerator has to be added both above and
// in this list to be found by its text.
QUARVEL_ENUM_NAMES(OffersIcons, "Quarvel.Core.State.OffersIcons", NONE, QZ_CRYSTALPACK_10, QZ_CRYSTALPACK_55, QZ_CRYSTALPACK_120, QZ_CRYSTALPACK_250,
                   QZ_CRYSTALPACK_550, QZ_CRYSTALPACK_1200, QZ_BEST_SET, QZ_MONTH_SET, QZ_COOL_SET, QZ_EXP_SET, QZ_START_SET, QZ_HELPER_PACK_36,
                   QZ_HELPER_PACK_25, QZ_HELPER_PACK_16, QZ_SPECIAL_PACK_3, QZ_SPECIAL_PACK_2, QZ_SPECIAL_PACK_1, QZ_SPECIAL_PACK, QZ_GOOD_DEAL_3,
                   QZ_GOOD_DEAL_2, QZ_GOOD_DEAL_1, QZ_GOOD_DEAL, QZ_STARTER_PACK_1)

} // namespace Quarvel::Core::State
