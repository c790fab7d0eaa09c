/*
 * Does arithmetic on two currencies side by side and keeps each result within 32 bits. The
 * operators compute in a wider type first and let Saturate narrow the result; the multiplications
 * differ in how they round. Loading and saving share the field list in Describe.
 */
#include "meta/PriceInfo.h"

#include "core/utils/Format.h"
#include "core/utils/XmlFields.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace Quarvel::Core::State {

std::int32_t PriceInfo::Saturate(std::int64_t amount) {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(amount, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// NaN is handled first because clamp would let it through, and converting it to an integer is
// undefined. Both limits are exact in a double, so the clamped value always fits.
std::int32_t PriceInfo::Saturate(double amount) {
    if (std::isnan(amount)) return 0;
    return static_cast<std::int32_t>(std::clamp<double>(amount, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

PriceInfo operator+(const PriceInfo& a, const PriceInfo& b) {
    return {PriceInfo::Saturate(std::int64_t{a.SoftCurrency} + b.SoftCurrency), PriceInfo::Saturate(std::int64_t{a.HardCurrency} + b.HardCurrency)};
}

PriceInfo operator-(const PriceInfo& a, const PriceInfo& b) {
    return {PriceInfo::Saturate(std::int64_t{a.SoftCurrency} - b.SoftCurrency), PriceInfo::Saturate(std::int64_t{a.HardCurrency} - b.HardCurrency)};
}

// Truncation pulls toward zero: 7 * 0.5 gives 3 and -3 * 0.5 gives -1.
PriceInfo operator*(const PriceInfo& price, double factor) {
    return {PriceInfo::Saturate(std::trunc(price.SoftCurrency * factor)), PriceInfo::Saturate(std::trunc(price.HardCurrency * factor))};
}

// Floor goes down for negative amounts too, so -3 * 0.5 gives -2, unlike operator*. The amount
// passes through float, which holds whole numbers exactly only up to 16777216.
PriceInfo PriceInfo::GetFloorMultiplication(float factor) const {
    return {Saturate(static_cast<double>(std::floor(static_cast<float>(SoftCurrency) * factor))),
            Saturate(static_cast<double>(std::floor(static_cast<float>(HardCurrency) * factor)))};
}

PriceInfo PriceInfo::GetCeilMultiplication(float factor) const {
    return {Saturate(static_cast<double>(std::ceil(static_cast<float>(SoftCurrency) * factor))),
            Saturate(static_cast<double>(std::ceil(static_cast<float>(HardCurrency) * factor)))};
}

PriceInfo PriceInfo::Max(std::int32_t minSoft, std::int32_t minHard) const {
    return {std::max(SoftCurrency, minSoft), std::max(HardCurrency, minHard)};
}

// Each currency is compared on its own, with no exchange between them: (10,0) is not enough for
// (5,1).
bool PriceInfo::IsEnough(const PriceInfo& other) const { return SoftCurrency >= other.SoftCurrency && HardCurrency >= other.HardCurrency; }

std::string PriceInfo::ToString() const { return Core::Utils::Format("({0},{1})", SoftCurrency, HardCurrency); }

template <typename Self, typename Fields>
void PriceInfo::Describe(Self& self, Fields& fields) {
    fields.Attr("softCurrency", self.SoftCurrency, 0);
    fields.Attr("hardCurrency", self.HardCurrency, 0);
}
PriceInfo& PriceInfo::Load(pugi::xml_node node) { return Ostrel::Utils::XmlUtils::LoadFields(*this, node); }
void PriceInfo::Save(pugi::xml_node element) const { Ostrel::Utils::XmlUtils::SaveFields(*this, element); }

// Equal prices print the same text, so they hash alike, in keeping with operator==.
std::size_t PriceInfo::GetHashCode() const { return std::hash<std::string>{}(ToString()); }

} // namespace Quarvel::Core::State
