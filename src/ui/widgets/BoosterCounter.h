#pragma once

#include "core/utils/EnumTraits.h"
#include "engine/Component.h"

#include <cstdint>
#include <memory>

namespace Engine {
class GameObject;
}

namespace Quarvel::UI {

// The count on a booster button: a number, a plus when none is left, a check while the booster
// is switched on for the coming level, the infinity sign during an unlimited period.
class BoosterCounter final : public Engine::Component {
public:
    enum class CounterState { Idle = 0, Active = 1, Infinitive = 2 };
    QUARVEL_NESTED_ENUM_NAMES(CounterState, "Quarvel.UI.BoosterCounter.CounterState", Idle, Active, Infinitive)

    std::shared_ptr<Engine::GameObject> counterText;
    std::shared_ptr<Engine::GameObject> plus;
    std::shared_ptr<Engine::GameObject> check;
    std::shared_ptr<Engine::GameObject> infinitive;

    void Set(std::int32_t value, CounterState state);
    // "99+" from 100 on, else the plain digits.
    static std::string CountText(std::int32_t value);
};

} // namespace Quarvel::UI
