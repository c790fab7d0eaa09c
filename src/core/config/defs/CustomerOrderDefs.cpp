#include "core/config/defs/CustomerOrderDefs.h"

#include "core/utils/EnumerableUtils.h"
#include "core/utils/XmlUtils.h"

namespace Quarvel::Core::Defs {

namespace XmlUtils = Ostrel::Utils::XmlUtils;

CustomerOrderDefs& CustomerOrderDefs::Load(pugi::xml_node node) {
    OrderAcceptanceTimer = XmlUtils::GetAttrValue(node, "time_of_order_acceptance", Ostrel::State::Common::TimeDelta::FromMsLong(1000));
    AllFoodsAtOnceBonus = XmlUtils::GetAttrValue<std::int32_t>(node, "all_foods_at_once_bonus", 0);
    // The texts first (a later id replaces an earlier one), then their objectives: two texts
    // naming one objective in different letter case are a duplicate key.
    const auto byText = XmlUtils::LoadNodeDict<std::int32_t>(node, "score", 0);
    ScoreByGoal = Ostrel::Utils::EnumerableUtils::CastKeyToEnum<ObjectiveType>(byText);
    return *this;
}

} // namespace Quarvel::Core::Defs
