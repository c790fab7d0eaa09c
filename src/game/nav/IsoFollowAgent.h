#pragma once

#include "engine/Component.h"

#include <memory>

namespace Engine::Iso {
class IsoObject;
}

namespace Quarvel::Game {

class IsoNavAgent;

// Keeps a courier's isometric object on its navigation agent: the agent starts at the
// footprint's centre, and the footprint follows the agent every frame.
class IsoFollowAgent : public Engine::Component {
public:
    void Bind(std::shared_ptr<Engine::Iso::IsoObject> isoObject, std::shared_ptr<IsoNavAgent> agent);

protected:
    void Start() override;
    void Update() override;

private:
    std::shared_ptr<Engine::Iso::IsoObject> isoObject;
    std::shared_ptr<IsoNavAgent> agent;
};

} // namespace Quarvel::Game
