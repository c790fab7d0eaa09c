/*
 * Checks reading numbers from loosely written text and writing them back in a fixed style.
 * Integers and reals go through the same TryParseNumber call, with the target type deciding range
 * and whether a fraction may remain. The last test covers NumberToString and then feeds its output
 * back to the parser, tying the two directions together.
 */
#include "core/utils/InvariantNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace Quarvel::Tests {
namespace {

using Core::Utils::NumberToString;
using Core::Utils::TryParseNumber;

template <typename T>
std::optional<T> Parse(const char* text) {
    // The parser reports success by its return value, so the helper turns that into an optional.
    // The tables can then hold failures and results in one column.
    T value{};
    if (!TryParseNumber(text, value)) return std::nullopt;
    return value;
}

TEST(InvariantNumbers, LenientIntegers) {
    struct Case {
        const char* Text;
        std::optional<std::int32_t> Expected;
    };
    // An integer may carry a point or an exponent as long as the final value is whole: "2500e-2"
    // is 2500 / 100 = 25, while "1.5" leaves a fraction and fails. Only one sign notation may be
    // used, so "(-5)" and "-5-" fail. A huge exponent is an overflow for 1 but harmless for 0.
    const Case cases[] = {
        {"42", 42},
        {"  42  ", 42},
        {"(5)", -5},
        {" (42) ", -42},
        {"1,000", 1000},
        {"5-", -5},
        {"+7", 7},
        {"1.0", 1},
        {"1.5", std::nullopt},
        {"1e3", 1000},
        {"1E+3", 1000},
        {"2500e-2", 25},
        {"\xC2\xA4"
         "12",
         12},
        {"-0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"2147483648", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"0x10", std::nullopt},
        {"1e", std::nullopt},
        {",1", std::nullopt},
        {"-5-", std::nullopt},
        {"(-5)", std::nullopt},
        {"(5", std::nullopt},
        {"- 5", std::nullopt},
        {"1e999999999999", std::nullopt},
        {"0e999999999999", 0},
        {".", std::nullopt},
        {".0", 0},
        {"5.", 5},
    };
    for (const auto& c : cases) EXPECT_EQ(Parse<std::int32_t>(c.Text), c.Expected) << c.Text;
    EXPECT_EQ(Parse<std::int64_t>("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(Parse<std::int64_t>("9223372036854775808"), std::nullopt);
    EXPECT_EQ(Parse<std::uint64_t>("18446744073709551615"), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(Parse<std::uint32_t>("-1"), std::nullopt);
    EXPECT_EQ(Parse<std::uint32_t>("4294967295"), 4294967295u);
}

TEST(InvariantNumbers, LenientReals) {
    EXPECT_EQ(Parse<float>("1.5"), 1.5f);
    EXPECT_EQ(Parse<float>(" -2.25e1 "), -22.5f);
    EXPECT_EQ(Parse<double>("1,234.5"), 1234.5);
    EXPECT_EQ(Parse<double>("(0.5)"), -0.5);
    // Too small a value becomes zero and counts as read, whereas too large a one on the next line
    // is a failure.
    EXPECT_EQ(Parse<float>("1e-50"), 0.0f);
    EXPECT_EQ(Parse<float>("1e50"), std::nullopt);
    EXPECT_EQ(Parse<double>("1,5"), 15.0); // "," is a thousands separator, never a decimal point
    EXPECT_EQ(Parse<double>("Infinity"), std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(*Parse<float>("NaN")));
    EXPECT_EQ(Parse<double>("1.2.3"), std::nullopt);
}

TEST(InvariantNumbers, WritingIsRoundTripFriendly) {
    EXPECT_EQ(NumberToString(std::int32_t{-1}), "-1");
    // 9223372036854775808 does not fit a signed 64-bit integer, so the minimum can't be written as
    // a negated literal.
    EXPECT_EQ(NumberToString(std::int64_t{-9223372036854775807 - 1}), "-9223372036854775808");
    EXPECT_EQ(NumberToString(0.1f), "0.1");
    EXPECT_EQ(NumberToString(1.5f), "1.5");
    EXPECT_EQ(NumberToString(0.1), "0.1");
    EXPECT_EQ(NumberToString(1e-5f), "1E-05");
    EXPECT_EQ(NumberToString(0.0001f), "0.0001");
    EXPECT_EQ(NumberToString(1234567.0f), "1234567");
    // Eight digits exceed the seven kept for a float, so this one is rounded and takes an
    // exponent; 1234567 above still fits.
    EXPECT_EQ(NumberToString(12345678.0f), "1.234568E+07");
    EXPECT_EQ(NumberToString(-3.75), "-3.75");
    for (float value : {0.1f, 3.14159f, -1e-7f, 65504.0f, 1e20f}) {
        float back = 0;
        ASSERT_TRUE(TryParseNumber(NumberToString(value), back));
        // Seven digits don't always restore the exact float, hence a comparison that tolerates a
        // few units in the last place.
        EXPECT_FLOAT_EQ(back, value);
    }
}

} // namespace
} // namespace Quarvel::Tests
