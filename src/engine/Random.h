#pragma once

#include <cstdint>
#include <random>

namespace Engine {

// The one shared generator of the game; tests seed it for repeatable runs.
class Random {
public:
    // An integer from a to b - 1; a when the range is empty.
    static int Range(int a, int b);
    // A float from a to b, either end included.
    static float Range(float a, float b);
    // A float from 0 to 1.
    static float Value();
    static void Seed(std::uint32_t seed);
    static std::mt19937& Generator();

    // The same draws from a generator of their own, for what only changes how things look, so
    // a picture never shifts the game's draws (a seeded run plays the same with or without it).
    static int LooksRange(int a, int b);
    static float LooksRange(float a, float b);
    static std::mt19937& LooksGenerator();
};

} // namespace Engine
