#pragma once

#include "engine/Component.h"

namespace Quarvel::Tutorials {

// A tutorial's start condition, asked whenever its executor is offered a start.
class ACondition : public Engine::Component {
public:
    virtual bool IsDone() = 0;
};

} // namespace Quarvel::Tutorials
