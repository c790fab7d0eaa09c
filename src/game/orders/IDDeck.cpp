/*
 * Deals ids in a repeating cycle from its own copy of the asset's list; with fewer than two ids,
 * Initialize changes neither order nor position.
 */
#include "game/orders/IDDeck.h"

#include "core/config/DeckAssets.h"
#include "game/orders/DeckShuffle.h"

namespace Quarvel::Game {

// The asset must not be null, as its ids are copied here.
IDDeck::IDDeck(std::shared_ptr<const Configs::IDDeckAsset> asset) : _asset(std::move(asset)), _ids(_asset->ids) {}

void IDDeck::Initialize(IRandomSource& random) {
    if (ShuffleDeck(_ids, random)) _currentIndex = 0;
}

std::string IDDeck::GetNext() {
    if (_ids.empty()) return {};
    if (_currentIndex >= _ids.size()) _currentIndex = 0;
    return _ids[_currentIndex++];
}

} // namespace Quarvel::Game
