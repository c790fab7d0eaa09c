#pragma once

// Name tables of the shared enumerations that configuration assets hold by member name.
#include "core/utils/EnumTraits.h"
#include "game/FoodType.h"
#include "game/UpgradeAttribute.h"
#include "meta/LockId.h"
#include "meta/OfferType.h"
#include "meta/OffersIcons.h"
#include "meta/ReturnedPlayerType.h"
#include "meta/RewardType.h"

namespace Quarvel::Game {
QUARVEL_ENUM_NAMES(FoodType, "Quarvel.Game.FoodType", NONE, SODA, HOTDOG, FRIES, RECYCLE)
QUARVEL_ENUM_NAMES(UpgradeAttribute, "Quarvel.Game.UpgradeShop.Attribute", None, CoinsIncome, CoinsIncomeIn,
                   CoinsIncomeOut, OperationTime, ProductionTime, PatienceBonus, MaxSpeed, Slots)
} // namespace Quarvel::Game

namespace Quarvel::Core::State {
QUARVEL_ENUM_NAMES(LockId, "Quarvel.Core.State.LockId", Invalid, MainMenu, StartLevelWindow, SuperStaff, SuperStation,
                   DoubleIncome, Sale, Emoji, Likes, Ads, PlayerReturn, DailyBonus, ClientsGoal, Drone,
                   CyclicOfferEntryLevel)
QUARVEL_ENUM_NAMES(OfferType, "Quarvel.Core.State.OfferType", CyclicOffer, SmallBankOffer, BigBankOffer, LivesOffer,
                   WinOffer, LoseOffer)
QUARVEL_ENUM_NAMES(RewardType, "Quarvel.Core.State.RewardType", LIVE_MIN, HARD_CURRENCY, SuperStaff, DoubleIncome,
                   SuperStation, Sale, Coin, AutoSuperStaff, AutoDoubleIncome, AutoSuperStation, Drone)
QUARVEL_ENUM_NAMES(ReturnedPlayerType, "Quarvel.Core.State.ReturnedPlayerType", None, Day_02, Day_05, Day_07, Day_14,
                   Day_20, Day_30)
QUARVEL_ENUM_NAMES(OffersIcons, "Quarvel.Core.State.OffersIcons", NONE, QZ_CRYSTALPACK_10, QZ_CRYSTALPACK_55,
                   QZ_CRYSTALPACK_120, QZ_CRYSTALPACK_250, QZ_CRYSTALPACK_550, QZ_CRYSTALPACK_1200, QZ_BEST_SET,
                   QZ_MONTH_SET, QZ_COOL_SET, QZ_EXP_SET, QZ_START_SET, QZ_HELPER_PACK_36, QZ_HELPER_PACK_25,
                   QZ_HELPER_PACK_16, QZ_SPECIAL_PACK_3, QZ_SPECIAL_PACK_2, QZ_SPECIAL_PACK_1, QZ_SPECIAL_PACK,
                   QZ_GOOD_DEAL_3, QZ_GOOD_DEAL_2, QZ_GOOD_DEAL_1, QZ_GOOD_DEAL, QZ_STARTER_PACK_1)
} // namespace Quarvel::Core::State
