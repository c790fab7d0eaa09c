/*
 * Matches delivered foods against what the order still expects and moves the order from ACCEPTED
 * to GARBAGE to COMPLETED. The payment and dishes signals fire before the state moves on, so their
 * handlers see the old one. The band is set from outside and decides the payment, the dishes and
 * the emoji of each step.
 */
#include "game/clients/MapClient.h"

#include "engine/Log.h"
#include "game/clients/ClientsController.h"
#include "game/level/LevelServices.h"
#include "game/orders/OrdersController.h"

#include <algorithm>

namespace Quarvel::Game {

// The expected foods are copied from the member, as the parameter is moved from by then. This
// relies on orderInfo being declared before expectedFoods.
MapClient::MapClient(Core::Defs::OrderInfo info, std::shared_ptr<ICourierTarget> target)
    : orderInfo(std::move(info)), expectedFoods(orderInfo.OrderItems), courierTarget(std::move(target)) {}

std::vector<FoodType> MapClient::PutFoods(const std::vector<FoodType>& items) {
    std::vector<FoodType> accepted;
    if (curOrderState != OrderState::ACCEPTED) return accepted;
    for (const auto food : items) {
        const auto found = std::find(expectedFoods.begin(), expectedFoods.end(), food);
        if (found == expectedFoods.end()) continue;
        // Each food uses up one match: with A, A, B expected, three A are brought, two are
        // accepted and B remains.
        expectedFoods.erase(found);
        accepted.push_back(food);
    }
    if (expectedFoods.empty()) {
        // Only this call's foods count: three of three at once earn the bonus, one and later two
        // do not. A single-food order never does.
        const bool allAtOnce = orderInfo.OrderItems.size() >= 2 && accepted.size() == orderInfo.OrderItems.size();
        std::int32_t amount = 0;
        if (auto* clients = ClientsController::Instance()) {
            amount = clients->ClientPays(orderInfo, timerType, allAtOnce);
        } else {
            Engine::Log::Error("MapClient.PutFoods() Error: no clients controller to pay {0}", orderInfo.ClientId);
        }
        OrderSucessComplete.Invoke(amount);
        // The delivery's handlers still see ACCEPTED.
        curOrderState = OrderState::GARBAGE;
    }
    ChangedExpectedFoods.Invoke(expectedFoods);
    return accepted;
}

std::vector<FoodType> MapClient::PutAllExpectedFoods() {
    // PutFoods erases from expectedFoods while looping over its argument, so it must be given a
    // copy.
    const auto foods = expectedFoods;
    return PutFoods(foods);
}

std::optional<DirtyDishes> MapClient::TryTakeGargabe() {
    if (curOrderState != OrderState::GARBAGE) return std::nullopt;
    GarbageSucessReceived.Invoke();
    curOrderState = OrderState::COMPLETED;
    // The band after the dishes stage set it.
    return DirtyDishes(timerType);
}

void MapClient::FireClick() {
    if (curOrderState == OrderState::ACCEPTED) {
        OnClickOrder.Invoke(*this);
    } else if (curOrderState == OrderState::GARBAGE) {
        OnClickGarbage.Invoke(*this);
    }
}

void MapClient::RegisterClientAfterCalling() {
    // The client must already be owned by a shared_ptr here. A second registration throws before
    // the state changes.
    if (auto* clients = ClientsController::Instance()) clients->RegisterClient(shared_from_this());
    curOrderState = OrderState::ACCEPTED;
}

void MapClient::TryCollectObjectives() {
    switch (timerType) {
    case Game::TimerType::FAST:
        // The emoji is recorded even while likes are locked.
        emojis.push_back(EmojiType::POSITIVE);
        if (LevelServices::Current().Locks->IsUnlocked(Core::State::LockId::Likes)) {
            if (auto* orders = OrdersController::Instance()) orders->AddLike();
            OnAddLike.Invoke();
        }
        break;
    case Game::TimerType::MEDIUM:
        emojis.push_back(EmojiType::NONE);
        break;
    case Game::TimerType::SLOW:
        emojis.push_back(EmojiType::NEGATIVE);
        break;
    }
}

MapClient::EmojiType MapClient::ReleaseEmoji() const {
    // One MEDIUM or SLOW step is enough for NONE; with no steps recorded the result is POSITIVE.
    const bool allFast = std::all_of(emojis.begin(), emojis.end(), [](EmojiType e) { return e == EmojiType::POSITIVE; });
    return allFast ? EmojiType::POSITIVE : EmojiType::NONE;
}

} // namespace Quarvel::Game
