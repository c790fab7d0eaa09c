/*
 * Guards number formatting, parsing and XML attributes against the process locale. Sample runs
 * them all and joins the results into one string, which each test takes once before and once after
 * changing the global locale. The locale is state shared by the whole process, so the fixture puts
 * it back after each test.
 */
#include "core/utils/Format.h"
#include "core/utils/InvariantNumbers.h"
#include "core/utils/XmlUtils.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>

namespace Quarvel::Tests {
namespace {

// Readings and writings that must come out the same under any process locale.
std::string Sample() {
    std::string out;
    out += Core::Utils::Format("{0}|{1:F2}|{2:N0}|{3:0.##}|{4}|", 1.5f, 1234.5, 1234567, 2.25, -1);
    // The second argument picks the number type by its literal: 0.0 reads a double, 0.0f a float
    // and 0 an int. Each reading adds the success flag, the value and a bar, so "1,5" read as 15
    // appears as "115|".
    auto read = [&out](const char* text, auto value) {
        bool ok = Core::Utils::TryParseNumber(text, value);
        out += std::to_string(ok);
        out += Core::Utils::NumberToString(value);
        out += '|';
    };
    read("1,234.5", 0.0);
    read(" 2.5e1 ", 0.0f);
    read("1,5", 0.0);
    read("(1,000)", 0);
    pugi::xml_document doc;
    pugi::xml_node e = doc.append_child("e");
    Ostrel::Utils::XmlUtils::AddAttrValue(e, "a", 0.1f);
    Ostrel::Utils::XmlUtils::AddAttrValue(e, "b", 3.25);
    out += e.attribute("a").value();
    out += e.attribute("b").value();
    out += Core::Utils::NumberToString(Ostrel::Utils::XmlUtils::GetAttrValue(e, "b", 0.0));
    return out;
}

// Swaps the roles of comma and point and groups digits by three, so any use of the global stream
// locale shows up in the sample.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

class LocaleTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The C and the C++ locale are set separately in the tests, so both are reset. This also
        // runs after a failed or skipped test.
        std::setlocale(LC_ALL, "C");
        std::locale::global(std::locale::classic());
    }
};

TEST_F(LocaleTest, GermanProcessLocaleChangesNothing) {
    const std::string expected = Sample();
    EXPECT_EQ(expected, "1.5|1234.50|1,234,567|2.25|-1|11234.5|125|115|1-1000|0.13.253.25");
    const char* names[] = {"de_DE.UTF-8", "de_DE.utf8", "de_DE"};
    const char* found = nullptr;
    for (const char* name : names)
        if (std::setlocale(LC_ALL, name) != nullptr) {
            found = name;
            break;
        }
    if (found == nullptr) GTEST_SKIP() << "no German locale installed";
    std::locale::global(std::locale(found));
    EXPECT_EQ(Sample(), expected);
}

TEST_F(LocaleTest, CommaDecimalStreamLocaleChangesNothing) {
    const std::string expected = Sample();
    // The new locale owns the facet and deletes it, so no delete is needed here.
    std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    EXPECT_EQ(Sample(), expected);
}

} // namespace
} // namespace Quarvel::Tests
