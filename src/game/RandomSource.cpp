/*
 * Passes each draw straight to the engine's generator, holding no state of its own.
 */
#include "game/RandomSource.h"

#include "engine/Random.h"

namespace Quarvel::Game {

int EngineRandomSource::Range(int a, int b) { return Engine::Random::Range(a, b); }

float EngineRandomSource::Range(float a, float b) { return Engine::Random::Range(a, b); }

} // namespace Quarvel::Game
