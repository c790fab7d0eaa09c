#pragma once

#include "engine/Math.h"

#include <optional>

namespace Quarvel::Tutorials {

// Where a tap now ends the step that waits for a tap on the overlay: a screen point whose
// raycast lands on the overlay itself (not in one of its holes, not on something above it).
// None while no step waits for the overlay's tap. For those that play without a person's eyes:
// the autoplayer and the tests.
class TutorialTapQuery {
public:
    static std::optional<Engine::Vector2> ScreenTapPoint();
    // The centre of the hole the running step cuts for its target, when a tap there reaches
    // what lies below the overlay (a button of a window, a client on the map).
    static std::optional<Engine::Vector2> HoleTapPoint();
};

} // namespace Quarvel::Tutorials
