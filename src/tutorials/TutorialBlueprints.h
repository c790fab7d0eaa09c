#pragma once

namespace Quarvel::Tutorials {

// Declares the tutorial components that blueprints may name: the executor and the holder, the
// steps, the conditions and the step handlers; the overlay's and the talker's handlers are
// declared by their stand-ins unless the overlay declared its own. Safe to call again.
void RegisterTutorialBlueprintComponents();

// The authored tutorials of the city scene.
constexpr const char* CityTutorialsBlueprint = "Tutorials/CityTutorials";

} // namespace Quarvel::Tutorials
