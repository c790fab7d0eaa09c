#pragma once

namespace Quarvel::Core::ProcessExit {

// Called when the game state begins to load, so after the container's static state exists.
// From then on Exiting() turns true as soon as the process's static objects begin to be
// destroyed (an exit without Application::Shutdown), before the container and the game state it
// holds go: their teardown then reaches no other static object, whatever order those die in.
void Watch();
bool Exiting();

} // namespace Quarvel::Core::ProcessExit
