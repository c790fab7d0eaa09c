#pragma once

#include "game/level/LevelServices.h"

#include <set>
#include <string>

namespace Quarvel::Game {

// The scene's side of the orders manager: the clients controller's places, and a client view
// made under the chosen place for every order whose client has a character.
class SceneOrderClients final : public IOrderClients {
public:
    // The client ids the scene has characters for.
    std::set<std::string> characters;

    bool HasFreePlace() const override;
    std::string FindFreeOrderPlace(const std::string& preferredPlaceId) override;
    bool HasCharacter(const std::string& clientId) const override { return characters.contains(clientId); }
    std::shared_ptr<MapClientView> CreateClient(const Core::Defs::OrderInfo& order, const std::string& placeId) override;
};

} // namespace Quarvel::Game
