#include "engine/Random.h"

namespace Engine {

namespace {

int IntRange(std::mt19937& generator, int a, int b) {
    if (b <= a) return a;
    // Drawn by hand rather than with uniform_int_distribution, whose results differ between library versions.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    const std::uint64_t draw = (static_cast<std::uint64_t>(generator()) << 32) | generator();
    return static_cast<int>(a + static_cast<std::int64_t>(draw % span));
}

// 24 bits map exactly onto a float from 0 to 1, both ends reachable.
float UnitValue(std::mt19937& generator) { return static_cast<float>(generator() >> 8) / static_cast<float>((1u << 24) - 1); }

} // namespace

std::mt19937& Random::Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

std::mt19937& Random::LooksGenerator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

void Random::Seed(std::uint32_t seed) {
    Generator().seed(seed);
    LooksGenerator().seed(seed ^ 0x9E3779B9u);
}

int Random::Range(int a, int b) { return IntRange(Generator(), a, b); }

float Random::Value() { return UnitValue(Generator()); }

float Random::Range(float a, float b) { return a + (b - a) * Value(); }

int Random::LooksRange(int a, int b) { return IntRange(LooksGenerator(), a, b); }

float Random::LooksRange(float a, float b) { return a + (b - a) * UnitValue(LooksGenerator()); }

} // namespace Engine
