#pragma once

#include "engine/Math.h"

namespace Quarvel::UI {

// Anything flying icons can land on: it holds an amount back and lets it arrive share by share.
class IFlyingResourceTarget {
public:
    virtual ~IFlyingResourceTarget() = default;
    virtual void Retain(int amount) = 0;
    virtual void Release(int amount) = 0;
    // World position.
    virtual Engine::Vector3 Position() const = 0;
};

} // namespace Quarvel::UI
