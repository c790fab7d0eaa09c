#pragma once

#include "core/utils/EnumTraits.h"

#include <cstdint>

namespace Quarvel::UI {

// The states of a window; WindowController exposes it as WindowController::WindowState.
// "Disapper" is the member's established name.
enum class WindowState : std::int32_t {
    Hidden = 0,
    Appear = 1,
    Shown = 2,
    Disapper = 3,
    Suspended = 4,
};

QUARVEL_ENUM_NAMES(WindowState, "Quarvel.UI.WindowState", Hidden, Appear, Shown, Disapper, Suspended)

} // namespace Quarvel::UI
