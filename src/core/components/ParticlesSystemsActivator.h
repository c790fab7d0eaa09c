#pragma once

#include "engine/Component.h"
#include "engine/motion/ParticleSystem.h"

#include <memory>
#include <vector>

namespace Ostrel::Helpers {

// A switchboard of particle systems for animation events and buttons. An index outside the
// list is the caller's error (std::out_of_range).
class ParticlesSystemsActivator : public Engine::Component {
public:
    std::vector<std::shared_ptr<Engine::Motion::ParticleSystem>> particleSystems;

    // Plays the system and its child systems.
    void PlayByIndex(int index);
    // Stops emitting; the particles already out live on.
    void StopByIndex(int index);
    // Stops emitting and removes the particles already out.
    void ClearByIndex(int index);

private:
    Engine::Motion::ParticleSystem& At(int index) const;
};

} // namespace Ostrel::Helpers
