/*
 * Drives one client's visit as a single coroutine: Init stores the order and place, builds the
 * client model and starts StagesQueue, which awaits one stage after another from the call to the
 * review. A visit ends in one of two ways, by reaching the end of the queue or through OnFail, and
 * both meet in FireOrderEnded, where the ended flag lets the place be freed and the end be
 * announced a single time. Stages stay in the vector after they finish, until OnDestroy clears
 * them.
 */
#include "game/clients/MapClientView.h"

#include "engine/Log.h"
#include "events/EventManager.h"
#include "events/LevelEvents.h"
#include "game/clients/ClientOrderPlace.h"
#include "game/clients/ClientStages.h"
#include "game/clients/ClientsController.h"
#include "game/clients/MapClient.h"
#include "game/couriers/CourierTarget.h"
#include "game/orders/OrdersController.h"

#include <fmt/format.h>

namespace Quarvel::Game {

using Ostrel::Events::EventManager;

namespace {

// The order plates hold one to three foods.
constexpr std::size_t PlateSizes = 3;

} // namespace

MapClientView::MapClientView() = default;
MapClientView::~MapClientView() = default;

void MapClientView::Init(const Core::Defs::OrderInfo& info, std::shared_ptr<ClientOrderPlace> place) {
    orderInfo = info;
    orderPlace = std::move(place);
    // Without a place the target stays null, and the client is still created.
    std::shared_ptr<ICourierTarget> target;
    if (orderPlace)
        target = std::make_shared<CourierTarget>(orderPlace->CourierPositions(), orderPlace->MarkerPosition(), orderPlace->CourierDirection());
    client = std::make_shared<MapClient>(orderInfo, std::move(target));
    queue = StartRoutine(StagesQueue());
}

template <typename T>
T& MapClientView::Begin() {
    auto stage = std::make_unique<T>(*this);
    // The reference stays valid as the vector grows, because moving the unique_ptr does not move
    // the stage itself.
    T& result = *stage;
    stages.push_back(std::move(stage));
    return result;
}

Engine::Routine MapClientView::StagesQueue() {
    if (auto* clients = ClientsController::Instance(); clients && orderPlace) clients->OccupyPlace(orderPlace->Id());
    if (auto* orders = OrdersController::Instance()) orders->AddIncomingCall();
    EventManager::Fire(Events::StartCall(this));

    if (!orderInfo.AutoAnswering) {
        co_await Begin<ClientCall>().Run();
    } else {
        EventManager::Fire(Events::AnswerOnCall(this));
    }

    const std::size_t count = orderInfo.OrderItems.size();
    // An order with 1 to 3 items goes on; one with 0 or 4 ends here.
    if (count < 1 || count > PlateSizes) {
        // Ends the order like a failure, so the level goes on without it.
        Engine::Log::Error("MapClientView.StagesQueue() Error: {0}", fmt::format("Can't find ClientOrder for order with {0} items", count));
        OnFail();
        co_return;
    }
    co_await Begin<ClientOrder>().Run();

    if (!orderInfo.DirtyDishesTime.IsZero()) {
        // Built by hand because Begin passes just the view, while this stage also takes its
        // duration.
        auto eating = std::make_unique<ClientEating>(*this, orderInfo.DirtyDishesTime.Sec());
        auto& running = *eating;
        stages.push_back(std::move(eating));
        co_await running.Run();
        // The stage exists before the event fires, so listeners of OrderDishes run when it is
        // already in place.
        auto& dishes = Begin<ClientDishes>();
        EventManager::Fire(Events::OrderDishes(this));
        co_await dishes.Run();
    }

    {
        auto message = std::make_unique<ClientMessage>(*this, orderInfo.WritingReviewTime.Sec());
        auto& running = *message;
        stages.push_back(std::move(message));
        co_await running.Run();
    }

    auto& review = Begin<ClientReview>();
    EventManager::Fire(Events::OrderReview(this));
    co_await review.Run();

    client->SwitchState(MapClient::OrderState::FULLY_FINISHED);
    if (auto* orders = OrdersController::Instance()) orders->OnOrderFullyFinished(orderInfo);
    FireOrderEnded();
}

void MapClientView::OnFail() {
    if (ended) return;
    client->OnOrderFail();
    // The handle is reset before the stop, so the view no longer holds a routine that is being
    // stopped.
    if (queue != Engine::InvalidRoutine) StopRoutine(std::exchange(queue, Engine::InvalidRoutine));
    if (auto* orders = OrdersController::Instance()) orders->OnOrderFailed(orderInfo);
    FireOrderEnded();
}

void MapClientView::FireOrderEnded() {
    if (ended) return;
    // Set before the calls below, so a listener that comes back into OnFail or FireOrderEnded
    // returns at once.
    ended = true;
    if (auto* clients = ClientsController::Instance(); clients && orderPlace) clients->RevokePlace(orderPlace->Id());
    EventManager::Fire(Events::OrderEnded(this));
}

void MapClientView::OnDestroy() {
    // The stages stop their timers before the view goes.
    stages.clear();
}

} // namespace Quarvel::Game
