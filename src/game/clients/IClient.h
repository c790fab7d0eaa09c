#pragma once

#include "core/config/defs/OrderInfo.h"
#include "engine/Signal.h"
#include "game/FoodType.h"
#include "game/TimerType.h"
#include "game/couriers/BagItem.h"

#include <memory>
#include <optional>
#include <vector>

namespace Quarvel::Game {

class ICourierTarget;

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
    // Where a courier stops to serve the client; null before the client is on the map.
    virtual std::shared_ptr<ICourierTarget> CourierTarget() const = 0;
    // The foods of the bag that the order took, one per expected food.
    virtual std::vector<FoodType> PutFoods(const std::vector<FoodType>& items) = 0;
    std::vector<FoodType> PutFoods(const std::vector<const BagItem*>& items) {
        std::vector<FoodType> foods;
        foods.reserve(items.size());
        for (const auto* item : items)
            if (item) foods.push_back(item->Food);
        return PutFoods(foods);
    }
    // The dishes, carrying the client's band to the garbage station; none when there are no
    // dishes to take.
    virtual std::optional<DirtyDishes> TryTakeGargabe() = 0;
};

} // namespace Quarvel::Game
