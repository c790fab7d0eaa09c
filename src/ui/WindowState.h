#pragma once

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

} // namespace Quarvel::UI
