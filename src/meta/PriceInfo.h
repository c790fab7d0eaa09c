#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <string>

namespace Quarvel::Core::State {

// An amount in both currencies at once: a price, a reward, a balance or a change of it.
class PriceInfo {
public:
    std::int32_t SoftCurrency = 0; // coins
    std::int32_t HardCurrency = 0; // crystals

    PriceInfo() = default;
    PriceInfo(std::int32_t soft, std::int32_t hard) : SoftCurrency(soft), HardCurrency(hard) {}

    static PriceInfo Zero() { return {}; }
    static PriceInfo FromSoftCurrency(std::int32_t amount) { return {amount, 0}; }
    static PriceInfo FromHardCurrency(std::int32_t amount) { return {0, amount}; }

    // The arithmetic saturates at the 32-bit range instead of overflowing.
    friend PriceInfo operator+(const PriceInfo& a, const PriceInfo& b);
    friend PriceInfo operator-(const PriceInfo& a, const PriceInfo& b);
    // Each currency multiplied and truncated toward zero.
    friend PriceInfo operator*(const PriceInfo& price, double factor);
    friend bool operator==(const PriceInfo&, const PriceInfo&) = default;

    // The nearest amount in the 32-bit range; NaN gives 0.
    static std::int32_t Saturate(std::int64_t amount);
    static std::int32_t Saturate(double amount);

    PriceInfo GetFloorMultiplication(float factor) const;
    PriceInfo GetCeilMultiplication(float factor) const;
    // Each currency raised to at least the given minimum.
    PriceInfo Max(std::int32_t minSoft, std::int32_t minHard) const;
    bool IsEnough(const PriceInfo& other) const;
    bool IsZero() const { return SoftCurrency == 0 && HardCurrency == 0; }

    std::string ToString() const; // "(coins,crystals)"
    std::size_t GetHashCode() const;

    // The attributes "softCurrency" and "hardCurrency"; a missing or unparsable one reads as 0.
    PriceInfo& Load(pugi::xml_node node);
    void Save(pugi::xml_node element) const;
    // The stored fields, listed once for loading and saving.
    template <typename Self, typename Fields>
    static void Describe(Self& self, Fields& fields);
};

} // namespace Quarvel::Core::State
