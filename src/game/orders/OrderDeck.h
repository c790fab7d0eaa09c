#pragma once

#include "game/FoodType.h"
#include "game/RandomSource.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Quarvel::Configs {
class OrderDeckAsset;
}

namespace Quarvel::Game {

// The run-time state of a level's food deck: the orders built from its food pattern, in their
// current order, and the position of the next one.
class OrderDeck {
public:
    using Order = std::vector<FoodType>;

    explicit OrderDeck(std::shared_ptr<const Configs::OrderDeckAsset> asset);

    // Builds one order per count (1 or 2 foods) from the pattern and shuffles them. Hot dogs go
    // first into the orders' first foods. Throws std::invalid_argument when foods are asked
    // of an empty pattern.
    void Initialize(const std::vector<std::int32_t>& ordersCountList, IRandomSource& random);
    // A copy of the next order; the deck reshuffles when every order was dealt. An empty deck
    // gives the single food NONE.
    Order GetNext(IRandomSource& random);

    const std::vector<Order>& GeneratedOrders() const { return _generatedOrders; }
    std::size_t CurrentIndex() const { return _currentIndex; }
    const Configs::OrderDeckAsset& Asset() const { return *_asset; }

private:
    std::shared_ptr<const Configs::OrderDeckAsset> _asset;
    std::vector<Order> _generatedOrders;
    std::size_t _currentIndex = 0;
};

} // namespace Quarvel::Game
