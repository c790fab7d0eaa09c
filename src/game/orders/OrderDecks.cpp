/*
 * Keeps one deck state per asset address, created by the first Of call. References it returns stay
 * valid until Clear, since map entries do not move.
 */
#include "game/orders/OrderDecks.h"

#include "core/config/DeckAssets.h"

namespace Quarvel::Game {

IDDeck& OrderDecks::Of(const std::shared_ptr<const Configs::IDDeckAsset>& asset) { return _idDecks.try_emplace(asset.get(), asset).first->second; }

OrderDeck& OrderDecks::Of(const std::shared_ptr<const Configs::OrderDeckAsset>& asset) {
    return _orderDecks.try_emplace(asset.get(), asset).first->second;
}

void OrderDecks::Clear() {
    _idDecks.clear();
    _orderDecks.clear();
}

} // namespace Quarvel::Game
