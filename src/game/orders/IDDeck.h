#pragma once

#include "game/RandomSource.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Quarvel::Configs {
class IDDeckAsset;
}

namespace Quarvel::Game {

// The run-time state of a client or placement deck: its ids in their current order and the
// position of the next one. Starts from the authored order.
class IDDeck {
public:
    explicit IDDeck(std::shared_ptr<const Configs::IDDeckAsset> asset);

    // Shuffles the ids.
    void Initialize(IRandomSource& random);
    // The next id, starting over from the first without reshuffling; the empty text for an
    // empty deck.
    std::string GetNext();

    const std::vector<std::string>& ID() const { return _ids; }
    std::size_t CurrentIndex() const { return _currentIndex; }
    const Configs::IDDeckAsset& Asset() const { return *_asset; }

private:
    std::shared_ptr<const Configs::IDDeckAsset> _asset;
    std::vector<std::string> _ids;
    std::size_t _currentIndex = 0;
};

} // namespace Quarvel::Game
