/*
 * Builds a level's orders from a repeated food pattern and deals them one by one. Initialize fills
 * a pool with exactly as many foods as the counts add up to, gives every order a first food, then
 * gives the orders of two their second, and shuffles the result. GetNext walks that list and
 * reshuffles it at the end.
 */
#include "game/orders/OrderDeck.h"

#include "core/config/DeckAssets.h"
#include "game/orders/DeckShuffle.h"

#include <algorithm>
#include <fmt/format.h>
#include <iterator>
#include <numeric>
#include <stdexcept>

namespace Quarvel::Game {

namespace {

FoodType TakeAt(std::vector<FoodType>& pool, std::size_t index) {
    const FoodType food = pool[index];
    pool.erase(std::next(pool.begin(), static_cast<std::ptrdiff_t>(index)));
    return food;
}

FoodType TakeRandom(std::vector<FoodType>& pool, IRandomSource& random) {
    return TakeAt(pool, static_cast<std::size_t>(random.Range(0, static_cast<int>(pool.size()))));
}

} // namespace

OrderDeck::OrderDeck(std::shared_ptr<const Configs::OrderDeckAsset> asset) : _asset(std::move(asset)) {}

void OrderDeck::Initialize(const std::vector<std::int32_t>& ordersCountList, IRandomSource& random) {
    // Cleared before the checks, so a call that throws leaves an empty deck.
    _generatedOrders.clear();
    for (const std::int32_t count : ordersCountList)
        if (count != 1 && count != 2) throw std::invalid_argument(fmt::format("OrderDeckAsset. Initialize: an order of {0} foods", count));
    const std::int64_t total = std::accumulate(ordersCountList.begin(), ordersCountList.end(), std::int64_t{0});
    const auto& pattern = _asset->foods;
    if (total > 0 && pattern.empty())
        throw std::invalid_argument(
            fmt::format("OrderDeckAsset. Initialize: the order deck '{0}' has no foods for {1} foods to deal", _asset->ResourcePath(), total));

    std::vector<FoodType> pool;
    pool.reserve(static_cast<std::size_t>(std::max<std::int64_t>(total, 0)));
    while (static_cast<std::int64_t>(pool.size()) < total) {
        const auto missing = static_cast<std::size_t>(total - static_cast<std::int64_t>(pool.size()));
        // Repeats the pattern and cuts the last round to fit: 4 foods for a total of 10 are added
        // as 4, 4 and 2.
        pool.insert(pool.end(), pattern.begin(), std::next(pattern.begin(), static_cast<std::ptrdiff_t>(std::min(missing, pattern.size()))));
    }

    _generatedOrders.reserve(ordersCountList.size());
    for (std::size_t i = 0; i < ordersCountList.size(); ++i) {
        // Each order takes a hot dog while any remain, so no order gets two unless there are more
        // hot dogs than orders.
        const auto hotdog = std::find(pool.begin(), pool.end(), FoodType::HOTDOG);
        if (hotdog != pool.end()) {
            _generatedOrders.push_back({TakeAt(pool, static_cast<std::size_t>(std::distance(pool.begin(), hotdog)))});
        } else {
            _generatedOrders.push_back({TakeRandom(pool, random)});
        }
    }
    // Runs after every order has its first food. Foods leave the pool as they are taken, and its
    // size equals the total, so the last draw empties it.
    for (std::size_t i = 0; i < ordersCountList.size(); ++i)
        if (ordersCountList[i] == 2) _generatedOrders[i].push_back(TakeRandom(pool, random));

    // With one order the position may stay past the end; GetNext then wraps it to 0.
    if (ShuffleDeck(_generatedOrders, random)) _currentIndex = 0;
}

OrderDeck::Order OrderDeck::GetNext(IRandomSource& random) {
    if (_generatedOrders.empty()) return {FoodType::NONE};
    if (_currentIndex >= _generatedOrders.size()) {
        ShuffleDeck(_generatedOrders, random);
        _currentIndex = 0;
    }
    return _generatedOrders[_currentIndex++];
}

} // namespace Quarvel::Game
