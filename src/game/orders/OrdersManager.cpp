/*
 * Feeds the level's orders to the map through one routine. Init takes the order book and the
 * client service and starts it; each order passes through WaitAndInitiateCall, and InitiateCall
 * creates the client and remembers it by weak pointer. The client limit counts those pointers, and
 * an OrderEnded event or the client's destruction frees the slot again.
 */
#include "game/orders/OrdersManager.h"

#include "core/config/defs/LevelsDefs.h"
#include "engine/Log.h"
#include "events/EventManager.h"
#include "events/LevelEvents.h"
#include "game/level/LevelServices.h"

#include <algorithm>
#include <exception>
#include <limits>

namespace Quarvel::Game {

using Core::Defs::OrderInfo;

void OrdersManager::Init(const Core::Defs::LevelInfo& levelInfo) {
    auto& services = LevelServices::Current();
    orders = services.Orders;
    clients = services.Clients;
    if (!orders || !clients) {
        Engine::Log::Error("OrdersManager.Init() Error: the level has no {0}", !orders ? "orders" : "order places");
        return;
    }
    // Clearing the subscriptions and stopping an earlier routine keeps a repeated Init from
    // handling events twice or running two streams of orders.
    subscriptions.Clear();
    subscriptions.Add<Events::OrderEnded>(this, &OrdersManager::OnOrderEnded);
    if (appearance != Engine::InvalidRoutine) StopRoutine(appearance);
    appearance = StartRoutine(OrdersAppearanceCoroutine(levelInfo.ConcurentClients));
}

bool OrdersManager::IsTutorial() const { return LevelServices::Current().Tutorials->IsTutorialActive(); }

void OrdersManager::OnOrderEnded(const Events::OrderEnded& e) {
    std::erase_if(clientsOnMap, [&](const auto& client) {
        auto alive = client.lock();
        return !alive || alive.get() == e.Client;
    });
}

std::size_t OrdersManager::ClientsOnMap() const {
    return static_cast<std::size_t>(std::count_if(clientsOnMap.begin(), clientsOnMap.end(), [](const auto& c) { return !c.expired(); }));
}

void OrdersManager::OnDestroy() { subscriptions.Clear(); }

void OrdersManager::DropGone() {
    std::erase_if(clientsOnMap, [](const auto& client) { return client.expired(); });
}

Engine::Routine OrdersManager::OrdersAppearanceCoroutine(std::int32_t concurentClients) {
    // A level limit of 0 or below means no limit on clients.
    const std::size_t limit = concurentClients > 0 ? static_cast<std::size_t>(concurentClients) : std::numeric_limits<std::size_t>::max();
    // By index: the book's list is fixed for the scene, and the routine keeps the book alive.
    const auto book = orders;
    // Each order is awaited before the next begins, so delays add up: 2 s and then 3 s put the
    // second call at least 5 s after the start.
    for (std::size_t i = 0; i < book->AllOrders().size(); ++i) co_await WaitAndInitiateCall(book->AllOrders()[i], limit);
    Ostrel::Events::EventManager::Fire(Events::OrdersAppearanceFinished{});
}

// The order is taken by value so that the suspended routine has its own copy.
Engine::Routine OrdersManager::WaitAndInitiateCall(OrderInfo order, std::size_t limit) {
    while (IsTutorial() && ClientsOnMap() > 0) co_await Engine::NextFrame{};
    co_await Engine::WaitForSeconds{order.TimeBeforeCall.Sec()};
    DropGone();
    // Dropping expired clients on each frame frees the slot of one destroyed without an OrderEnded
    // event; otherwise the wait might never end.
    while (clientsOnMap.size() >= limit || !clients->HasFreePlace()) {
        co_await Engine::NextFrame{};
        DropGone();
    }
    if (!InitiateCall(order)) orders->SkipOrder(order);
}

bool OrdersManager::InitiateCall(const OrderInfo& order) {
    std::string placeId;
    // An exception from the search must not leave the routine, or the remaining orders would not
    // appear; it becomes a logged failure and a skipped order.
    try {
        placeId = clients->FindFreeOrderPlace(order.PreferredPlaceId);
    } catch (const std::exception& e) {
        Engine::Log::Error("OrdersManager.InitiateCall() Error: {0}", e.what());
        return false;
    }
    if (!clients->HasCharacter(order.ClientId)) {
        Engine::Log::Error("OrdersManager.InitiateCall() Error: {0}", "cant find " + order.ClientId + " in CharactersSettings");
        return false;
    }
    auto client = clients->CreateClient(order, placeId);
    if (!client) {
        Engine::Log::Error("OrdersManager.InitiateCall() Error: no client made for {0} at '{1}'", order.ClientId, placeId);
        return false;
    }
    clientsOnMap.push_back(client);
    return true;
}

} // namespace Quarvel::Game
