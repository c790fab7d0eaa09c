#pragma once

#include "engine/GameObject.h"
#include "engine/iso/IsoMap.h"
#include "game/FoodType.h"

#include <string_view>

namespace Quarvel::Scenes {

// Puts the level's play onto the map's objects: the stations (the food of each food station by
// its name), the order places with their taps, the food courier and the truck at their starts,
// and the scene's clients for the orders manager.
struct LevelGameplay {
    // FoodStation1 cooks soda, FoodStation2 hot dogs, FoodStation3 fries; NONE for other names.
    static Game::FoodType FoodOfStation(std::string_view name);
    static constexpr const char* FoodCourierName = "FoodCourier";
    static constexpr const char* TruckName = "Truck";

    static void Attach(Engine::GameObject& mapRoot, const Engine::Iso::IsoMap& map);
};

} // namespace Quarvel::Scenes
