#pragma once

#include "engine/Math.h"

#include <memory>
#include <optional>
#include <vector>

namespace Quarvel::Game {

// Where a courier may stand to serve a station or a client.
class ICourierTarget {
public:
    virtual ~ICourierTarget() = default;
    // Points on the isometric plane; the courier picks the best reachable one.
    virtual const std::vector<Engine::Vector2>& PositionVariants() const = 0;
    // The facing at the target in degrees; none leaves it free.
    virtual std::optional<float> Direction() const = 0;
    virtual Engine::Vector3 MarkerPos() const = 0;
};

class CourierTarget final : public ICourierTarget {
public:
    CourierTarget(Engine::Vector2 position, Engine::Vector3 markerPos, std::optional<float> direction = std::nullopt)
        : CourierTarget(std::vector<Engine::Vector2>{position}, markerPos, direction) {}
    CourierTarget(std::vector<Engine::Vector2> positions, Engine::Vector3 markerPos, std::optional<float> direction = std::nullopt)
        : _positions(std::move(positions)), _markerPos(markerPos), _direction(direction) {}

    const std::vector<Engine::Vector2>& PositionVariants() const override { return _positions; }
    std::optional<float> Direction() const override { return _direction; }
    Engine::Vector3 MarkerPos() const override { return _markerPos; }

private:
    std::vector<Engine::Vector2> _positions;
    Engine::Vector3 _markerPos;
    std::optional<float> _direction;
};

} // namespace Quarvel::Game
