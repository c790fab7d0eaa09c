#pragma once

#include "core/AController.h"
#include "core/config/defs/OrderInfo.h"
#include "game/TimerType.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Quarvel::Core::Defs {
class LevelInfo;
}

namespace Quarvel::Game {

class MapClient;

// The level's book of orders: the list of all orders and the counts of what happened to them.
// Level scope: a new one, with every count at 0, for each scene.
class OrdersController final : public Core::AController<OrdersController> {
public:
    using OrderInfo = Core::Defs::OrderInfo;

    OrdersController() = default;

    // The level's tutorial orders followed by its generated ones.
    void Init() override;
    // The same for a given level (tools, tests).
    void Init(const Core::Defs::LevelInfo& level);

    void AddIncomingCall();
    void AddAnsweredCall(const MapClient& client, TimerType band);
    void AddNotAnsweredCall() { ++NotAnsweredCalls; }
    void AddDeliveredOrder(const MapClient& client, TimerType band);
    void AddNotDeliveredOrder() { ++NotDeliveredOrders; }
    void AddCollectedDishes(const MapClient& client, TimerType band);
    void AddNotCollectedDishes() { ++NotCollectedDishes; }
    // May count a served client.
    void AddCollectedReview(const MapClient& client, TimerType band);
    void CancelFood() { ++CanceledFoods; }
    void AddLike();
    void AddPositiveEmoji();
    void OnOrderFullyFinished(const OrderInfo& order);
    void OnOrderFailed(const OrderInfo& order);
    // An order that never reached the map: it leaves the level's counts without counting as
    // failed, so the level can still end.
    void OnOrderSkipped(const OrderInfo& order);

    // Debug: the best result the level's orders allow, as score and counts.
    void CheatSetBestScores();

    bool IsAllOrdersCompleted() const { return SuccessfullyCompletedOrders + FailedOrders == ordersCount; }
    bool HasUnfinishedOrder() const { return RemainingOrdersCount != 0; }

    const std::vector<OrderInfo>& AllOrders() const { return allOrders; }
    const Core::Defs::LevelInfo* LevelInfo() const { return levelInfo; }
    std::int32_t OrdersCount() const { return ordersCount; }

    std::int32_t IncomingCallsCount = 0;
    std::int32_t RemainingOrdersCount = 0;
    std::int32_t SuccessfullyCompletedOrders = 0;
    std::int32_t ServedClients = 0;
    std::int32_t FailedOrders = 0;
    std::int32_t CanceledFoods = 0;
    std::int32_t LikesCount = 0;
    std::int32_t PositiveEmojiCount = 0;
    std::int32_t NotAnsweredCalls = 0;
    std::int32_t NotDeliveredOrders = 0;
    std::int32_t NotCollectedDishes = 0;

private:
    using Bands = std::map<const MapClient*, TimerType>;
    static void Record(Bands& bands, const MapClient& client, TimerType band);
    void FireCallsLeft() const;
    void OrderLeft();

    std::int32_t ordersCount = 0;
    std::vector<OrderInfo> allOrders;
    const Core::Defs::LevelInfo* levelInfo = nullptr;
    Bands answeredCalls;
    Bands deliveredOrders;
    Bands collectedDishes;
    Bands collectedReviews;
};

} // namespace Quarvel::Game
