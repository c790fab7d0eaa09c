/*
 * Starts, stops or clears one particle system chosen by its index, with At checking the index for
 * each of them.
 */
#include "core/components/ParticlesSystemsActivator.h"

#include <stdexcept>
#include <string>

namespace Ostrel::Helpers {

Engine::Motion::ParticleSystem& ParticlesSystemsActivator::At(int index) const {
    // An empty slot counts as missing too. The negative test comes first because the cast would
    // turn -1 into a huge index.
    if (index < 0 || static_cast<std::size_t>(index) >= particleSystems.size() || !particleSystems[static_cast<std::size_t>(index)]) {
        throw std::out_of_range("ParticlesSystemsActivator: no particle system at index " + std::to_string(index));
    }
    return *particleSystems[static_cast<std::size_t>(index)];
}

void ParticlesSystemsActivator::PlayByIndex(int index) { At(index).Play(true); }

void ParticlesSystemsActivator::StopByIndex(int index) { At(index).Stop(true, false); }

void ParticlesSystemsActivator::ClearByIndex(int index) { At(index).Stop(true, true); }

} // namespace Ostrel::Helpers
