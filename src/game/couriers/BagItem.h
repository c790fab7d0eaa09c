#pragma once

#include "game/FoodType.h"
#include "game/TimerType.h"

namespace Quarvel::Game {

// Marker of what a courier's bag holds.
class IBagItem {
public:
    virtual ~IBagItem() = default;
};

// One item in a slot of the courier's bag.
class BagItem {
public:
    explicit BagItem(Game::FoodType food) : Food(food) {}
    virtual ~BagItem() = default;

    Game::FoodType Food;
    // Whether the player may throw it out of the bag.
    virtual bool CanThrow() const { return true; }
};

class Food final : public BagItem, public IBagItem {
public:
    explicit Food(Game::FoodType food) : BagItem(food) {}
};

// A client's dirty dishes on their way to the garbage station; the band is the client's when
// the dishes were taken, and decides the recycling reward.
class DirtyDishes final : public BagItem, public IBagItem {
public:
    explicit DirtyDishes(Game::TimerType band) : BagItem(Game::FoodType::RECYCLE), TimerType(band) {}

    Game::TimerType TimerType;
    bool CanThrow() const override { return false; }
};

} // namespace Quarvel::Game
