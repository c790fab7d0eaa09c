#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

namespace Quarvel::Core::Utils {

// The plain number types a JSON number may be read into (not bool, not the character types).
template <typename V>
constexpr bool JsonNumberField = std::is_floating_point_v<V> ||
                                 (std::is_integral_v<V> && !std::is_same_v<V, bool> && !std::is_same_v<V, char> && !std::is_same_v<V, wchar_t> &&
                                  !std::is_same_v<V, char8_t> && !std::is_same_v<V, char16_t> && !std::is_same_v<V, char32_t>);

// Whether a JSON number can be read into V: nlohmann's conversion of a number beyond V's range is
// undefined (from a fraction) or wraps silently (from an integer). A fraction that fits a whole
// number type truncates, as the conversion does.
template <typename V, typename Json>
    requires JsonNumberField<V>
bool JsonNumberFits(const Json& value) {
    if constexpr (std::is_floating_point_v<V>) {
        return !value.is_number_float() || std::fabs(value.template get<double>()) <= static_cast<double>(std::numeric_limits<V>::max());
    } else {
        if (value.is_number_unsigned()) return std::in_range<V>(value.template get<std::uint64_t>());
        if (value.is_number_integer()) return std::in_range<V>(value.template get<std::int64_t>());
        const double number = value.template get<double>();
        const double limit = std::ldexp(1.0, std::numeric_limits<V>::digits);
        return (std::is_signed_v<V> ? number >= -limit : number > -1.0) && number < limit;
    }
}

} // namespace Quarvel::Core::Utils
