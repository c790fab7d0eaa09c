/*
 * Produces the random orders of a level. GenerateOrders checks the decks, reshuffles them, deals
 * the foods into orders of one or two, picks which orders are recycles, and then calls
 * FromGenerator once per order to draw ids, foods and delays. The decks live in the shared
 * OrderDecks, so each call moves on state that other users of the same decks see.
 */
#include "game/orders/OrderGenerator.h"

#include "core/config/DeckAssets.h"
#include "core/config/LevelConfigData.h"
#include "core/config/defs/LevelsDefs.h"
#include "game/orders/OrderDecks.h"

#include <algorithm>
#include <fmt/format.h>
#include <iterator>
#include <stdexcept>

namespace Quarvel::Game {

using Core::Defs::LevelInfo;
using Core::Defs::OrderInfo;
using Ostrel::State::Common::TimeDelta;

// The deck store and the random source are held by reference and must outlive this object.
OrderGenerator::OrderGenerator(OrderDecks& decks, IRandomSource& random, std::shared_ptr<const Configs::IDDeckAsset> clientsDeck,
                               std::shared_ptr<const Configs::IDDeckAsset> placementDeck)
    : _decks(decks), _random(random), _clientsDeck(std::move(clientsDeck)), _placementDeck(std::move(placementDeck)) {}

std::vector<OrderInfo> OrderGenerator::GenerateOrders(const LevelInfo& level) {
    const auto& config = level.LevelConfigData();
    const std::int32_t singles = level.GeneratedSingleOrders();
    const std::int32_t doubles = level.GeneratedDoubleOrders();
    const std::int32_t total = singles + doubles;
    // All checks come before the first shuffle, so a level that throws leaves the shared decks as
    // they were.
    if (total > 0) {
        const auto check = [&](const std::shared_ptr<const Configs::IDDeckAsset>& deck, const char* name) {
            if (!deck || deck->ids.empty())
                throw std::invalid_argument(
                    fmt::format("LevelsDefs.LevelInfo. GenerateOrders: level {0} has {1} orders to generate but the {2} is {3}", config.Id, total,
                                name, deck ? "empty ('" + deck->ResourcePath() + "')" : "missing"));
        };
        check(_clientsDeck, "clients deck");
        check(_placementDeck, "placement deck");
        if (!config.OrdersDeck)
            throw std::invalid_argument(
                fmt::format("LevelsDefs.LevelInfo. GenerateOrders: level {0} has {1} orders to generate but no order deck", config.Id, total));
    }
    // Runs even when there are no orders to generate, so the shared decks are reshuffled then too.
    if (_clientsDeck) _decks.Of(_clientsDeck).Initialize(_random);
    if (_placementDeck) _decks.Of(_placementDeck).Initialize(_random);

    // The doubles first, then the singles.
    std::vector<std::int32_t> counts;
    counts.reserve(static_cast<std::size_t>(total));
    for (std::int32_t i = 0; i < doubles; ++i) {
        // Every inserted value is 2, so the place does not alter the list, but each call takes a
        // draw from _random ahead of the draws below. Two doubles and three singles give 2, 2, 1,
        // 1, 1.
        const int at = _random.Range(0, static_cast<int>(counts.size()));
        counts.insert(std::next(counts.begin(), at), 2);
    }
    counts.insert(counts.end(), static_cast<std::size_t>(singles), 1);
    if (config.OrdersDeck) _decks.Of(config.OrdersDeck).Initialize(counts, _random);

    std::vector<std::int32_t> recycles(static_cast<std::size_t>(total));
    for (std::int32_t i = 0; i < total; ++i) recycles[static_cast<std::size_t>(i)] = i;
    // Starts with every order index and removes random ones until the wanted number is left: 5
    // orders with 2 recycles means 3 removals. If the level asks for as many recycles as orders or
    // more, all of them stay.
    while (static_cast<std::int32_t>(recycles.size()) > level.GeneratedRecycleOrders()) {
        const int at = _random.Range(0, static_cast<int>(recycles.size()));
        recycles.erase(std::next(recycles.begin(), at));
    }

    std::vector<OrderInfo> orders;
    orders.reserve(static_cast<std::size_t>(total));
    for (std::int32_t i = 0; i < total; ++i) {
        const bool isRecycle = std::find(recycles.begin(), recycles.end(), i) != recycles.end();
        // The order deck now holds exactly total orders, so this loop deals each of them once.
        // Only the first order takes its delay from FirstCallMinMax.
        orders.push_back(FromGenerator(config, isRecycle, i == 0 ? config.FirstCallMinMax : config.OrderDelayMinMax));
    }
    return orders;
}

// Takes the next card of each deck wherever it stands, so a call outside GenerateOrders also uses
// up cards.
OrderInfo OrderGenerator::FromGenerator(const Configs::LevelConfigData& config, bool isRecycle, Engine::Vector2 callMinMax) {
    OrderInfo order;
    order.ClientId = _clientsDeck ? _decks.Of(_clientsDeck).GetNext() : std::string();
    order.PreferredPlaceId = _placementDeck ? _decks.Of(_placementDeck).GetNext() : std::string();
    order.OrderItems = config.OrdersDeck ? _decks.Of(config.OrdersDeck).GetNext(_random) : std::vector<FoodType>{FoodType::NONE};
    order.TimeBeforeCall = TimeDelta::FromSec(Draw(callMinMax));
    order.WritingReviewTime = TimeDelta::FromSec(Draw(config.RewievDelayMinMax));
    // Only a recycle draws here, so the number of random draws per order depends on isRecycle.
    order.DirtyDishesTime = isRecycle ? TimeDelta::FromSec(Draw(config.RecycleDelayMinMax)) : TimeDelta();
    return order;
}

// x is the lower bound and y the upper.
float OrderGenerator::Draw(Engine::Vector2 minMax) { return _random.Range(minMax.x, minMax.y); }

} // namespace Quarvel::Game
