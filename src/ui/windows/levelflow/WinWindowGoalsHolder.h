#pragma once

#include "core/config/defs/GoalInfo.h"
#include "core/utils/OrderedMap.h"
#include "engine/Component.h"

#include <memory>

namespace Quarvel::UI {

class WinWindowGoal;

// The win window's goal rows, in their authored order; the rows up to the score row show what
// each objective earned.
class WinWindowGoalsHolder final : public Engine::Component {
public:
    using ObjectiveType = Core::Defs::ObjectiveType;
    using GoalsSettings = Core::Utils::OrderedMap<ObjectiveType, std::shared_ptr<WinWindowGoal>>;

    GoalsSettings goalsDict;

    void Init(const Core::Defs::GoalInfo& goals);
};

} // namespace Quarvel::UI
