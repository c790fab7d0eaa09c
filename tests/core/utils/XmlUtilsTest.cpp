/*
 * Checks how XmlUtils turns pugixml attributes and child elements into typed values, records,
 * lists and dictionaries, and how it writes them back. The fixture owns one document: small reads
 * take a throwaway node from Attr, while the structural tests parse a whole tree with Parse and
 * append separate output elements beside it. Entry stands in for any record with Load and Save, so
 * the same type can pass through the single, list and dictionary helpers. Two kinds of bad input
 * are kept apart throughout: an unreadable value falls back to the caller's default, while a
 * missing required text, an unknown enum key or a null parent throws.
 */
#include "core/utils/XmlUtils.h"
#include "TestEnums.h"
#include "core/utils/SerializableNullable.h"
#include "core/utils/TimeUtils.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Quarvel::Tests {
namespace {

namespace X = Ostrel::Utils::XmlUtils;
using Core::Utils::DateTime;
using Ostrel::State::Common::TimeDelta;
using Ostrel::Utils::TimeUtils;

class XmlUtilsTest : public ::testing::Test {
protected:
    // Loading replaces everything in _doc, so nodes taken from it earlier are no longer valid;
    // call this before Attr or append_child in a test. The check is an EXPECT because a fatal
    // gtest assertion cannot be used in a function that returns a value.
    pugi::xml_node Parse(const char* text) {
        EXPECT_TRUE(_doc.load_string(text)) << text;
        return _doc.document_element();
    }
    // Each call appends another "n" directly under the document, so nodes from earlier calls stay
    // valid and several can be used in one test.
    pugi::xml_node Attr(const char* value) {
        pugi::xml_node node = _doc.append_child("n");
        node.append_attribute("a") = value;
        return node;
    }
    // Owns the memory behind the node handles above. gtest builds a new fixture for each test, so
    // nothing carries over between them.
    pugi::xml_document _doc;
};

// A record kept in a child element; its "score" is loaded, "name" comes from the factory.
struct Entry {
    std::string Name;
    int Score = 0;
    // The current Score doubles as the default, so an element without a readable "score" keeps
    // what the factory set.
    Entry& Load(pugi::xml_node node) {
        Score = X::GetAttrValue(node, "score", Score);
        return *this;
    }
    void Save(pugi::xml_node elem) const { X::AddAttrValue(elem, "score", Score); }
};

TEST_F(XmlUtilsTest, TypedAttributeReading) {
    EXPECT_TRUE(X::GetAttrValue(Attr("true"), "a", false));
    // Booleans are trimmed and matched without regard to case; the default is true here so that a
    // failed read would show.
    EXPECT_FALSE(X::GetAttrValue(Attr("  FALSE "), "a", true));
    EXPECT_TRUE(X::GetAttrValue(Attr("1"), "a", true));
    EXPECT_FALSE(X::GetAttrValue(Attr("yes"), "a", false));
    EXPECT_EQ(X::GetAttrValue(Attr(" 42 "), "a", 0), 42);
    // Parentheses mean a negative number, and the next line's comma is a thousands separator, so
    // neither falls back to the default.
    EXPECT_EQ(X::GetAttrValue(Attr("(5)"), "a", 0), -5);
    EXPECT_EQ(X::GetAttrValue(Attr("1,000"), "a", 0), 1000);
    EXPECT_EQ(X::GetAttrValue(Attr("abc"), "a", 7), 7);
    // 3000000000 is above the int maximum of 2147483647, so the default comes back instead of a
    // wrapped number. The type of the default picks the range: the same text is read in full as a
    // 64-bit value below.
    EXPECT_EQ(X::GetAttrValue(Attr("3000000000"), "a", 7), 7);
    EXPECT_EQ(X::GetAttrValue(Attr("3000000000"), "a", std::int64_t{7}), 3000000000);
    EXPECT_EQ(X::GetAttrValue(Attr("2.5"), "a", 0.0f), 2.5f);
    // An attribute that is present but empty counts as a value; only an absent one, as in the next
    // line, gives the default.
    EXPECT_EQ(X::GetAttrValue(Attr(""), "a", std::string("def")), "");
    EXPECT_EQ(X::GetAttrValue(_doc.append_child("m"), "a", "def"), "def");
    EXPECT_EQ(X::GetAttrValue(Attr("day_2"), "a", Tier::Day_1), Tier::Day_2);
    // A number is taken as the enum's underlying value, while an unknown name such as "week" gives
    // the default.
    EXPECT_EQ(X::GetAttrValue(Attr("7"), "a", Tier::Day_1), static_cast<Tier>(7));
    EXPECT_EQ(X::GetAttrValue(Attr("week"), "a", Tier::Day_3), Tier::Day_3);
    EXPECT_EQ(X::GetAttrValue(Attr("week"), "a", std::optional<Tier>{}), std::nullopt);
    EXPECT_EQ(X::GetAttrValue(Attr("1500"), "a", TimeDelta::Zero()).MsLong(), 1500);

    // Starts at 5 to show that a failed read overwrites the output with zero and does not leave it
    // alone.
    int failed = 5;
    EXPECT_FALSE(X::TryGetAttrValue(Attr("x"), "a", failed));
    EXPECT_EQ(failed, 0);
    EXPECT_FALSE(X::HasAttrValue(Attr("x"), "b"));
    EXPECT_TRUE(X::HasAttrValue(Attr(""), "a"));
}

// A date is either a count of seconds from the Unix epoch, where 86401 is one day and one second,
// or calendar text with a hyphen between hour and minute. Unlike numbers, dates allow no leading
// space, and a day that does not exist, such as February 30, is refused.
TEST_F(XmlUtilsTest, DatesAsWholeSecondsOrCalendarText) {
    struct Case {
        const char* Text;
        // Empty means that the read must fail and leave DateTime::MinValue in the output.
        std::optional<DateTime> Expected;
    };
    const Case cases[] = {
        {"86401", DateTime::FromParts(1970, 1, 2, 0, 0, 1)},
        {"-1", DateTime::FromParts(1969, 12, 31, 23, 59, 59)},
        {"2021-03-04 05-06", DateTime::FromParts(2021, 3, 4, 5, 6)},
        {"2021-03-04", DateTime::FromParts(2021, 3, 4)},
        {"04.03.2021", std::nullopt},
        {"2021-02-30", std::nullopt},
        {"2021-03-04 05:06", std::nullopt},
        {" 2021-03-04", std::nullopt},
        {"99999999999999", std::nullopt},
    };
    for (const auto& c : cases) {
        DateTime result;
        EXPECT_EQ(X::TryGetAttrValue(Attr(c.Text), "a", result), c.Expected.has_value()) << c.Text;
        EXPECT_EQ(result, c.Expected.value_or(DateTime::MinValue())) << c.Text;
    }
    pugi::xml_node elem = _doc.append_child("d");
    X::AddAttrValue(elem, "start_time", X::GetAttrValue(Attr("2021-03-04 05-06"), "a", DateTime{}));
    // Calendar text is written back as seconds: 18690 days of 86400 seconds, plus 18360 for 05:06,
    // make 1614834360.
    EXPECT_STREQ(elem.attribute("start_time").value(), "1614834360");
    X::AddAttrValue(elem, "start_time", DateTime::FromTicks(DateTime::UnixEpochTicks - 5'000'000));
    EXPECT_STREQ(elem.attribute("start_time").value(), "-1");
}

TEST_F(XmlUtilsTest, WritingUsesInvariantFormsAndReplacesAttributes) {
    pugi::xml_node elem = _doc.append_child("e");
    X::AddAttrValue(elem, "a", -1);
    X::AddAttrValue(elem, "b", true);
    X::AddAttrValue(elem, "c", 0.1f);
    X::AddAttrValue(elem, "d", Food::HOTDOG);
    // Writing "a" again drops the old attribute and appends the new one at the end, which is why
    // the text below has it after "d" and holds it once.
    X::AddAttrValue(elem, "a", 3.5);
    X::AddAttrValue(elem, "e", "");
    X::AddAttrValue(elem, "f", TimeDelta::FromSec(2));
    std::string written;
    for (pugi::xml_attribute a : elem.attributes()) written += std::string(a.name()) + "=" + a.value() + ";";
    EXPECT_EQ(written, "b=True;c=0.1;d=HOTDOG;a=3.5;e=;f=2000;");

    // The value is read as the given type, passed through the function and written back: 2000
    // becomes 2001. If the attribute is missing or does not read as that type, as with HOTDOG for
    // an int, the result is false.
    EXPECT_TRUE(X::TryChangeAttr<int>(elem, "f", [](int v) { return v + 1; }));
    EXPECT_STREQ(elem.attribute("f").value(), "2001");
    EXPECT_FALSE(X::TryChangeAttr<int>(elem, "d", [](int v) { return v + 1; }));
    EXPECT_FALSE(X::TryChangeAttr<bool>(elem, "missing", [](bool v) { return !v; }));
    EXPECT_TRUE(X::TryChangeAttr<bool>(elem, "b", [](bool v) { return !v; }));
    EXPECT_STREQ(elem.attribute("b").value(), "False");
}

TEST_F(XmlUtilsTest, RequiredTextAttribute) {
    EXPECT_EQ(X::GetNotEmptyStringAttr(Attr("x"), "a"), "x");
    try {
        X::GetNotEmptyStringAttr(Attr(""), "a");
        // Reached only when nothing was thrown, so a silent return fails the test.
        FAIL();
    } catch (const X::XmlAttributeException& e) {
        EXPECT_STREQ(e.what(), "XmlUtils. GetNotEmptyStringAttr. string attribute wrong(a)");
    }
}

TEST_F(XmlUtilsTest, ChildLookupAndRecords) {
    pugi::xml_node root = Parse("<root><?e pi?><p/><p><e score='4'/></p><e score='1'/><e score='2'/></root>");
    EXPECT_FALSE(X::SelectSingleNode(pugi::xml_node{}, "e"));
    // Only the first "p" is looked into, and it is empty. LoadFromXPath with the same two names
    // goes on to the second "p" and finds the score 4.
    EXPECT_FALSE(X::SelectSingleNode(root, "p", "e"));
    EXPECT_EQ(X::LoadFromXPath(root, "p", "e", Entry{"x", 0}).Score, 4);
    EXPECT_EQ(X::LoadFromXPath(root, "e", Entry{"x", 0}).Score, 1);
    // With no match the passed record comes back untouched, name and score alike.
    const Entry kept = X::LoadFromXPath(root, "none", Entry{"kept", 9});
    EXPECT_EQ(kept.Name, "kept");
    EXPECT_EQ(kept.Score, 9);
    EXPECT_EQ(X::LoadFromXPath(root, "none", TimeDelta::FromSec(3)).MsLong(), 3000);
    EXPECT_EQ(X::LoadFromXPathStrict(root, "p/e", Entry{}).Score, 4);
    auto pointer = X::LoadFromXPath(root, "e", std::make_shared<Entry>());
    EXPECT_EQ(pointer->Score, 1);
    EXPECT_EQ(X::LoadFromXPath(root, "nothing", [](pugi::xml_node n) { return static_cast<bool>(n); }), false);

    pugi::xml_node out = _doc.append_child("out");
    X::SaveToNewChild(out, "unlimited", Entry{"", 8});
    EXPECT_STREQ(out.child("unlimited").attribute("score").value(), "8");
    // A null parent throws here, while SelectSingleNode above answers it with an empty node.
    EXPECT_THROW(X::LoadNodeList(pugi::xml_node{}, "e", "score", 0), Core::Utils::ArgumentNullException);
}

TEST_F(XmlUtilsTest, ListsInDocumentOrder) {
    pugi::xml_node root = Parse("<root><i v='3'/><i v='x'/><i v='5'/><s id='a'/><s id='b'/>"
                                "<g><i v='7'/></g><g><i v='8'/></g></root>");
    // The unreadable 'x' becomes -1 and keeps its place, so positions in the list still match the
    // elements.
    EXPECT_EQ(X::LoadNodeList(root, "i", "v", -1), (std::vector<int>{3, -1, 5}));
    // Given a parent name, the load stops at the first "g"; the 8 in the second is not read.
    EXPECT_EQ(X::LoadNodeList(root, "g", "i", "v", 0), (std::vector<int>{7}));
    EXPECT_EQ(X::LoadNodeList(root, "s", "id"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(X::LoadNodeList(root, "missing", "i", "v", 0), std::vector<int>{});
    // Without a default the text is required, and the "i" elements have no "id".
    EXPECT_THROW(X::LoadNodeList(root, "i", "id"), X::XmlAttributeException);

    // A null record from the factory skips the child; the factory gets the count loaded so far.
    int calls = 0;
    // The three children get the counts 0, 1 and 1: the second call returns null, so nothing is
    // added before the third. That is why the second record is named "1".
    auto records = X::LoadNodeList(root, "i", [&calls](int count) {
        return calls++ == 1 ? nullptr : std::make_shared<Entry>(Entry{std::to_string(count), 0});
    });
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1]->Name, "1");
    EXPECT_EQ(records[1]->Score, 0);
    auto raw = X::LoadNodeRawList(root, "i", [](pugi::xml_node n) { return X::GetAttrValue(n, "v", 0); });
    EXPECT_EQ(raw, (std::vector<int>{3, 0, 5}));

    pugi::xml_node out = _doc.append_child("out");
    X::SaveNodeList(out, "item", "value", std::vector<int>{1, 2});
    X::SaveNodeList(out, "entry", std::vector<Entry>{{"", 5}, {"", 6}});
    EXPECT_EQ(X::LoadNodeList(out, "item", "value", 0), (std::vector<int>{1, 2}));
    auto back = X::LoadNodeList(out, "entry", [](int) { return Entry{}; });
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].Score, 6);
}

TEST_F(XmlUtilsTest, DictionariesRoundTripInOrderAndLaterDuplicatesWin) {
    X::Dict<int> values;
    values.Set("zeta", 1);
    values.Set("alpha", 2);
    values.Set("mid", 3);
    pugi::xml_node out = _doc.append_child("out");
    X::SaveNodeDict(out, "item", values);
    EXPECT_EQ(X::LoadNodeDict(out, "item", 0), values);
    // The key is written ahead of the value.
    EXPECT_STREQ(out.first_child().first_attribute().name(), "id");

    pugi::xml_node root = Parse("<root><d id='a' value='1'/><d id='b' value='x'/><d id='a' value='3'/></root>");
    auto loaded = X::LoadNodeDict(root, "d", -1);
    // The repeated 'a' keeps its first position but takes the last value, 3, and the unreadable
    // 'x' gives the default.
    EXPECT_EQ(loaded.Keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(loaded.At("a"), 3);
    EXPECT_EQ(loaded.At("b"), -1);
    EXPECT_EQ(X::LoadNodeDict(root, "d", "none").At("b"), "x");

    auto records = X::LoadNodeDict(root, "d", [](const std::string& key) { return std::make_shared<Entry>(Entry{key, 0}); });
    EXPECT_EQ(records.At("a")->Name, "a");

    pugi::xml_node recordsOut = _doc.append_child("records");
    X::SaveNodeDict(recordsOut, "r", records);
    EXPECT_STREQ(recordsOut.first_child().attribute("score").value(), "0");
}

// One child without an "id" fails the whole load, even though the one before it was good.
TEST_F(XmlUtilsTest, DictionaryChildWithoutIdThrows) {
    pugi::xml_node root = Parse("<root><d id='a' value='1'/><d value='2'/></root>");
    try {
        X::LoadNodeDict(root, "d", 0);
        FAIL();
    } catch (const X::XmlAttributeException& e) {
        EXPECT_STREQ(e.what(), "XmlUtils. GetNotEmptyStringAttr. string attribute wrong(id)");
    }
}

TEST_F(XmlUtilsTest, ParentNameReadsOnlyTheFirstHolder) {
    pugi::xml_node root = Parse("<root><g><x id='a' value='True'/></g><g><y id='b' value='True'/></g>"
                                "<e><r type='restore_live' score='2'/><r type='Soda' score='3'/></e>"
                                "<bad><r type='pizza'/></bad></root>");
    EXPECT_EQ(X::LoadNodeDict(root, "g", "x", false).Size(), 1u);
    // "y" exists only under the second "g", so the result is empty and not an error.
    EXPECT_EQ(X::LoadNodeDict(root, "g", "y", false).Size(), 0u);
    EXPECT_FALSE(X::SelectSingleNode(root, "g", "y"));
    // This form of factory also gets the number of records loaded so far, hence "a0" for the
    // first.
    auto counted = X::LoadNodeDict(root, "g", "x", [](const std::string& key, int count) { return Entry{key + std::to_string(count), 0}; });
    EXPECT_EQ(counted.At("a").Name, "a0");

    // "restore_live" becomes RESTORE_LIVE, which names no member: the whole load fails.
    EXPECT_THROW(X::LoadNodeEnumDict<Food>(root, "e", "r", [](const std::string& type) { return Entry{type, 0}; }), Core::Utils::ArgumentException);
    EXPECT_THROW(X::LoadNodeEnumDict<Food>(root, "bad", "r", [](const std::string&) { return Entry{}; }), Core::Utils::ArgumentException);
}

TEST_F(XmlUtilsTest, EnumKeyedDictionaryMatchesUpperCasedType) {
    pugi::xml_node root = Parse("<root><e><r type='soda' score='2'/><r type='HotDog' score='3'/></e></root>");
    auto dict = X::LoadNodeEnumDict<Food>(root, "e", "r", [](const std::string& type) { return Entry{type, 0}; });
    ASSERT_EQ(dict.Size(), 2u);
    // Only the lookup of the enum member uses upper case; the factory receives the type as
    // written.
    EXPECT_EQ(dict.At(Food::SODA).Name, "soda");
    EXPECT_EQ(dict.At(Food::HOTDOG).Score, 3);
}

TEST_F(XmlUtilsTest, VectorAndNullable) {
    pugi::xml_node root = Parse("<root x='3' y='1.5'/>");
    // The fraction in y is not accepted and gives 0, neither 1.5 nor 1.
    EXPECT_EQ(X::CreateVectorFromNode(root), Engine::Vector2(3, 0));
    Ostrel::Utils::SerializableNullable<float> none;
    // Reading an empty value throws, so code that may meet one should convert to std::optional, as
    // the next line does.
    EXPECT_THROW(none.Value(), Core::Utils::InvalidOperationException);
    EXPECT_EQ(static_cast<std::optional<float>>(none), std::nullopt);
    Ostrel::Utils::SerializableNullable<float> some = std::optional<float>(2.0f);
    EXPECT_EQ(some.Value(), 2.0f);
}

TEST_F(XmlUtilsTest, DocumentText) {
    EXPECT_EQ(X::LoadXmlDocumentFromText("<root"), nullptr);
    EXPECT_EQ(X::LoadXmlDocumentFromText(""), nullptr);
    // Text with two root elements is refused like malformed or empty text, with a null pointer and
    // no exception.
    EXPECT_EQ(X::LoadXmlDocumentFromText("<a/><b/>"), nullptr);
    auto doc = X::LoadXmlDocumentFromText("<root version='4'><!-- note --><time/></root>");
    ASSERT_NE(doc, nullptr);
    std::string text = X::XmlDocumentToString(*doc);
    // Comments do not survive loading and writing, so a file that is loaded and saved again loses
    // them.
    EXPECT_EQ(text.find("note"), std::string::npos);
    auto again = X::LoadXmlDocumentFromText(text);
    ASSERT_NE(again, nullptr);
    EXPECT_STREQ(again->document_element().attribute("version").value(), "4");
}

} // namespace
} // namespace Quarvel::Tests
