#pragma once

#include "engine/Random.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace Quarvel::Utils {

// Draws from the engine's one shared generator.
struct RandUtils {
    // The element at a random index; the type's default for an empty list (no draw then).
    template <typename T>
    static T GetRandomItem(const std::vector<T>& items) {
        if (items.empty()) return T{};
        return items[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(items.size())))];
    }
    template <typename T>
    static T GetRandomItem(const std::vector<T>* items) {
        return items == nullptr ? T{} : GetRandomItem(*items);
    }

    // For every index i in turn, swaps with an index drawn over the whole list. This is not an
    // unbiased shuffle; it is kept so that seeded runs give the same orders.
    template <typename T>
    static void ShuffleList(std::vector<T>& items) {
        const int count = static_cast<int>(items.size());
        for (int i = 0; i < count; ++i) {
            int j = Engine::Random::Range(0, count);
            if (j != i) std::swap(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(j)]);
        }
    }
};

} // namespace Quarvel::Utils
