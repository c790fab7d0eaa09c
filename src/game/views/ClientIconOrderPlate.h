#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "game/FoodType.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine::UI {
class Image;
}

namespace Quarvel::Game {

// The plate over a client with one icon per food still expected; the icons close up as foods
// arrive.
class ClientIconOrderPlate : public Engine::Component {
public:
    std::map<FoodType, std::string> icons;
    std::vector<std::shared_ptr<Engine::UI::Image>> orderSprites;
    // Set n - 1: the slots' local positions on a plate of n foods.
    std::vector<std::vector<Engine::Vector2>> positions;

    // No manifest has it: the library draws its placeholder.
    static constexpr const char* MissingIcon = "Foods/Missing";

    // Throws "only {0} items supported. requested amount {1}"; a food without icon logs
    // "cant find sprite settings by Type {0}" and shows the placeholder.
    void SetOrder(const std::vector<FoodType>& foods);
};

} // namespace Quarvel::Game
