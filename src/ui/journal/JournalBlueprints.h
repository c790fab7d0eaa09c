#pragma once

namespace Engine {
class BlueprintRegistry;
}

namespace Quarvel::UI {

// The journal's and the delivery window's components, and the delivery window as the
// upgrades controller's way to show it.
void RegisterJournalBlueprintComponents(Engine::BlueprintRegistry& registry);

} // namespace Quarvel::UI
