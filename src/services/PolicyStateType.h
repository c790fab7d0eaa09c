#pragma once

#include <cstdint>

namespace com::brasmo::gdpr {

// Consent states, stored as integers; GDPR exposes it as GDPR::PolicyStateType.
enum class PolicyStateType : std::int32_t {
    None = 0,
    Accepted = 1,
    Rejected = 2,
    Outdated = 3,
};

} // namespace com::brasmo::gdpr
