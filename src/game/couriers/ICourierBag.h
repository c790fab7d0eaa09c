#pragma once

#include "engine/Signal.h"
#include "game/FoodType.h"
#include "game/couriers/BagItem.h"

#include <memory>
#include <vector>

namespace Quarvel::Game {

// The food courier's bag: one entry per slot, null for an empty slot. Items never move between
// slots.
class ICourierBag {
public:
    virtual ~ICourierBag() = default;
    virtual Engine::Signal<ICourierBag&>& FoodsChanged() = 0;
    virtual const std::vector<std::shared_ptr<BagItem>>& Items() const = 0;
    virtual bool HasEmptySlot() const = 0;
    // NONE asks for an empty slot.
    virtual bool HasItem(FoodType food) const = 0;
    // NONE counts the empty slots.
    virtual int CountItems(FoodType food) const = 0;
    // Throws when the bag is full; callers check for a free slot first.
    virtual void Add(std::shared_ptr<BagItem> item) = 0;
    virtual bool RemoveAt(int index) = 0;
    virtual bool RemoveItem(FoodType food) = 0;
};

} // namespace Quarvel::Game
