#include "core/utils/InvariantNumbers.h"

#include "core/utils/AsciiText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>

namespace Quarvel::Core::Utils {
namespace {

constexpr std::string_view CurrencySign = "\xC2\xA4"; // the invariant culture's "¤"
constexpr std::int64_t ExponentLimit = 1'000'000;

using Ascii::EqualsIgnoreCase;
using Ascii::IsDigit;
using Ascii::IsWhite;
using Ascii::Trim;

// value = Digits × 10^Exponent, Digits without leading zeros (empty for zero).
struct ParsedNumber {
    bool Negative = false;
    std::string Digits;
    std::int64_t Exponent = 0;
};

std::optional<ParsedNumber> Scan(std::string_view text) {
    ParsedNumber number;
    std::size_t i = 0;
    const std::size_t n = text.size();
    bool haveSign = false;
    bool parens = false;
    bool haveCurrency = false;
    auto matchCurrency = [&]() {
        if (!haveCurrency && text.substr(i, CurrencySign.size()) == CurrencySign) {
            haveCurrency = true;
            i += CurrencySign.size();
            return true;
        }
        return false;
    };

    // Leading part: white space (before any sign), a sign or "(", the currency sign.
    while (i < n) {
        char c = text[i];
        if (IsWhite(c) && !haveSign) {
            ++i;
            continue;
        }
        if (!haveSign && (c == '+' || c == '-')) {
            haveSign = true;
            number.Negative = c == '-';
            ++i;
            continue;
        }
        if (!haveSign && c == '(') {
            haveSign = true;
            parens = true;
            number.Negative = true;
            ++i;
            continue;
        }
        if (matchCurrency()) continue;
        break;
    }

    // Digits with thousands separators, then an optional decimal point and fraction.
    bool anyDigit = false;
    bool inFraction = false;
    std::int64_t fractionDigits = 0;
    while (i < n) {
        char c = text[i];
        if (IsDigit(c)) {
            anyDigit = true;
            if (!(number.Digits.empty() && c == '0')) number.Digits.push_back(c);
            if (inFraction) ++fractionDigits;
            ++i;
        } else if (c == ',' && anyDigit && !inFraction) {
            ++i;
        } else if (c == '.' && !inFraction) {
            inFraction = true;
            ++i;
        } else {
            break;
        }
    }
    if (!anyDigit) return std::nullopt;

    // Exponent: only taken when digits follow.
    std::int64_t exponent = 0;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (j < n && (text[j] == '+' || text[j] == '-')) {
            negativeExponent = text[j] == '-';
            ++j;
        }
        if (j < n && IsDigit(text[j])) {
            while (j < n && IsDigit(text[j])) {
                if (exponent < ExponentLimit) exponent = exponent * 10 + (text[j] - '0');
                ++j;
            }
            if (negativeExponent) exponent = -exponent;
            i = j;
        }
    }

    // Trailing part: white space, a sign, ")" closing "(", the currency sign.
    while (i < n) {
        char c = text[i];
        if (IsWhite(c)) {
            ++i;
            continue;
        }
        if (!haveSign && (c == '+' || c == '-')) {
            haveSign = true;
            number.Negative = c == '-';
            ++i;
            continue;
        }
        if (parens && c == ')') {
            parens = false;
            ++i;
            continue;
        }
        if (matchCurrency()) continue;
        return std::nullopt;
    }
    if (parens) return std::nullopt;

    number.Exponent = exponent - fractionDigits;
    if (number.Digits.empty()) number.Exponent = 0;
    return number;
}

// Magnitude of an integral number, or nothing when it is not integral or exceeds 64 bits.
std::optional<std::uint64_t> IntegralMagnitude(ParsedNumber number, bool& tooLarge) {
    tooLarge = false;
    while (!number.Digits.empty() && number.Digits.back() == '0') {
        number.Digits.pop_back();
        ++number.Exponent;
    }
    if (number.Digits.empty()) return 0;
    if (number.Exponent < 0) return std::nullopt;
    if (static_cast<std::int64_t>(number.Digits.size()) + number.Exponent > 20) {
        tooLarge = true;
        return std::nullopt;
    }
    std::uint64_t value = 0;
    auto push = [&](unsigned digit) { return !__builtin_mul_overflow(value, 10u, &value) && !__builtin_add_overflow(value, digit, &value); };
    for (char c : number.Digits)
        if (!push(static_cast<unsigned>(c - '0'))) {
            tooLarge = true;
            return std::nullopt;
        }
    for (std::int64_t k = 0; k < number.Exponent; ++k)
        if (!push(0)) {
            tooLarge = true;
            return std::nullopt;
        }
    return value;
}

template <typename T>
bool ParseInteger(std::string_view text, T& result) {
    result = 0;
    auto number = Scan(text);
    if (!number) return false;
    bool tooLarge = false;
    auto magnitude = IntegralMagnitude(*number, tooLarge);
    if (!magnitude) return false;
    if constexpr (std::is_signed_v<T>) {
        using U = std::make_unsigned_t<T>;
        const std::uint64_t limit = static_cast<std::uint64_t>(std::numeric_limits<T>::max()) + (number->Negative ? 1u : 0u);
        if (*magnitude > limit) return false;
        result = number->Negative ? static_cast<T>(static_cast<U>(0) - static_cast<U>(*magnitude)) : static_cast<T>(*magnitude);
    } else {
        if (number->Negative && *magnitude != 0) return false;
        if (*magnitude > std::numeric_limits<T>::max()) return false;
        result = static_cast<T>(*magnitude);
    }
    return true;
}

template <typename T>
bool ParseReal(std::string_view text, T& result) {
    result = 0;
    std::string_view trimmed = Trim(text);
    if (EqualsIgnoreCase(trimmed, "NaN")) {
        result = std::numeric_limits<T>::quiet_NaN();
        return true;
    }
    if (EqualsIgnoreCase(trimmed, "Infinity") || EqualsIgnoreCase(trimmed, "+Infinity")) {
        result = std::numeric_limits<T>::infinity();
        return true;
    }
    if (EqualsIgnoreCase(trimmed, "-Infinity")) {
        result = -std::numeric_limits<T>::infinity();
        return true;
    }
    auto number = Scan(text);
    if (!number) return false;
    if (number->Digits.empty()) {
        result = number->Negative ? -T{0} : T{0};
        return true;
    }
    std::string normal = number->Digits;
    normal += 'e';
    normal += std::to_string(number->Exponent);
    T value{};
    auto [end, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Too small a value reads as zero; too large a one fails.
        if (static_cast<std::int64_t>(number->Digits.size()) + number->Exponent > 0) return false;
        value = 0;
    } else if (ec != std::errc{} || end != normal.data() + normal.size() || !std::isfinite(value)) {
        return false;
    }
    result = number->Negative ? -value : value;
    return true;
}

template <typename T>
std::string IntegerToString(T value) {
    std::array<char, 32> buffer{};
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    (void)ec;
    return std::string(buffer.data(), end);
}

std::string SpecialText(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

// Lays out rounded digits in the general form: plain when the exponent is within
// -5 .. precision-1, scientific otherwise.
std::string GeneralLayout(const DecimalDigits& d, int precision, char exponentChar) {
    if (d.IsZero()) return "0";
    std::string out = d.Negative ? "-" : "";
    const int exponent = d.PointPosition - 1;
    if (exponent >= -4 && exponent < precision) {
        out += IntegerPart(d);
        std::string fraction = FractionPart(d);
        if (!fraction.empty()) {
            out += '.';
            out += fraction;
        }
        return out;
    }
    out += d.Digits[0];
    if (d.Digits.size() > 1) {
        out += '.';
        out += d.Digits.substr(1);
    }
    out += exponentChar;
    out += exponent < 0 ? '-' : '+';
    std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
    return out + digits;
}

void StripTrailingZeros(DecimalDigits& d) {
    while (!d.Digits.empty() && d.Digits.back() == '0') d.Digits.pop_back();
    if (d.Digits.empty()) d.PointPosition = 0;
}

} // namespace

bool TryParseNumber(std::string_view text, std::int32_t& result) { return ParseInteger(text, result); }
bool TryParseNumber(std::string_view text, std::int64_t& result) { return ParseInteger(text, result); }
bool TryParseNumber(std::string_view text, std::uint32_t& result) { return ParseInteger(text, result); }
bool TryParseNumber(std::string_view text, std::uint64_t& result) { return ParseInteger(text, result); }
bool TryParseNumber(std::string_view text, float& result) { return ParseReal(text, result); }
bool TryParseNumber(std::string_view text, double& result) { return ParseReal(text, result); }

std::string NumberToString(std::int64_t value) { return IntegerToString(value); }
std::string NumberToString(std::uint64_t value) { return IntegerToString(value); }
std::string NumberToString(float value) { return FormatGeneral(value, 7); }
std::string NumberToString(double value) {
    // Fifteen digits of the largest doubles round past the range and would not read back.
    if (std::fabs(value) > 1.79769313486231e308) return FormatRoundTrip(value, false);
    return FormatGeneral(value, 15);
}

DecimalDigits ExactDigits(double value) {
    DecimalDigits d;
    if (!std::isfinite(value) || value == 0) {
        d.Negative = std::signbit(value);
        return d;
    }
    d.Negative = value < 0;
    // Every double has a finite decimal expansion of at most 1074 fraction digits.
    static thread_local std::array<char, 1500> buffer;
    auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value), std::chars_format::fixed, 1074);
    (void)ec;
    std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    std::size_t point = text.find('.');
    std::string_view integer = text.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    d.Digits.reserve(integer.size() + fraction.size());
    d.Digits.append(integer);
    d.Digits.append(fraction);
    d.PointPosition = static_cast<int>(integer.size());
    std::size_t lead = d.Digits.find_first_not_of('0');
    d.Digits.erase(0, lead == std::string::npos ? d.Digits.size() : lead);
    d.PointPosition -= static_cast<int>(lead == std::string::npos ? 0 : lead);
    StripTrailingZeros(d);
    return d;
}

DecimalDigits ExactDigits(std::uint64_t value) {
    DecimalDigits d;
    if (value == 0) return d;
    d.Digits = IntegerToString(value);
    d.PointPosition = static_cast<int>(d.Digits.size());
    StripTrailingZeros(d);
    return d;
}

DecimalDigits ExactDigits(std::int64_t value) {
    std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    DecimalDigits d = ExactDigits(magnitude);
    d.Negative = value < 0;
    return d;
}

void RoundToSignificant(DecimalDigits& d, int count) {
    if (count < 0) count = 0;
    if (static_cast<int>(d.Digits.size()) <= count) return;
    bool up = d.Digits[static_cast<std::size_t>(count)] >= '5';
    d.Digits.resize(static_cast<std::size_t>(count));
    if (up) {
        int k = count - 1;
        while (k >= 0 && d.Digits[static_cast<std::size_t>(k)] == '9') {
            d.Digits[static_cast<std::size_t>(k)] = '0';
            --k;
        }
        if (k >= 0) {
            ++d.Digits[static_cast<std::size_t>(k)];
        } else {
            d.Digits.insert(d.Digits.begin(), '1');
            ++d.PointPosition;
        }
    }
    bool negative = d.Negative;
    StripTrailingZeros(d);
    d.Negative = negative;
}

void RoundToDecimals(DecimalDigits& d, int decimals) {
    if (d.IsZero()) return;
    int keep = d.PointPosition + decimals;
    if (keep < 0) {
        d.Digits.clear();
        d.PointPosition = 0;
        return;
    }
    if (keep == 0) {
        // Only the rounding digit is left: 0.5 and above becomes one unit of the last place.
        if (d.Digits[0] >= '5') {
            d.Digits = "1";
            d.PointPosition = 1 - decimals;
        } else {
            d.Digits.clear();
            d.PointPosition = 0;
        }
        return;
    }
    RoundToSignificant(d, keep);
}

std::string IntegerPart(const DecimalDigits& d) {
    if (d.IsZero() || d.PointPosition <= 0) return "0";
    std::string out = d.Digits.substr(0, std::min<std::size_t>(d.Digits.size(), static_cast<std::size_t>(d.PointPosition)));
    if (static_cast<int>(out.size()) < d.PointPosition) out.append(static_cast<std::size_t>(d.PointPosition) - out.size(), '0');
    return out;
}

std::string FractionPart(const DecimalDigits& d) {
    if (d.IsZero() || static_cast<int>(d.Digits.size()) <= d.PointPosition) return "";
    std::string out;
    if (d.PointPosition < 0) out.append(static_cast<std::size_t>(-d.PointPosition), '0');
    out += d.Digits.substr(static_cast<std::size_t>(std::max(d.PointPosition, 0)));
    return out;
}

std::string GroupThousands(std::string_view digits) {
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::string FormatGeneral(double value, int significantDigits, char exponentChar) {
    if (!std::isfinite(value)) return SpecialText(value);
    if (significantDigits < 1) significantDigits = 1;
    DecimalDigits d = ExactDigits(value);
    RoundToSignificant(d, significantDigits);
    return GeneralLayout(d, significantDigits, exponentChar);
}

std::string FormatFixed(double value, int decimals, bool grouping) {
    if (!std::isfinite(value)) return SpecialText(value);
    DecimalDigits d = ExactDigits(value);
    RoundToDecimals(d, decimals);
    std::string integer = IntegerPart(d);
    std::string out = d.Negative && !d.IsZero() ? "-" : "";
    out += grouping ? GroupThousands(integer) : integer;
    if (decimals > 0) {
        std::string fraction = FractionPart(d);
        fraction.resize(static_cast<std::size_t>(decimals), '0');
        {
            out += '.';
            out += fraction;
        }
    }
    return out;
}

std::string FormatRoundTrip(double value, bool isFloat, char exponentChar) {
    if (!std::isfinite(value)) return SpecialText(value);
    std::array<char, 64> buffer{};
    std::to_chars_result r =
        isFloat ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), static_cast<float>(value), std::chars_format::scientific)
                : std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific);
    std::string_view text(buffer.data(), static_cast<std::size_t>(r.ptr - buffer.data()));
    // text is "[-]d[.ddd]e±xx"
    DecimalDigits d;
    if (!text.empty() && text.front() == '-') {
        d.Negative = true;
        text.remove_prefix(1);
    }
    std::size_t e = text.find('e');
    std::string_view mantissa = text.substr(0, e);
    int exponent = 0;
    std::string_view exponentText = text.substr(e + 1);
    if (!exponentText.empty() && exponentText.front() == '+') exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    for (char c : mantissa)
        if (c != '.') d.Digits += c;
    d.PointPosition = exponent + 1;
    bool negative = d.Negative;
    StripTrailingZeros(d);
    if (d.Digits == "0" || d.Digits.empty()) {
        d.Digits.clear();
        d.PointPosition = 0;
    }
    d.Negative = negative;
    return GeneralLayout(d, isFloat ? 7 : 15, exponentChar);
}

std::string FormatExponential(double value, int decimals, char exponentChar) {
    if (!std::isfinite(value)) return SpecialText(value);
    DecimalDigits d = ExactDigits(value);
    RoundToSignificant(d, decimals + 1);
    std::string out = d.Negative && !d.IsZero() ? "-" : "";
    std::string digits = d.Digits.empty() ? "0" : d.Digits;
    digits.resize(static_cast<std::size_t>(decimals) + 1, '0');
    out += digits[0];
    if (decimals > 0) {
        out += '.';
        out += digits.substr(1);
    }
    int exponent = d.IsZero() ? 0 : d.PointPosition - 1;
    out += exponentChar;
    out += exponent < 0 ? '-' : '+';
    std::string e = std::to_string(exponent < 0 ? -exponent : exponent);
    if (e.size() < 3) e.insert(0, 3 - e.size(), '0');
    return out + e;
}

} // namespace Quarvel::Core::Utils
