#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

#include <memory>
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
    // Optional points of the place; none: the place itself.
    std::shared_ptr<Engine::GameObject> iconPivot;
    std::shared_ptr<Engine::GameObject> characterPivot;
    std::shared_ptr<Engine::GameObject> markerPivot;

    const std::string& Id() const { return placeId; }
    const std::vector<Engine::Vector2>& CourierPositions() const { return courierPositions; }
    std::optional<float> CourierDirection() const { return courierDirection; }
    bool FlipIcon() const { return flipIcon; }
    Engine::Vector3 IconPosition() const { return PositionOf(iconPivot); }
    Engine::Vector3 CharacterPosition() const { return PositionOf(characterPivot); }
    Engine::Vector3 MarkerPosition() const { return PositionOf(markerPivot); }

protected:
    void Start() override;

private:
    // The pivot's isometric position, or the place's.
    Engine::Vector3 PositionOf(const std::shared_ptr<Engine::GameObject>& pivot) const;
};

} // namespace Quarvel::Game
