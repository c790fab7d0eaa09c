#pragma once

#include "engine/Component.h"

namespace Quarvel::Game {

// The screen button that stops the food courier: it empties the courier's queue.
class CourierStopButton : public Engine::Component {
protected:
    void Start() override;
};

} // namespace Quarvel::Game
