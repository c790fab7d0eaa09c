#pragma once

namespace Engine::UI {

// Declares the interface components to the blueprint registry under their class names.
// Calling it again changes nothing.
void RegisterBlueprintComponents();

} // namespace Engine::UI
