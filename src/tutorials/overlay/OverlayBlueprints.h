#pragma once

namespace Quarvel::Tutorials {

// Declares the overlay's and the talker's components, and their step handlers, for blueprints
// and for handlers authored as texts. Safe to call more than once.
void RegisterOverlayBlueprintComponents();

} // namespace Quarvel::Tutorials
