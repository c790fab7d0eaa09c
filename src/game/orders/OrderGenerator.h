#pragma once

#include "core/config/defs/OrderInfo.h"
#include "engine/Math.h"
#include "game/RandomSource.h"

#include <memory>
#include <vector>

namespace Quarvel::Configs {
class IDDeckAsset;
struct LevelConfigData;
} // namespace Quarvel::Configs

namespace Quarvel::Core::Defs {
class LevelInfo;
}

namespace Quarvel::Game {

class OrderDecks;

// Deals a level's generated orders: client and place ids from the two decks every level
// shares, foods from the level's own deck, delays drawn within the level's ranges.
class OrderGenerator {
public:
    OrderGenerator(OrderDecks& decks, IRandomSource& random, std::shared_ptr<const Configs::IDDeckAsset> clientsDeck,
                   std::shared_ptr<const Configs::IDDeckAsset> placementDeck);

    // The orders beyond the level's tutorial orders. Throws std::invalid_argument, naming the
    // level, when there are orders to deal and a deck to deal them from is missing or empty.
    std::vector<Core::Defs::OrderInfo> GenerateOrders(const Core::Defs::LevelInfo& level);
    // One generated order; callMinMax is the range of its delay before the call.
    Core::Defs::OrderInfo FromGenerator(const Configs::LevelConfigData& config, bool isRecycle, Engine::Vector2 callMinMax);

private:
    float Draw(Engine::Vector2 minMax);

    OrderDecks& _decks;
    IRandomSource& _random;
    std::shared_ptr<const Configs::IDDeckAsset> _clientsDeck;
    std::shared_ptr<const Configs::IDDeckAsset> _placementDeck;
};

} // namespace Quarvel::Game
