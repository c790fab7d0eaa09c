/*
 * Checks text formatting at two levels: whole format strings with numbered placeholders, and
 * single values paired with one specifier. The first test covers how placeholders, widths and
 * braces combine, the second runs a table of number specifiers through FormatValue, and the third
 * lists inputs that must throw. The expected strings fix rounding, digit counts and exponent
 * layout exactly, so a small change in any of these fails here.
 */
#include "core/utils/Format.h"
#include "TestEnums.h"

#include <gtest/gtest.h>

#include <optional>

namespace Quarvel::Tests {
namespace {

using Core::Utils::Format;
using Core::Utils::FormatArg;
using Core::Utils::FormatException;
using Core::Utils::FormatValue;
using Core::Utils::MakeFormatArg;

TEST(Format, CompositeFormatting) {
    EXPECT_EQ(Format("{0}-{1}-{2:D3}", 1, 2, 7), "1-2-007");
    EXPECT_EQ(Format("{0:D2}:{1:D2}:{2:D2}", 26, 3, 4), "26:03:04");
    // The precision of D counts digits and leaves out the sign, so -5 with D2 has three
    // characters.
    EXPECT_EQ(Format("{0:D2}", -5), "-05");
    EXPECT_EQ(Format("{0:D1}", 0), "0");
    // A positive width pads on the left and a negative one on the right. Text longer than its
    // width, as "abcd" in 3, is kept whole.
    EXPECT_EQ(Format("[{0,5}][{0,-5}][{1,3}]", 42, "abcd"), "[   42][42   ][abcd]");
    EXPECT_EQ(Format("{{{0}}}", 1), "{1}");
    // Width counts letters, not UTF-8 bytes: the two letters take four bytes but still get two
    // spaces.
    EXPECT_EQ(Format("[{0,4}]", "äö"), "[  äö]");
    EXPECT_EQ(Format("{0} {1}", true, false), "True False");
    EXPECT_EQ(Format("{0}", Food::SODA), "SODA");
    EXPECT_EQ(Format("{0:D}", Food::SODA), "1");
    EXPECT_EQ(Format("{0}|{1}", std::optional<int>{}, std::optional<int>{3}), "|3");
    EXPECT_EQ(Format("GameState.Load() Error: {0}", std::string("bad")), "GameState.Load() Error: bad");
    EXPECT_EQ(Format("{1}{0}", 'a', 'b'), "ba");
}

TEST(Format, NumberSpecifiers) {
    struct Case {
        FormatArg Arg;
        const char* Spec;
        const char* Expected;
    };
    // Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. 1.005 still gives 1.00,
    // because the nearest double lies slightly below it. A result that rounds to zero loses its
    // minus sign, as -0.001 does. Without a specifier a float shows up to 7 significant digits and
    // a double up to 15.
    const Case cases[] = {
        {MakeFormatArg(3.14159), "F2", "3.14"},
        {MakeFormatArg(2.5), "F0", "3"},
        {MakeFormatArg(-2.5), "F0", "-3"},
        {MakeFormatArg(0.125), "F2", "0.13"},
        {MakeFormatArg(1.005), "F2", "1.00"},
        {MakeFormatArg(-0.001), "F2", "0.00"},
        {MakeFormatArg(7), "F2", "7.00"},
        {MakeFormatArg(1234567.891), "N2", "1,234,567.89"},
        {MakeFormatArg(-1234), "N0", "-1,234"},
        {MakeFormatArg(999.5), "N0", "1,000"},
        {MakeFormatArg(255), "X", "FF"},
        {MakeFormatArg(255), "x4", "00ff"},
        {MakeFormatArg(-1), "X", "FFFFFFFF"},
        {MakeFormatArg(0.1f), "", "0.1"},
        {MakeFormatArg(1.0f / 3.0f), "", "0.3333333"},
        {MakeFormatArg(1.0 / 3.0), "", "0.333333333333333"},
        {MakeFormatArg(0.00001f), "", "1E-05"},
        {MakeFormatArg(1e15), "", "1E+15"},
        {MakeFormatArg(123456789.0f), "", "1.234568E+08"},
        {MakeFormatArg(100.0), "", "100"},
        {MakeFormatArg(-0.0), "", "0"},
        {MakeFormatArg(1.5), "0.##", "1.5"},
        {MakeFormatArg(2.0), "0.##", "2"},
        {MakeFormatArg(0.125), "0.##", "0.13"},
        {MakeFormatArg(1234.5), "#,##0.00", "1,234.50"},
        {MakeFormatArg(-3.0), "0.##", "-3"},
        {MakeFormatArg(0.5), "#.##", ".5"},
        {MakeFormatArg(0.256), "0%", "26%"},
        {MakeFormatArg(0.256), "P1", "25.6 %"},
        {MakeFormatArg(1500.0), "E2", "1.50E+003"},
        {MakeFormatArg(0.1f), "R", "0.1"},
        {MakeFormatArg(123456), "G3", "1.23E+05"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatValue(c.Arg, c.Spec), c.Expected) << c.Spec;
}

TEST(Format, MalformedFormatsThrow) {
    EXPECT_THROW(Format("{0"), FormatException);
    EXPECT_THROW(Format("{1}", 1), FormatException);
    EXPECT_THROW(Format("}", 1), FormatException);
    EXPECT_THROW(Format("{a}", 1), FormatException);
    EXPECT_THROW(Format("{0,}", 1), FormatException);
    // D is for whole numbers, so a double is refused instead of being rounded.
    EXPECT_THROW(Format("{0:D2}", 1.5), FormatException);
    EXPECT_THROW(Format("{0:Q}", 1), FormatException);
    EXPECT_THROW(Format("{0:P710102121}", 1), FormatException);
}

} // namespace
} // namespace Quarvel::Tests
