#pragma once

#include "core/config/defs/GoalInfo.h"
#include "core/utils/OrderedMap.h"
#include "core/utils/TimeDelta.h"

#include <pugixml.hpp>

#include <cstdint>

namespace Quarvel::Core::Defs {

// Section "customer_order_defs": how long taking an order lasts, the bonus for a whole order
// brought at once and the score per unit of each objective.
class CustomerOrderDefs {
public:
    Ostrel::State::Common::TimeDelta OrderAcceptanceTimer;
    std::int32_t AllFoodsAtOnceBonus = 0;
    // Objectives without a "score" element have no entry.
    Utils::OrderedMap<ObjectiveType, std::int32_t> ScoreByGoal;

    CustomerOrderDefs& Load(pugi::xml_node node);
};

} // namespace Quarvel::Core::Defs
