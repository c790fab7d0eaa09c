#pragma once

#include "core/config/defs/OrderInfo.h"
#include "engine/Signal.h"
#include "game/FoodType.h"
#include "game/TimerType.h"

#include <optional>
#include <vector>

namespace Quarvel::Game {

// A client's order as the couriers see it.
class IClient {
public:
    virtual ~IClient() = default;

    // Taps on the order plate and on the dirty dishes.
    Engine::Signal<IClient&> OnClickOrder;
    Engine::Signal<IClient&> OnClickGarbage;

    virtual const Core::Defs::OrderInfo& Info() const = 0;
    // The dishes were taken, or the order failed.
    virtual bool IsOver() const = 0;
    virtual bool CanReceiveFoods() const = 0;
    virtual bool CanGiveDishes() const = 0;
    // The foods still expected.
    virtual const std::vector<FoodType>& Order() const = 0;
    // The foods of the bag that the order took, one per expected food.
    virtual std::vector<FoodType> PutFoods(const std::vector<FoodType>& items) = 0;
    // The band the dishes carry to the garbage station; none when there are no dishes to take.
    virtual std::optional<TimerType> TryTakeGargabe() = 0;
};

} // namespace Quarvel::Game
