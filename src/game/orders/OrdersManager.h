#pragma once

#include "core/config/defs/OrderInfo.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "game/BusSubscription.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Quarvel::Core::Defs {
class LevelInfo;
}

namespace Quarvel::Events {
struct OrderEnded;
}

namespace Quarvel::Game {

class IOrderClients;
class IOrdersBook;
class MapClientView;

// Brings the level's clients onto the map, one order after the other: each waits its delay
// on scaled time, then for room (the level's limit of clients and a free order place), and
// then calls in. During a tutorial an order waits for an empty map before its delay begins.
class OrdersManager final : public Engine::Component {
public:
    // Starts the appearance of the level's orders. Called once per level.
    void Init(const Core::Defs::LevelInfo& levelInfo);

    bool IsTutorial() const;
    void OnOrderEnded(const Events::OrderEnded& e);

    // Clients brought by this manager whose order has not ended.
    std::size_t ClientsOnMap() const;

protected:
    void OnDestroy() override;

private:
    Engine::Routine OrdersAppearanceCoroutine(std::int32_t concurentClients);
    Engine::Routine WaitAndInitiateCall(Core::Defs::OrderInfo order, std::size_t limit);
    // False when the order cannot be brought onto the map; it is then logged and skipped.
    bool InitiateCall(const Core::Defs::OrderInfo& order);
    void DropGone();

    std::shared_ptr<IOrdersBook> orders;
    std::shared_ptr<IOrderClients> clients;
    std::vector<std::weak_ptr<MapClientView>> clientsOnMap;
    Engine::RoutineHandle appearance = Engine::InvalidRoutine;
    BusSubscriptions subscriptions;
};

} // namespace Quarvel::Game
