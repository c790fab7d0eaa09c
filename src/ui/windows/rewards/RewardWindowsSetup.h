#pragma once

namespace Engine {
class BlueprintRegistry;
}

namespace Quarvel::UI {

// The blueprint fields and animation events of the reward windows and widgets.
void RegisterRewardWindowBlueprints(Engine::BlueprintRegistry& registry);
// The reward window classes of the window table, and the openers the reward controllers use.
void RegisterRewardWindowClasses();

} // namespace Quarvel::UI
