#pragma once

namespace Engine {
class BlueprintRegistry;
}

namespace Quarvel::UI {

// The components of the TV, the ad windows and buttons, and the tooltips.
void RegisterAdsBlueprintComponents(Engine::BlueprintRegistry& registry);

} // namespace Quarvel::UI
