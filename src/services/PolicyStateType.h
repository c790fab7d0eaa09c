#pragma once

#include "core/utils/EnumTraits.h"

#include <cstdint>

namespace com::brasmo::gdpr {

// Consent states, stored as integers; GDPR exposes it as GDPR::PolicyStateType.
enum class PolicyStateType : std::int32_t {
    None = 0,
    Accepted = 1,
    Rejected = 2,
    Outdated = 3,
};

QUARVEL_ENUM_NAMES(PolicyStateType, "com.brasmo.gdpr.PolicyStateType", None, Accepted, Rejected, Outdated)

} // namespace com::brasmo::gdpr
