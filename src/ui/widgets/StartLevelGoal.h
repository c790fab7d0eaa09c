#pragma once

#include "engine/Component.h"

#include <cstdint>
#include <memory>

namespace Engine::UI {
class Text;
}

namespace Quarvel::UI {

class TooltipSummoner;

// One goal row of the start-level window: shown for the level's goals, with the goal's value
// on it and in the tooltip a tap opens.
class StartLevelGoal final : public Engine::Component {
public:
    std::shared_ptr<Engine::UI::Text> valueText;
    // Its "GOAL" parameter is the value.
    std::shared_ptr<TooltipSummoner> tooltip;

    void Init(bool isActive, std::int32_t value);
};

} // namespace Quarvel::UI
