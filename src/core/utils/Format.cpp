/*
 * Fills the "{index,width:specifier}" items of a format string and formats single values.
 * FormatArgs scans the string once, copies literal text and hands each item's argument and
 * specifier to FormatValue, then pads the returned text. FormatValue settles null, bool, text and
 * enum values first; numbers go by the letter of a standard specifier, and other patterns go to
 * Custom. Custom patterns and percentages are rounded on decimal digits, not in binary arithmetic.
 * Malformed items and refused specifiers throw FormatException.
 */
#include "core/utils/Format.h"

#include "core/utils/AsciiText.h"
#include "core/utils/Exceptions.h"
#include "core/utils/InvariantNumbers.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Quarvel::Core::Utils {
namespace {

const char* const BadFormat = "Input string was not in a correct format.";
const char* const BadSpecifier = "Format specifier was invalid.";
constexpr int MaxPrecision = 1000;
const char* const BadIndex = "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.";

using Ascii::IsDigit;

// Alignment counts characters, not bytes.
long CharacterCount(std::string_view text) {
    // UTF-8 continuation bytes look like 10xxxxxx and are skipped, so "é" (C3 A9) counts as one.
    long count = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

bool IsInteger(const FormatArg& a) {
    return a.Type == FormatArg::Kind::Signed || a.Type == FormatArg::Kind::Unsigned || a.Type == FormatArg::Kind::Enum;
}
bool IsReal(const FormatArg& a) { return a.Type == FormatArg::Kind::Single || a.Type == FormatArg::Kind::Double; }

// Whatever is neither unsigned nor real is read from Signed, so null and text must be dealt with
// before this is called.
DecimalDigits DigitsOf(const FormatArg& a) {
    if (a.Type == FormatArg::Kind::Unsigned) return ExactDigits(a.Unsigned);
    if (IsReal(a)) return ExactDigits(a.Real);
    return ExactDigits(a.Signed);
}

double RealOf(const FormatArg& a) {
    if (a.Type == FormatArg::Kind::Unsigned) return static_cast<double>(a.Unsigned);
    if (IsReal(a)) return a.Real;
    return static_cast<double>(a.Signed);
}

std::string PlainInteger(const FormatArg& a) { return a.Type == FormatArg::Kind::Unsigned ? NumberToString(a.Unsigned) : NumberToString(a.Signed); }

std::string Hex(const FormatArg& a, int minDigits, bool upper) {
    std::uint64_t bits = a.Type == FormatArg::Kind::Unsigned ? a.Unsigned : static_cast<std::uint64_t>(a.Signed);
    // Cuts the sign extension to the value's own width: -1 in 8 bits gives FF, not sixteen F's. 64
    // bits skip this, because shifting a 64-bit value by 64 is undefined.
    if (a.Bits < 64) bits &= (std::uint64_t{1} << a.Bits) - 1;
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    // The body runs at least once, so zero gives "0" and not an empty text.
    do {
        out.insert(out.begin(), digits[bits & 0xF]);
        bits >>= 4;
    } while (bits != 0);
    if (static_cast<int>(out.size()) < minDigits) out.insert(0, static_cast<std::size_t>(minDigits - static_cast<int>(out.size())), '0');
    return out;
}

// Fixed decimals from exact digits, for integers and reals alike.
std::string Fixed(const FormatArg& a, int decimals, bool grouping) {
    if (IsReal(a)) return FormatFixed(a.Real, decimals, grouping);
    std::string integer = PlainInteger(a);
    bool negative = !integer.empty() && integer.front() == '-';
    // The sign comes off so that grouping sees digits only: -1234 with two decimals and grouping
    // becomes "-1,234.00".
    if (negative) integer.erase(0, 1);
    std::string out = negative ? "-" : "";
    out += grouping ? GroupThousands(integer) : integer;
    if (decimals > 0) {
        out += '.';
        out += std::string(static_cast<std::size_t>(decimals), '0');
    }
    return out;
}

std::string General(const FormatArg& a, int precision, char e) {
    // Zero or absent precision means 7 significant digits for a float and 15 for a double.
    if (a.Type == FormatArg::Kind::Single) return FormatGeneral(a.Real, precision > 0 ? precision : 7, e);
    if (a.Type == FormatArg::Kind::Double) return FormatGeneral(a.Real, precision > 0 ? precision : 15, e);
    std::string plain = PlainInteger(a);
    std::size_t digits = plain.size() - (plain.front() == '-' ? 1 : 0);
    // An integer turns to exponent form only when it has more digits than asked for. 1234567 with
    // precision 3 goes on and becomes "1.23E+06".
    if (precision <= 0 || digits <= static_cast<std::size_t>(precision)) return plain;
    DecimalDigits d = DigitsOf(a);
    RoundToSignificant(d, precision);
    std::string out = d.Negative ? "-" : "";
    out += d.Digits[0];
    if (d.Digits.size() > 1) {
        out += '.';
        out += d.Digits.substr(1);
    }
    // PointPosition counts the digits before the point, and one of them is written ahead of it, so
    // 7 gives exponent 6.
    int exponent = d.PointPosition - 1;
    std::string ex = std::to_string(exponent);
    if (ex.size() < 2) ex.insert(0, 1, '0');
    out += e;
    // The sign is fixed because only integers longer than the precision get here, and their
    // exponent is never negative.
    out += '+';
    out += ex;
    return out;
}

// Custom patterns: "0" and "#" digit places, one ".", "," between integer places for grouping,
// "%" for percent, quoted or escaped literals; up to three sections (positive;negative;zero).
std::string Custom(const FormatArg& a, std::string_view specifier) {
    // Splits at semicolons that are neither quoted nor escaped. The final push makes sure there is
    // at least one section, so sections[0] exists.
    std::vector<std::string_view> sections;
    {
        std::size_t start = 0;
        char quote = 0;
        for (std::size_t i = 0; i < specifier.size(); ++i) {
            char c = specifier[i];
            if (quote) {
                if (c == quote) quote = 0;
                continue;
            }
            if (c == '\\') {
                // Steps over the escaped character, so that "\;" does not split.
                ++i;
                continue;
            }
            if (c == '\'' || c == '"') {
                quote = c;
                continue;
            }
            if (c == ';') {
                sections.push_back(specifier.substr(start, i - start));
                start = i + 1;
            }
        }
        sections.push_back(specifier.substr(start));
    }

    DecimalDigits value = DigitsOf(a);
    std::string_view section = sections[0];
    bool explicitNegative = false;

    struct Pattern {
        std::string prefix, suffix;
        int minInt = 0, minFrac = 0, maxFrac = 0;
        bool grouping = false, percent = false, anyPlace = false;
    };
    // Reads one section into digit counts and literal text. Literals go to the prefix until the
    // first digit place or point, then to the suffix.
    auto parse = [](std::string_view s) {
        Pattern p;
        bool inFraction = false, seenPlace = false;
        int intPlaces = 0;
        bool zeroSeen = false;
        std::string* literal = &p.prefix;
        for (std::size_t i = 0; i < s.size(); ++i) {
            char c = s[i];
            if (c == '0' || c == '#') {
                seenPlace = true;
                p.anyPlace = true;
                literal = &p.suffix;
                if (inFraction) {
                    ++p.maxFrac;
                    // The last "0" sets the minimum, so "0.0##" needs one decimal and allows
                    // three.
                    if (c == '0') p.minFrac = p.maxFrac;
                } else {
                    ++intPlaces;
                    if (c == '0') zeroSeen = true;
                    // After the first "0" every further integer place is required, "#" included:
                    // "#0##" asks for three digits.
                    if (zeroSeen) ++p.minInt;
                }
            } else if (c == '.' && !inFraction) {
                inFraction = true;
                literal = &p.suffix;
            } else if (c == ',' && !inFraction) {
                // Grouping needs a digit place somewhere before the comma and another right after
                // it, as in "#,##0".
                if (seenPlace && i + 1 < s.size() && (s[i + 1] == '0' || s[i + 1] == '#')) p.grouping = true;
            } else if (c == '%') {
                p.percent = true;
                *literal += c;
            } else if (c == '\\' && i + 1 < s.size()) {
                *literal += s[++i];
            } else if (c == '\'' || c == '"') {
                std::size_t close = s.find(c, i + 1);
                // An unclosed quote runs to the end of the section.
                if (close == std::string_view::npos) close = s.size();
                *literal += std::string(s.substr(i + 1, close - i - 1));
                i = close;
            } else {
                *literal += c;
            }
        }
        (void)intPlaces;
        return p;
    };

    Pattern p = parse(section);
    if (p.percent) {
        // ×100 moves the decimal point by two.
        if (!value.IsZero()) value.PointPosition += 2;
    }
    DecimalDigits rounded = value;
    // Rounding comes before the section choice: -0.001 under "0.00;(0.00)" rounds to zero, so it
    // stays in the first section and shows no minus.
    RoundToDecimals(rounded, p.maxFrac);
    if (sections.size() >= 2 && value.Negative && !rounded.IsZero() && !sections[1].empty()) {
        // The negative section shows the sign in its own way, so the automatic minus is left out:
        // -5 under "0;(0)" gives "(5)".
        explicitNegative = true;
        p = parse(sections[1]);
        rounded = value;
        if (p.percent && !rounded.IsZero()) rounded.PointPosition += 2;
        RoundToDecimals(rounded, p.maxFrac);
    } else if (sections.size() >= 3 && rounded.IsZero() && !sections[2].empty()) {
        p = parse(sections[2]);
    }

    // Without a digit place the section is pure literal text and the number is not shown.
    if (!p.anyPlace) return p.prefix + p.suffix;
    std::string integer = IntegerPart(rounded);
    // Dropping a lone zero lets the pattern decide: 0.5 gives ".5" under "#.0" and "0.5" under
    // "0.0".
    if (integer == "0") integer.clear();
    // Zeros are filled in before grouping, so that they are grouped too: 12 under "0,000" gives
    // "0,012".
    if (static_cast<int>(integer.size()) < p.minInt) integer.insert(0, static_cast<std::size_t>(p.minInt) - integer.size(), '0');
    if (p.grouping) integer = GroupThousands(integer);
    std::string fraction = FractionPart(rounded);
    if (static_cast<int>(fraction.size()) < p.minFrac) fraction.resize(static_cast<std::size_t>(p.minFrac), '0');
    std::string out;
    // The minus stands before the prefix: -5 under "$0" gives "-$5".
    if (rounded.Negative && !rounded.IsZero() && !explicitNegative) out += '-';
    out += p.prefix + integer;
    // The point appears only with digits behind it: 3 under "0.##" gives "3".
    if (!fraction.empty()) {
        out += '.';
        out += fraction;
    }
    out += p.suffix;
    return out;
}

} // namespace

std::string FormatValue(const FormatArg& a, std::string_view specifier) {
    switch (a.Type) {
    // Null, bool, character and text values ignore the specifier; FormatArgs still pads them, so a
    // null can fill a column with spaces.
    case FormatArg::Kind::Null:
        return "";
    case FormatArg::Kind::Bool:
        return a.Signed ? "True" : "False";
    case FormatArg::Kind::Char:
    case FormatArg::Kind::Text:
        return a.Text;
    default:
        break;
    }
    if (a.Type == FormatArg::Kind::Enum) {
        // Enum specifiers are compared whole, so one with a precision, such as "D2", throws.
        if (specifier.empty() || specifier == "G" || specifier == "g" || specifier == "F" || specifier == "f") return a.Text;
        if (specifier == "D" || specifier == "d") return NumberToString(a.Signed);
        // One hex digit per four bits: value 1 of a 32-bit enum gives "00000001".
        if (specifier == "X" || specifier == "x") return Hex(a, a.Bits / 4, specifier == "X");
        throw FormatException(BadSpecifier);
    }
    if (specifier.empty()) return IsReal(a) ? General(a, 0, 'E') : PlainInteger(a);

    // A standard specifier is one letter with an optional precision of up to nine digits.
    const char letter = specifier[0];
    // Ten characters leave at most nine precision digits, which fit an int. A longer specifier, or
    // one with anything but digits behind the letter, is taken as a custom pattern.
    const bool standard = ((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z')) && specifier.size() <= 10 &&
                          std::all_of(specifier.begin() + 1, specifier.end(), IsDigit);
    if (!standard) return Custom(a, specifier);
    // -1 marks an absent precision, which keeps "F0" (no decimals) apart from "F" (two).
    int precision = -1;
    if (specifier.size() > 1) {
        precision = 0;
        for (char c : specifier.substr(1)) precision = precision * 10 + (c - '0');
        // Far beyond any real use; refused instead of allocating it.
        if (precision > MaxPrecision) throw FormatException(BadSpecifier);
    }
    const bool upper = letter >= 'A' && letter <= 'Z';
    switch (upper ? letter : static_cast<char>(letter - 'a' + 'A')) {
    case 'D': {
        if (!IsInteger(a)) throw FormatException(BadSpecifier);
        std::string digits = PlainInteger(a);
        bool negative = digits.front() == '-';
        if (negative) digits.erase(0, 1);
        // Precision counts digits without the sign, and the zeros go between the two: -7 under
        // "D3" gives "-007".
        if (precision > 0 && static_cast<int>(digits.size()) < precision) digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
        if (negative) digits.insert(digits.begin(), '-');
        return digits;
    }
    case 'X':
        if (!IsInteger(a)) throw FormatException(BadSpecifier);
        return Hex(a, precision, upper);
    case 'F':
        return Fixed(a, precision >= 0 ? precision : 2, false);
    case 'N':
        return Fixed(a, precision >= 0 ? precision : 2, true);
    case 'G':
        return General(a, precision, upper ? 'E' : 'e');
    case 'E':
        return FormatExponential(RealOf(a), precision >= 0 ? precision : 6, upper ? 'E' : 'e');
    case 'R':
        // Both real kinds share the Real field, so the flag must say which one it was.
        if (IsReal(a)) return FormatRoundTrip(a.Real, a.Type == FormatArg::Kind::Single, upper ? 'E' : 'e');
        return PlainInteger(a);
    case 'P': {
        DecimalDigits d = DigitsOf(a);
        // Moving the point multiplies by 100 without binary error: 0.125 becomes 12.5 and prints
        // as "12.50 %".
        if (!d.IsZero()) d.PointPosition += 2;
        RoundToDecimals(d, precision >= 0 ? precision : 2);
        std::string integer = GroupThousands(IntegerPart(d));
        std::string fraction = FractionPart(d);
        int decimals = precision >= 0 ? precision : 2;
        fraction.resize(static_cast<std::size_t>(decimals), '0');
        // Tested after rounding, so a tiny negative value that rounds to zero has no minus.
        std::string out = d.Negative && !d.IsZero() ? "-" : "";
        out += integer;
        if (decimals > 0) {
            out += '.';
            out += fraction;
        }
        return out + " %";
    }
    default:
        throw FormatException(BadSpecifier);
    }
}

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    std::size_t i = 0;
    const std::size_t n = format.size();
    while (i < n) {
        char c = format[i];
        // "}}" stands for one brace; a single one outside an item is an error.
        if (c == '}') {
            if (i + 1 < n && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            throw FormatException(BadFormat);
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < n && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        ++i;
        // index
        if (i >= n || !IsDigit(format[i])) throw FormatException(BadFormat);
        std::size_t index = 0;
        while (i < n && IsDigit(format[i])) {
            index = index * 10 + static_cast<std::size_t>(format[i] - '0');
            // Checked after each digit, so a long run of digits throws before the number can
            // overflow.
            if (index > 1'000'000) throw FormatException(BadFormat);
            ++i;
        }
        while (i < n && format[i] == ' ') ++i;
        // alignment
        long width = 0;
        bool leftAlign = false;
        if (i < n && format[i] == ',') {
            ++i;
            while (i < n && format[i] == ' ') ++i;
            if (i < n && format[i] == '-') {
                // A minus aligns left: "abc" gives "abc   " for "{0,-6}" and "   abc" for "{0,6}".
                leftAlign = true;
                ++i;
            }
            if (i >= n || !IsDigit(format[i])) throw FormatException(BadFormat);
            while (i < n && IsDigit(format[i])) {
                width = width * 10 + (format[i] - '0');
                if (width > 1'000'000) throw FormatException(BadFormat);
                ++i;
            }
            while (i < n && format[i] == ' ') ++i;
        }
        // format specifier up to the closing brace
        std::string_view specifier;
        if (i < n && format[i] == ':') {
            ++i;
            std::size_t start = i;
            // The first closing brace ends the specifier, even inside quotes, so a custom pattern
            // cannot contain braces.
            while (i < n && format[i] != '}') {
                if (format[i] == '{') throw FormatException(BadFormat);
                ++i;
            }
            specifier = format.substr(start, i - start);
        }
        // Catches both a string that ends inside an item and stray characters after the index or
        // width.
        if (i >= n || format[i] != '}') throw FormatException(BadFormat);
        ++i;
        // The index is checked only once the item has parsed, so a malformed item reports its
        // format first.
        if (index >= args.size()) throw FormatException(BadIndex);
        std::string text = FormatValue(args[index], specifier);
        // Width is a minimum: longer text is kept whole, never cut.
        if (const long length = CharacterCount(text); length < width) {
            std::string pad(static_cast<std::size_t>(width - length), ' ');
            text = leftAlign ? text + pad : pad + text;
        }
        out += text;
    }
    return out;
}

} // namespace Quarvel::Core::Utils
