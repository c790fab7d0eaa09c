#pragma once

namespace Quarvel {

// Declares the scene components of the core that blueprints may name (the audio components,
// the layouts, the pool, sibling ordering, the animation helpers, the shader clock, the warning
// banner). Safe to call again.
void RegisterCoreBlueprintComponents();

} // namespace Quarvel
