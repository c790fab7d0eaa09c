/*
 * Walks the map's object definitions, finds the scene object of the same name for each and adds
 * the component its kind calls for, with the stand points where couriers may serve it. Then it
 * places the food courier and the truck at their agents' starts and publishes the clients through
 * LevelServices. The map's objects must already be instantiated under the root, since they are
 * looked up and not created here. An object or agent that is not found is left out and the rest
 * goes on.
 */
#include "scenes/LevelGameplay.h"

#include "core/config/LevelsListAsset.h"
#include "core/config/defs/DefsController.h"
#include "engine/Log.h"
#include "engine/iso/IsoObject.h"
#include "game/clients/ClientOrderPlace.h"
#include "game/clients/SceneOrderClients.h"
#include "game/couriers/CargoCourier.h"
#include "game/couriers/FoodCourier.h"
#include "game/level/LevelServices.h"
#include "game/nav/IsoFollowAgent.h"
#include "game/nav/IsoNavAgent.h"
#include "game/stations/CargoStation.h"
#include "game/stations/FoodStation.h"
#include "game/stations/GarbageStation.h"
#include "scenes/OrderPlaceTaps.h"

namespace Quarvel::Scenes {

namespace {

// These names are matched against the map's data, both for the agents and for the stand points, so
// they must equal the names used in the map file.
constexpr const char* CourierAgent = "Courier";
constexpr const char* TruckAgent = "Truck";

// Looks at direct children only, and the first match wins, so a second object of the same name
// would never be reached.
std::shared_ptr<Engine::GameObject> Child(Engine::GameObject& root, const std::string& name) {
    for (const auto& child : root.Children()) {
        if (child->Name() == name) return child;
    }
    return nullptr;
}

// A courier's object at its agent's start: iso box, navigation agent and the follower.
std::shared_ptr<Engine::GameObject> PlaceCourier(Engine::GameObject& root, const Engine::Iso::IsoMap& map, const char* agentName,
                                                 const char* objectName) {
    const auto* agent = map.FindAgent(agentName);
    if (!agent) {
        Engine::Log::Error("LevelGameplay. The map '{0}' has no agent '{1}'", map.Name, agentName);
        return nullptr;
    }
    auto object = Engine::GameObject::Create(objectName, &root);
    auto iso = object->AddComponent<Engine::Iso::IsoObject>();
    iso->SetSize({0.5f, 0.5f, 1.0f});
    // Half of the 0.5 box is taken off each axis to centre it on the start: a start of (3, 4)
    // gives the position (2.75, 3.75), and the box reaches to (3.25, 4.25).
    iso->SetPositionXY(agent->Start - Engine::Vector2{0.25f, 0.25f});
    auto nav = object->AddComponent<Game::IsoNavAgent>();
    nav->Agent().SetAreaMask(agent->AreaMask);
    nav->SetSpeed(agent->Speed);
    object->AddComponent<Game::IsoFollowAgent>();
    return object;
}

} // namespace

Game::FoodType LevelGameplay::FoodOfStation(std::string_view name) {
    if (name == "FoodStation1") return Game::FoodType::SODA;
    if (name == "FoodStation2") return Game::FoodType::HOTDOG;
    if (name == "FoodStation3") return Game::FoodType::FRIES;
    return Game::FoodType::NONE;
}

void LevelGameplay::Attach(Engine::GameObject& root, const Engine::Iso::IsoMap& map) {
    for (const auto& def : map.Objects) {
        auto object = Child(root, def.Name);
        // A definition without a scene object is passed over without a log entry.
        if (!object) continue;
        const auto courierPoints = def.StandPointsFor(CourierAgent);
        if (def.Kind == "food_station") {
            const auto food = FoodOfStation(def.Name);
            if (food == Game::FoodType::NONE) {
                Engine::Log::Warning("LevelGameplay. No food for the station '{0}'", def.Name);
                // The object stays on the map but gets no FoodStation, so it is only scenery.
                continue;
            }
            auto station = object->AddComponent<Game::FoodStation>();
            station->foodType = food;
            // The truck plans its own way to a station it serves: its stand points join the
            // courier's, and each agent takes the nearest one it can reach.
            station->foodTargets = courierPoints;
            // Appended after the courier's own: two courier points and one truck point make three
            // targets, the truck's last.
            for (const auto point : def.StandPointsFor(TruckAgent)) station->foodTargets.push_back(point);
        } else if (def.Kind == "garbage_station") {
            object->AddComponent<Game::GarbageStation>()->foodTargets = courierPoints;
        } else if (def.Kind == "cargo_station") {
            // Only the truck's stand points go in here, so the food courier has no target at this
            // station.
            object->AddComponent<Game::CargoStation>()->foodTargets = def.StandPointsFor(TruckAgent);
        } else if (def.Kind == "order_place") {
            auto place = object->AddComponent<Game::ClientOrderPlace>();
            place->placeId = def.Name;
            place->courierPositions = courierPoints;
            place->courierDirection = def.Facing;
            // The tap component looks for its IsoClickable once, as it wakes, so the clickable has
            // to be on the object by now.
            object->AddComponent<OrderPlaceTaps>();
        }
    }
    // The behaviour is added last, onto an object that already has its box, agent and follower.
    // The two couriers are independent: without one agent in the map, the other is still placed.
    if (auto courier = PlaceCourier(root, map, CourierAgent, FoodCourierName)) courier->AddComponent<Game::FoodCourier>();
    if (auto truck = PlaceCourier(root, map, TruckAgent, TruckName)) truck->AddComponent<Game::CargoCourier>();

    auto clients = std::make_shared<Game::SceneOrderClients>();
    // Without a levels list or a clients deck nothing is inserted, yet the clients object is still
    // published below.
    if (const auto& list = Core::DefsController::LevelsListAsset; list && list->ClientsDeck) {
        clients->characters.insert(list->ClientsDeck->ids.begin(), list->ClientsDeck->ids.end());
    }
    Game::LevelServices::Current().Clients = clients;
}

} // namespace Quarvel::Scenes
