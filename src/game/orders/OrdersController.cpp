/*
 * Builds a level's order list and counts how its orders end. Init fills the list and the totals;
 * afterwards other code reports the steps of a client's visit, and the review, judged against the
 * earlier steps, decides whether the client was served. An order that finishes, fails or is
 * skipped goes through one shared path that lowers the remaining count. Counts change before their
 * event is fired, so a handler running inside it reads the new value.
 */
#include "game/orders/OrdersController.h"

#include "core/config/defs/LevelsDefs.h"
#include "events/EventManager.h"
#include "events/LevelEvents.h"
#include "game/clients/ClientsController.h"
#include "game/clients/CustomerOrderController.h"
#include "game/level/LevelController.h"
#include "game/level/LevelScoreController.h"
#include "game/level/LevelServices.h"

#include <stdexcept>

namespace Quarvel::Game {

using Ostrel::Events::EventManager;

namespace {

LevelController& Levels() {
    auto* level = LevelController::Instance();
    if (!level) throw std::logic_error("OrdersController. Init: the \"level\" controller is missing");
    return *level;
}

} // namespace

void OrdersController::Init() { Init(Levels().GetActiveLevelInfo()); }

void OrdersController::Init(const Core::Defs::LevelInfo& level) {
    AController<OrdersController>::Init();
    answeredCalls.clear();
    deliveredOrders.clear();
    collectedDishes.clear();
    collectedReviews.clear();
    // Only the address is kept, so the level definition must outlive later reads of it, such as
    // the goals check in AddCollectedReview.
    levelInfo = &level;
    allOrders = level.TutorialOrders;
    auto generated = Levels().GenerateOrders(level);
    allOrders.insert(allOrders.end(), std::make_move_iterator(generated.begin()), std::make_move_iterator(generated.end()));
    ordersCount = static_cast<std::int32_t>(allOrders.size());
    RemainingOrdersCount = ordersCount;
    EventManager::Fire(Events::CallsLeftCountChange(ordersCount));
}

void OrdersController::FireCallsLeft() const { EventManager::Fire(Events::CallsLeftCountChange(ordersCount - IncomingCallsCount)); }

void OrdersController::AddIncomingCall() {
    ++IncomingCallsCount;
    FireCallsLeft();
}

// The key is the client's address and emplace never overwrites, so a second report of the same
// step for one client throws and the first band stays.
void OrdersController::Record(Bands& bands, const MapClient& client, TimerType band) {
    if (!bands.emplace(&client, band).second) throw std::invalid_argument("An item with the same key has already been added.");
}

void OrdersController::AddAnsweredCall(const MapClient& client, TimerType band) { Record(answeredCalls, client, band); }
void OrdersController::AddDeliveredOrder(const MapClient& client, TimerType band) { Record(deliveredOrders, client, band); }
void OrdersController::AddCollectedDishes(const MapClient& client, TimerType band) { Record(collectedDishes, client, band); }

// Has to come after the client's other steps, since a step reported later is not looked at again.
// Record throws on a repeated review before the counter is reached, so a client is not counted
// twice.
void OrdersController::AddCollectedReview(const MapClient& client, TimerType band) {
    Record(collectedReviews, client, band);
    // A step without a record (an automatic answer, an order without dishes) counts as FAST.
    const auto bandOf = [&client](const Bands& bands) {
        const auto found = bands.find(&client);
        return found == bands.end() ? TimerType::FAST : found->second;
    };
    bool served = true;
    // Without this goal a reviewed client is served whatever the bands. With it, the delivery must
    // match the goal's zone exactly: a FAST delivery does not count when Zone is another band.
    if (levelInfo && levelInfo->Goals.ServeAllOrdersInZone) {
        served = bandOf(answeredCalls) == TimerType::FAST && bandOf(collectedDishes) == TimerType::FAST &&
                 bandOf(collectedReviews) == TimerType::FAST && bandOf(deliveredOrders) == levelInfo->Goals.Zone;
    }
    if (served) ++ServedClients;
}

void OrdersController::AddLike() {
    ++LikesCount;
    EventManager::Fire(Events::LevelLikesChange(LikesCount));
}

void OrdersController::AddPositiveEmoji() {
    ++PositiveEmojiCount;
    EventManager::Fire(Events::LevelEmojiChange(PositiveEmojiCount));
}

void OrdersController::OrderLeft() {
    --RemainingOrdersCount;
    EventManager::Fire(Events::OnOrderFullyFinished{});
}

void OrdersController::OnOrderFullyFinished(const OrderInfo& /*order*/) {
    ++SuccessfullyCompletedOrders;
    OrderLeft();
}

void OrdersController::OnOrderFailed(const OrderInfo& /*order*/) {
    ++FailedOrders;
    OrderLeft();
}

// Lowering ordersCount keeps IsAllOrdersCompleted reachable: of 5 orders with 4 finished and 1
// skipped, 4 + 0 equals the new count of 4. The entry stays in allOrders, so indexes into that
// list do not shift.
void OrdersController::OnOrderSkipped(const OrderInfo& /*order*/) {
    --ordersCount;
    FireCallsLeft();
    OrderLeft();
}

void OrdersController::CheatSetBestScores() {
    const auto* clients = ClientsController::Instance();
    const auto* timers = CustomerOrderController::Instance();
    const std::int32_t all = ordersCount;
    std::int32_t answered = 0;
    std::int32_t dishes = 0;
    std::int32_t score = 0;
    for (const auto& order : allOrders) {
        answered += order.AutoAnswering ? 0 : 1;
        dishes += order.DirtyDishesTime.Span > 0 ? 1 : 0;
        if (clients) score += clients->CalcDeliveryScore(order, TimerType::FAST, order.OrderItems.size() > 1);
    }
    if (timers) score += answered * timers->GetAnswerCallScore(TimerType::FAST) + all * timers->GetReviewScore(TimerType::FAST);
    score += dishes * LevelServices::Current().FoodRewards->GetCurrentRewardForFood(FoodType::RECYCLE, TimerType::FAST);
    if (auto* level = LevelScoreController::Instance()) level->SetScore(score);
    ServedClients = all;
    PositiveEmojiCount = all;
    // One like per call answered by hand, one per order with dishes and two per order: 3 orders, 1
    // of them auto-answered and 2 with dishes, give 2 + 3 + 2 + 3 = 10.
    LikesCount = answered + all + dishes + all;
}

} // namespace Quarvel::Game
