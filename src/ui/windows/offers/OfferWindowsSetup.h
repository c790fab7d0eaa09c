#pragma once

namespace Engine {
class BlueprintRegistry;
}

namespace Quarvel::UI {

// The components of the offer windows, their views and the offer widgets, for blueprints.
void RegisterOfferBlueprintComponents(Engine::BlueprintRegistry& registry);
// The offers controller's automatic presentation queues the offer window through this.
void RegisterOfferWindowOpener();

} // namespace Quarvel::UI
