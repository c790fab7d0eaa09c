#pragma once

#include "engine/GameObject.h"
#include "engine/localization/LocalizationParamsManager.h"

namespace Quarvel::UI {

// The localization parameters of a goal row's object, added on first use.
struct GoalParams {
    static Engine::LocalizationParamsManager& Of(Engine::GameObject& object) {
        auto params = object.GetComponent<Engine::LocalizationParamsManager>();
        if (!params) params = object.AddComponent<Engine::LocalizationParamsManager>();
        return *params;
    }
};

} // namespace Quarvel::UI
