#pragma once

// The shared enumerations that configuration assets hold by member name; their name tables
// are declared next to each enumeration.
#include "core/utils/EnumTraits.h"
#include "game/FoodType.h"
#include "game/UpgradeAttribute.h"
#include "meta/LockId.h"
#include "meta/OfferType.h"
#include "meta/OffersIcons.h"
#include "meta/ReturnedPlayerType.h"
#include "meta/RewardType.h"
