#pragma once

#include "core/config/defs/GoalInfo.h"
#include "engine/Math.h"
#include "services/analytics/AnalyticsParams.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Quarvel::UI {
class AWindow;
}

namespace Quarvel::Tutorials {

// What the overlay's handlers need from features that register themselves: each answers a
// stand-in until its owner fills it, and every test starts from the stand-ins again.
struct OverlaySeams {
    // The name of the active tutorial (the tutorials controller's current id); empty when none.
    static std::function<std::string()>& CurrentTutorName();
    // The analytics event of a talker shown at a step; default: the container's analytics
    // controller, when there is one.
    static std::function<void(Services::AnalyticsParams&)>& TutorialStarted();
    // The player's attempt at the current level; default: the progress controller's, else 0.
    static std::function<std::int32_t()>& CurrentAttempt();

    // The goals of the level being played; default: the level controller's active level, none
    // without a level controller.
    static std::function<std::optional<Core::Defs::GoalInfo>()>& ActiveLevelGoals();

    // The start-level window's goal element of an objective type.
    struct GoalLookup {
        bool IsStartLevelWindow = false;
        // The element's world position, when the window has one for the type.
        std::optional<Engine::Vector3> Position;
    };
    // Default: no window is the start-level window.
    static std::function<GoalLookup(UI::AWindow&, Core::Defs::ObjectiveType)>& StartLevelGoal();
};

} // namespace Quarvel::Tutorials
