#pragma once

#include "core/utils/TimeDelta.h"
#include "game/FoodType.h"

#include <string>
#include <vector>

namespace Quarvel::Configs {
struct OrderConfigData;
}

namespace Quarvel::Core::Defs {

using Ostrel::State::Common::TimeDelta;

// One client's order: who comes, where, when and what.
class OrderInfo {
public:
    std::string ClientId;
    std::string PreferredPlaceId;
    bool AutoAnswering = false;
    TimeDelta TimeBeforeCall = TimeDelta::FromMsLong(1000);
    // Zero: the order leaves no dirty dishes.
    TimeDelta DirtyDishesTime;
    TimeDelta WritingReviewTime;
    std::vector<Game::FoodType> OrderItems;

    // A copy of the configured order, times in whole milliseconds.
    static OrderInfo FromConfigData(const ::Quarvel::Configs::OrderConfigData& data);
};

} // namespace Quarvel::Core::Defs
