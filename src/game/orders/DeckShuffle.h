#pragma once

#include "game/RandomSource.h"

#include <cstddef>
#include <iterator>
#include <vector>

namespace Quarvel::Game {

// The shuffle of every deck: the last card is set aside, the others are drawn at random into a
// new order, and the set-aside card goes back at a random place other than the first (last for
// two cards). So the card dealt last is never dealt first after a reshuffle. Fewer than two
// cards stay as they are; true when the deck was shuffled (its position then restarts).
template <typename T>
bool ShuffleDeck(std::vector<T>& cards, IRandomSource& random) {
    if (cards.size() < 2) return false;
    T aside = std::move(cards.back());
    cards.pop_back();
    std::vector<T> shuffled;
    shuffled.reserve(cards.size() + 1);
    while (!cards.empty()) {
        const auto index = static_cast<std::ptrdiff_t>(random.Range(0, static_cast<int>(cards.size())));
        shuffled.push_back(std::move(cards[static_cast<std::size_t>(index)]));
        cards.erase(std::next(cards.begin(), index));
    }
    const auto place = static_cast<std::ptrdiff_t>(random.Range(1, static_cast<int>(shuffled.size())));
    shuffled.insert(std::next(shuffled.begin(), place), std::move(aside));
    cards = std::move(shuffled);
    return true;
}

} // namespace Quarvel::Game
