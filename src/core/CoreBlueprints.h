#pragma once

namespace Quarvel {

// Declares the small scene components that blueprints may name (StateAnimator,
// AnimatorParamRandomiser, ParticlesSystemsActivator, WarningMessage). Safe to call again.
void RegisterCoreBlueprintComponents();

} // namespace Quarvel
