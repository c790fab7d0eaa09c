/*
 * Parses, prints and compares decimals held as whole units and a count of fraction digits: "4.99"
 * is 499 units with scale 2. Parsing and printing stay in integers, and so does comparison unless
 * aligning the two scales overflows.
 */
#include "engine/store/Decimal.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::Store {

namespace {
constexpr int MaxScale = 9;

std::int64_t Pow10(int n) {
    std::int64_t value = 1;
    while (n-- > 0) value *= 10;
    return value;
}
} // namespace

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    if (text.empty()) return std::nullopt;
    bool negative = false;
    std::size_t at = 0;
    if (text[0] == '-') {
        negative = true;
        at = 1;
    }
    std::int64_t units = 0;
    int scale = 0;
    bool point = false;
    bool digits = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '.') {
            if (point) return std::nullopt;
            point = true;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        if (point && ++scale > MaxScale) return std::nullopt;
        // Checked before multiplying, because signed overflow is undefined; digits that would pass
        // the largest 64-bit value make the parse fail.
        if (units > (std::numeric_limits<std::int64_t>::max() - (c - '0')) / 10) return std::nullopt;
        units = units * 10 + (c - '0');
        digits = true;
    }
    // Refuses "-", "." and "5.", while ".5" passes as 5 units with scale 1.
    if (!digits || (point && scale == 0)) return std::nullopt;
    return Decimal(negative ? -units : units, scale);
}

double Decimal::ToDouble() const { return static_cast<double>(_units) / static_cast<double>(Pow10(_scale)); }

float Decimal::ToFloat() const { return static_cast<float>(ToDouble()); }

std::string Decimal::ToString() const {
    const bool negative = _units < 0;
    // Adding 1 before negating keeps the smallest 64-bit value in range; for -350 this gives 349 +
    // 1 = 350.
    const auto magnitude = static_cast<std::uint64_t>(negative ? -(_units + 1) : _units) + (negative ? 1u : 0u);
    const auto divisor = static_cast<std::uint64_t>(Pow10(_scale));
    std::string text = negative ? "-" : "";
    text += std::to_string(magnitude / divisor);
    // Padded with zeros to the scale, so 5 units with scale 2 print as "0.05" and not "0.5".
    if (_scale > 0) text += fmt::format(".{:0{}}", magnitude % divisor, _scale);
    return text;
}

int Decimal::Compare(const Decimal& other) const {
    // Both sides are brought to the larger scale: 4.9 against 4.99 becomes 490 against 499, and
    // 1.5 equals 1.50.
    const int scale = std::max(_scale, other._scale);
    std::int64_t a = 0;
    std::int64_t b = 0;
    if (__builtin_mul_overflow(_units, Pow10(scale - _scale), &a) || __builtin_mul_overflow(other._units, Pow10(scale - other._scale), &b)) {
        const double x = ToDouble();
        const double y = other.ToDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    return a < b ? -1 : (a > b ? 1 : 0);
}

} // namespace Engine::Store
