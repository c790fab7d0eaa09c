#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace Quarvel::Game {

// A marker on the map where a client shows up. It registers with the clients controller when
// it starts.
class ClientOrderPlace final : public Engine::Component {
public:
    std::string placeId;
    // Where a courier may stop to serve the client.
    std::vector<Engine::Vector2> courierPositions;
    // The courier's facing there, in degrees.
    std::optional<float> courierDirection;
    bool flipIcon = false;

    const std::string& Id() const { return placeId; }
    const std::vector<Engine::Vector2>& CourierPositions() const { return courierPositions; }
    std::optional<float> CourierDirection() const { return courierDirection; }
    bool FlipIcon() const { return flipIcon; }

protected:
    void Start() override;
};

} // namespace Quarvel::Game
