#pragma once

#include "engine/Component.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine::UI {
class Text;
}

namespace Quarvel::UI {

// One objective line of the objectives window: its term with the goal's value as "GOAL".
class ObjectiveElement final : public Engine::Component {
public:
    std::string locKey;
    std::shared_ptr<Engine::UI::Text> text;

    void Init(bool isActive, std::int32_t value);
};

} // namespace Quarvel::UI
