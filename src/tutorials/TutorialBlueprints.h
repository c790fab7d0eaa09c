#pragma once

#include <memory>

namespace Engine {
class GameObject;
}

namespace Quarvel::Tutorials {

// Declares the tutorial components that blueprints may name: the executor and the holder, the
// steps, the conditions and the step handlers; the overlay's and the talker's handlers are
// declared by their stand-ins unless the overlay declared its own. Safe to call again.
void RegisterTutorialBlueprintComponents();

// Called by the overlay when it declares its own handlers under the stand-ins' names: the
// stand-ins give way to them until the application shuts down, so a later application that
// declares no overlay gets the stand-ins again.
void MarkOverlayHandlersDeclared();

// The authored tutorials of the city scene.
constexpr const char* CityTutorialsBlueprint = "Tutorials/CityTutorials";

// Builds them (with their holder) in the active scene; null, logged, when they cannot be built.
std::shared_ptr<Engine::GameObject> CreateCityTutorials();

} // namespace Quarvel::Tutorials
