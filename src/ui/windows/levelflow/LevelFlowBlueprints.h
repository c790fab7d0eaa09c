#pragma once

namespace Engine {
class BlueprintRegistry;
}

namespace Quarvel::UI {

// The level-flow windows, the win window and the play, booster and pause buttons, nameable in
// blueprints; also their animator behaviours and animation events.
void RegisterLevelFlowBlueprints(Engine::BlueprintRegistry& registry);

} // namespace Quarvel::UI
