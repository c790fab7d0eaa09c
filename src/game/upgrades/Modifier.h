#pragma once

#include "core/config/Inplaceable.h"

namespace Quarvel::Game {

// A number built from a base and bonuses: flatBonus + baseValue × (1 + additive) × (1 + multiplicative).
struct Modifier {
    float baseValue = 0.0F;
    float additiveMultiplier = 0.0F;
    float multiplicativeMultiplier = 0.0F;
    float flatBonus = 0.0F;

    float Calculate() const { return flatBonus + baseValue * (1.0F + additiveMultiplier) * (1.0F + multiplicativeMultiplier); }

    // Bases, additive multipliers and flat bonuses add; multiplicative multipliers compound.
    Modifier& Apply(const Modifier& other) {
        baseValue += other.baseValue;
        additiveMultiplier += other.additiveMultiplier;
        multiplicativeMultiplier = (1.0F + multiplicativeMultiplier) * (1.0F + other.multiplicativeMultiplier) - 1.0F;
        flatBonus += other.flatBonus;
        return *this;
    }
    // A copy with `value` added to the base.
    Modifier Apply(float value) const {
        Modifier copy = *this;
        copy.baseValue += value;
        return copy;
    }
    friend Modifier operator*(Modifier a, const Modifier& b) { return a.Apply(b); }
    friend bool operator==(const Modifier&, const Modifier&) = default;
};

using InplaceableModifier = Inplaceable<Modifier>;

} // namespace Quarvel::Game
