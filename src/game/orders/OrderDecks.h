#pragma once

#include "game/orders/IDDeck.h"
#include "game/orders/OrderDeck.h"

#include <map>
#include <memory>

namespace Quarvel::Configs {
class ConfigAsset;
class IDDeckAsset;
class OrderDeckAsset;
} // namespace Quarvel::Configs

namespace Quarvel::Game {

// The run-time state of every deck, one per deck asset, shared by all levels while its owner
// lives. Made from the authored deck at its first use.
class OrderDecks {
public:
    IDDeck& Of(const std::shared_ptr<const Configs::IDDeckAsset>& asset);
    OrderDeck& Of(const std::shared_ptr<const Configs::OrderDeckAsset>& asset);
    void Clear();

private:
    // Keyed by the asset, which the state keeps alive so the key stays its own.
    std::map<const Configs::ConfigAsset*, IDDeck> _idDecks;
    std::map<const Configs::ConfigAsset*, OrderDeck> _orderDecks;
};

} // namespace Quarvel::Game
