#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Number text in the invariant culture, independent of the process locale.
namespace Quarvel::Core::Utils {

// Lenient reading of every number style except hexadecimal: white space around the number, a
// sign before or after the digits, parentheses for a negative, "," between integer digits, a
// decimal point, an exponent and the currency sign "¤". Integer targets need an integral value
// that fits the type. False on any failure, with result left at 0.
bool TryParseNumber(std::string_view text, std::int32_t& result);
bool TryParseNumber(std::string_view text, std::int64_t& result);
bool TryParseNumber(std::string_view text, std::uint32_t& result);
bool TryParseNumber(std::string_view text, std::uint64_t& result);
// Also "NaN", "Infinity" and "-Infinity" (any letter case); too large a value fails, too small
// a one gives 0.
bool TryParseNumber(std::string_view text, float& result);
bool TryParseNumber(std::string_view text, double& result);

// Decimal digits with a leading "-" for negatives.
std::string NumberToString(std::int64_t value);
std::string NumberToString(std::uint64_t value);
inline std::string NumberToString(std::int32_t value) { return NumberToString(static_cast<std::int64_t>(value)); }
inline std::string NumberToString(std::uint32_t value) { return NumberToString(static_cast<std::uint64_t>(value)); }
// The general form: at most 7 significant digits for float, 15 for double, trailing zeros
// dropped, an exponent form such as 1E-05 for very small or large values.
std::string NumberToString(float value);
std::string NumberToString(double value);

// The general form with the given number of significant digits (1 or more).
std::string FormatGeneral(double value, int significantDigits, char exponentChar = 'E');
// Fixed decimals, halves rounded away from zero; with grouping "," every three integer digits.
std::string FormatFixed(double value, int decimals, bool grouping);
// Shortest text that reads back as the same value, in the general layout.
std::string FormatRoundTrip(double value, bool isFloat, char exponentChar = 'E');
// Scientific with the given decimals and an exponent of at least three digits ("1.500000E+003").
std::string FormatExponential(double value, int decimals, char exponentChar = 'E');

// The exact decimal reading of a value, for formatting.
struct DecimalDigits {
    bool Negative = false;
    std::string Digits;    // significant digits, no leading zeros; empty for zero
    int PointPosition = 0; // value = 0.Digits × 10^PointPosition
    bool IsZero() const { return Digits.empty(); }
};
DecimalDigits ExactDigits(double value);
DecimalDigits ExactDigits(std::int64_t value);
DecimalDigits ExactDigits(std::uint64_t value);
// Keeps `decimals` digits after the point, halves rounded away from zero.
void RoundToDecimals(DecimalDigits& number, int decimals);
// Keeps `count` significant digits, halves rounded away from zero.
void RoundToSignificant(DecimalDigits& number, int count);
// The integer part and the fraction part (at least minFrac and at most the digits present).
std::string IntegerPart(const DecimalDigits& number);
std::string FractionPart(const DecimalDigits& number);
std::string GroupThousands(std::string_view integerDigits);

} // namespace Quarvel::Core::Utils
