/*
 * Checks saving and loading records through one list of fields per type. Each type has a Describe
 * function naming its fields; SaveFields and LoadFields walk that list in opposite directions, so
 * both sides agree on names. Record combines the supported kinds of field, and the tests cover a
 * full round trip, loading from an empty element, and the rules for leaving attributes out.
 */
#include "core/utils/XmlFields.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace Quarvel::Tests {
namespace {

namespace X = Ostrel::Utils::XmlUtils;

struct Timer {
    int Start = 0;
    // Self is a template parameter so that the same list works on a const object when saving and
    // on a mutable one when loading.
    template <typename Self, typename Fields>
    static void Describe(Self& self, Fields& fields) {
        fields.Attr("start", self.Start, 0);
    }
    Timer& Load(pugi::xml_node node) { return X::LoadFields(*this, node); }
    void Save(pugi::xml_node elem) const { X::SaveFields(*this, elem); }
    bool operator==(const Timer&) const = default;
};

// Id is not among the described fields. In a dictionary it comes from the key on loading; in a
// plain list it is lost.
struct Item {
    std::string Id;
    int Count = 0;
    template <typename Self, typename Fields>
    static void Describe(Self& self, Fields& fields) {
        fields.Attr("count", self.Count, 0);
    }
    Item& Load(pugi::xml_node node) { return X::LoadFields(*this, node); }
    void Save(pugi::xml_node elem) const { X::SaveFields(*this, elem); }
    bool operator==(const Item&) const = default;
};

// Every kind of field a save record uses, listed once.
struct Record {
    int Kept = 7;
    int Reset = 7;
    int Packed = 0;
    std::string Transaction;
    Timer Inline;
    // Starts at 5, not 0, so a test can tell a child left alone from one reset to its absent
    // value.
    Timer Child{5};
    Core::Utils::OrderedMap<std::string, Item> Items;
    Core::Utils::OrderedMap<std::string, std::int32_t> Attempts;
    std::vector<Item> List;
    std::vector<std::string> Names;

    template <typename Self, typename Fields>
    static void Describe(Self& self, Fields& fields) {
        // Without an absent value, a missing attribute leaves the member as it was.
        fields.Attr("kept", self.Kept);
        fields.Attr("reset", self.Reset, [] { return -1; });
        // Takes both an absent value for loading and a rule for saving, so a packed count of 0 or
        // less is not written.
        fields.SparseAttr("packed", self.Packed, 0, [](int packed) { return packed > 0; });
        fields.SparseAttr("transaction", self.Transaction, "");
        // Inline and Child both have a "start" attribute. The round trip expects 4 and 6 back, so
        // the two must not end up on the same element.
        fields.Inline(self.Inline);
        fields.Child("child", self.Child);
        // Builds each entry from its key before its own fields are loaded, which restores the Id.
        fields.Dict("item", self.Items, [](const std::string& id) { return Item{id}; });
        fields.Dict("attempts", self.Attempts, 0);
        fields.List("entry", self.List, [](int) { return Item(); });
        fields.List("names", "name", self.Names);
    }
};

std::string SaveText(const Record& record) {
    pugi::xml_document doc;
    X::SaveFields(record, doc.append_child("r"));
    std::ostringstream out;
    // Raw output adds no indentation or line breaks, so equal records compare equal as text.
    doc.document_element().print(out, "", pugi::format_raw);
    return out.str();
}

TEST(XmlFieldsTest, WhatIsSavedLoadsBackAndSavesTheSameText) {
    // Every value set below differs from its default, so a field that is not saved or not loaded
    // shows up.
    Record record;
    record.Kept = 1;
    record.Reset = 2;
    record.Packed = 3;
    record.Transaction = "t-1";
    record.Inline.Start = 4;
    record.Child.Start = 6;
    record.Items.Set("a", Item{"a", 8});
    record.Attempts.Set("l1", 9);
    // The Ids stay empty because list entries don't save them; any other value would fail the
    // comparison after loading.
    record.List = {Item{"", 10}, Item{"", 11}};
    record.Names = {"x", "y"};
    const std::string text = SaveText(record);

    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(text.c_str()));
    Record loaded;
    X::LoadFields(loaded, doc.document_element());
    EXPECT_EQ(loaded.Kept, 1);
    EXPECT_EQ(loaded.Reset, 2);
    EXPECT_EQ(loaded.Packed, 3);
    EXPECT_EQ(loaded.Transaction, "t-1");
    EXPECT_EQ(loaded.Inline.Start, 4);
    EXPECT_EQ(loaded.Child.Start, 6);
    ASSERT_NE(loaded.Items.Find("a"), nullptr);
    EXPECT_EQ(*loaded.Items.Find("a"), (Item{"a", 8}));
    ASSERT_NE(loaded.Attempts.Find("l1"), nullptr);
    EXPECT_EQ(*loaded.Attempts.Find("l1"), 9);
    EXPECT_EQ(loaded.List, (std::vector<Item>{{"", 10}, {"", 11}}));
    EXPECT_EQ(loaded.Names, (std::vector<std::string>{"x", "y"}));
    // Saving again also catches differences in order or in written attributes that the single
    // checks above would miss.
    EXPECT_EQ(SaveText(loaded), text);
}

TEST(XmlFieldsTest, MissingFieldsKeepTheirValueOrTakeTheirAbsentValue) {
    pugi::xml_document doc;
    Record record;
    record.Packed = 5;
    record.Transaction = "old";
    X::LoadFields(record, doc.append_child("r"));
    EXPECT_EQ(record.Kept, 7) << "no absent value: kept";
    EXPECT_EQ(record.Reset, -1) << "absent value made by its function";
    // A sparse attribute is left out when it holds its default, so loading must reset it.
    // Otherwise the 5 from before would survive a saved 0.
    EXPECT_EQ(record.Packed, 0);
    EXPECT_EQ(record.Transaction, "");
    EXPECT_EQ(record.Child.Start, 5) << "a missing child keeps the record";
}

TEST(XmlFieldsTest, SparseAttributesAreWrittenOnlyWhenTheirRuleSaysSo) {
    struct Case {
        int Packed;
        std::string Transaction;
        bool PackedWritten;
        bool TransactionWritten;
    };
    // The value -2 differs from the default 0 but is still left out, because the rule asks for
    // more than 0. Transaction has no rule of its own and is written when it isn't empty.
    for (const Case& c : {Case{0, "", false, false}, Case{-2, "t", false, true}, Case{3, "", true, false}}) {
        Record record;
        record.Packed = c.Packed;
        record.Transaction = c.Transaction;
        const std::string text = SaveText(record);
        EXPECT_EQ(text.find("packed=") != std::string::npos, c.PackedWritten) << text;
        EXPECT_EQ(text.find("transaction=") != std::string::npos, c.TransactionWritten) << text;
    }
}

} // namespace
} // namespace Quarvel::Tests
