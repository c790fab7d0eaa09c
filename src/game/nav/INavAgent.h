#pragma once

#include "engine/Math.h"
#include "engine/Signal.h"

#include <string>
#include <vector>

namespace Quarvel::Game {

// A courier's way of moving on the map: points are on the isometric plane.
class INavAgent {
public:
    virtual ~INavAgent() = default;
    virtual Engine::Vector2 InitialPos() const = 0;
    virtual void SetInitialPos(Engine::Vector2 position) = 0;
    virtual Engine::Vector2 CurPos() const = 0;
    // World units per second.
    virtual float Speed() const = 0;
    virtual void SetSpeed(float speed) = 0;
    // A new destination was given.
    virtual Engine::Signal<>& DestinationChanged() = 0;
    virtual Engine::Signal<>& DestinationReached() = 0;
    // The planned path could not be walked; the agent stays where it is.
    virtual Engine::Signal<>& MoveFailed() = 0;
    // Only x and y are used; false when the point is off the mesh or cannot be planned to.
    virtual bool TrySetDestination(Engine::Vector3 point) = 0;
    // Throws for an empty list.
    virtual Engine::Vector2 FindBestTargetPosition(const std::vector<Engine::Vector2>& targets) = 0;
    // Halts where it stands; no callback is raised.
    virtual void Stop() = 0;
};

// "(x, y)" for messages.
std::string FormatPoint(Engine::Vector2 point);

} // namespace Quarvel::Game
