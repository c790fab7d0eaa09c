#include "engine/Random.h"

namespace Engine {

std::mt19937& Random::Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

void Random::Seed(std::uint32_t seed) { Generator().seed(seed); }

int Random::Range(int a, int b) {
    if (b <= a) return a;
    // Drawn by hand rather than with uniform_int_distribution, whose results differ between library versions.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    const std::uint64_t draw = (static_cast<std::uint64_t>(Generator()()) << 32) | Generator()();
    return static_cast<int>(a + static_cast<std::int64_t>(draw % span));
}

float Random::Value() {
    // 24 bits map exactly onto a float from 0 to 1, both ends reachable.
    return static_cast<float>(Generator()() >> 8) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float a, float b) { return a + (b - a) * Value(); }

} // namespace Engine
