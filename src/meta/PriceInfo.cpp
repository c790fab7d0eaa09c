#include "meta/PriceInfo.h"

#include "core/utils/Format.h"
#include "core/utils/XmlUtils.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Quarvel::Core::State {

PriceInfo operator+(const PriceInfo& a, const PriceInfo& b) {
    return {a.SoftCurrency + b.SoftCurrency, a.HardCurrency + b.HardCurrency};
}

PriceInfo operator-(const PriceInfo& a, const PriceInfo& b) {
    return {a.SoftCurrency - b.SoftCurrency, a.HardCurrency - b.HardCurrency};
}

PriceInfo operator*(const PriceInfo& price, double factor) {
    return {static_cast<std::int32_t>(price.SoftCurrency * factor), static_cast<std::int32_t>(price.HardCurrency * factor)};
}

PriceInfo PriceInfo::GetFloorMultiplication(float factor) const {
    return {static_cast<std::int32_t>(std::floor(static_cast<float>(SoftCurrency) * factor)),
            static_cast<std::int32_t>(std::floor(static_cast<float>(HardCurrency) * factor))};
}

PriceInfo PriceInfo::GetCeilMultiplication(float factor) const {
    return {static_cast<std::int32_t>(std::ceil(static_cast<float>(SoftCurrency) * factor)),
            static_cast<std::int32_t>(std::ceil(static_cast<float>(HardCurrency) * factor))};
}

PriceInfo PriceInfo::Max(std::int32_t minSoft, std::int32_t minHard) const {
    return {std::max(SoftCurrency, minSoft), std::max(HardCurrency, minHard)};
}

bool PriceInfo::IsEnough(const PriceInfo& other) const {
    return SoftCurrency >= other.SoftCurrency && HardCurrency >= other.HardCurrency;
}

std::string PriceInfo::ToString() const { return Core::Utils::Format("({0},{1})", SoftCurrency, HardCurrency); }

PriceInfo& PriceInfo::Load(pugi::xml_node node) {
    using Ostrel::Utils::XmlUtils::GetAttrValue;
    SoftCurrency = GetAttrValue<std::int32_t>(node, "softCurrency", 0);
    HardCurrency = GetAttrValue<std::int32_t>(node, "hardCurrency", 0);
    return *this;
}

void PriceInfo::Save(pugi::xml_node element) const {
    using Ostrel::Utils::XmlUtils::AddAttrValue;
    AddAttrValue(element, "softCurrency", SoftCurrency);
    AddAttrValue(element, "hardCurrency", HardCurrency);
}

std::size_t PriceInfo::GetHashCode() const { return std::hash<std::string>{}(ToString()); }

} // namespace Quarvel::Core::State
