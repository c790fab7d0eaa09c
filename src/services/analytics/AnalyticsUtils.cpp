/*
 * Maps a booster to the name of its stock parameter. SuperStaff, SuperStation and DoubleIncome
 * give names that EngineAnalyticsImpl::IgnoredParameters repeats as literals, so a change here
 * must be made there too.
 */
#include "services/analytics/AnalyticsUtils.h"

#include "core/utils/EnumTraits.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Quarvel::Utils {

std::string AnalyticsUtils::Parameter::GetBoostersParamNameByType(Core::State::BoosterName booster) {
    using Core::State::BoosterName;
    switch (booster) {
    case BoosterName::SuperStaff:
        return "superstaff_current";
    case BoosterName::Sale:
        return "sale_current";
    case BoosterName::Drone:
        return "drone_current";
    case BoosterName::DoubleIncome:
        return "doubleincome_current";
    case BoosterName::SuperStation:
        return "superstations_current";
    // Leaves the switch for the throw below, so a booster without a name here cannot yield an
    // empty parameter name.
    default:
        break;
    }
    throw std::invalid_argument(
        fmt::format("cant find param name by booster type {0}", Core::Utils::EnumTraits<Core::State::BoosterName>::ToString(booster)));
}

} // namespace Quarvel::Utils
