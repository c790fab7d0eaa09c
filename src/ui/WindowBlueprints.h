#pragma once

namespace Quarvel::UI {

// Makes the window base, the background and every window content class nameable in blueprints.
void RegisterWindowBlueprintComponents();

} // namespace Quarvel::UI
