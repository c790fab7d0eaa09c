/*
 * Checks the small helpers for collections, enums, random picks, number parsing and string
 * parameters. Most tests look at the edges: empty and null sources, missing keys, duplicates and
 * text that does not parse. Call counters show how often a callback or factory ran, and repeated
 * seeds make random results comparable.
 */
#include "TestEnums.h"
#include "core/utils/DefaultValueDictionary.h"
#include "core/utils/EnumerableUtils.h"
#include "core/utils/LangUtils.h"
#include "core/utils/RandUtils.h"
#include "core/utils/SerializableParams.h"
#include "engine/Application.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quarvel::Tests {
namespace {

using Core::Utils::OrderedMap;
using Ostrel::Utils::EnumerableUtils;
using Ostrel::Utils::EnumUtils;
using Ostrel::Utils::LangUtils;

TEST(EnumerableUtils, ForEachForms) {
    std::vector<int> seen;
    EnumerableUtils::ForEach(std::vector<int>{1, 2, 3}, [&](int v) { seen.push_back(v); });
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    int calls = 0;
    EXPECT_TRUE(EnumerableUtils::ForEach(std::vector<int>{}, [&](int) {
        ++calls;
        return false;
    }));
    // A callback that returns false ends the walk and becomes the result. The empty list above
    // made no call, so the count of 2 stands for the values 1 and 2, and 3 was not visited.
    EXPECT_FALSE(EnumerableUtils::ForEach(std::vector<int>{1, 2, 3}, [&](int v) {
        ++calls;
        return v != 2;
    }));
    EXPECT_EQ(calls, 2);
    const std::vector<int>* missing = nullptr;
    try {
        EnumerableUtils::ForEach(missing, [](int) {});
        FAIL();
    } catch (const Core::Utils::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "source");
    }
    // An empty function is reported as a missing argument, before std::function could throw its
    // own std::bad_function_call.
    std::function<void(int)> none;
    EXPECT_THROW(EnumerableUtils::ForEach(seen, none), Core::Utils::ArgumentNullException);
}

TEST(EnumerableUtils, CloneCastAndContains) {
    OrderedMap<std::string, int> source{{"b", 1}, {"a", 2}};
    auto clone = EnumerableUtils::CloneDict(source);
    EXPECT_EQ(clone, source);
    // Changing the copy must leave the source at two entries.
    clone.Set("c", 3);
    EXPECT_EQ(source.Size(), 2u);
    EXPECT_TRUE(EnumerableUtils::CloneDict(OrderedMap<std::string, int>{}).Empty());

    auto cast = EnumerableUtils::CastKeyToEnum<Food>(OrderedMap<std::string, int>{{"soda", 1}, {"Fries", 2}});
    EXPECT_EQ(cast.Keys(), (std::vector<Food>{Food::SODA, Food::FRIES}));
    // Both spellings become the same enum value, so the second is a duplicate key. A name that the
    // enum lacks is a failed cast instead, as the next line shows.
    EXPECT_THROW(EnumerableUtils::CastKeyToEnum<Food>(OrderedMap<std::string, int>{{"soda", 1}, {"SODA", 2}}), Core::Utils::ArgumentException);
    EXPECT_THROW(EnumerableUtils::CastKeyToEnum<Food>(OrderedMap<std::string, int>{{"pizza", 1}}), Core::Utils::InvalidCastException);

    auto a = std::make_shared<int>(1), b = std::make_shared<int>(1);
    std::map<int, std::shared_ptr<std::vector<std::shared_ptr<int>>>> lists;
    // A null list among the values has to be stepped over, not followed.
    lists[0] = nullptr;
    lists[1] = std::make_shared<std::vector<std::shared_ptr<int>>>(std::vector{a});
    EXPECT_TRUE(EnumerableUtils::Contains(lists, a.get()));
    EXPECT_FALSE(EnumerableUtils::Contains(lists, b.get())); // equal value, other object

    // An empty source and a null one both give a default value here, whereas ForEach throws on
    // null.
    EXPECT_EQ(EnumerableUtils::FirstOrDef(std::vector<int>{}), 0);
    EXPECT_EQ(EnumerableUtils::FirstOrDef(static_cast<const std::vector<std::string>*>(nullptr)), "");
    EXPECT_EQ(EnumerableUtils::FirstOrDef(std::vector<int>{4, 5}), 4);
}

TEST(EnumUtils, FromStringIgnoreCase) {
    EXPECT_EQ(EnumUtils::FromStringIgnoreCase<Food>("soda"), Food::SODA);
    EXPECT_EQ(EnumUtils::FromStringIgnoreCase<Food>("sOdA"), Food::SODA);
    // Digits are taken as the numeric value of the enum, not looked up as a name.
    EXPECT_EQ(EnumUtils::FromStringIgnoreCase<Food>("4"), static_cast<Food>(4));
    try {
        EnumUtils::FromStringIgnoreCase<Food>("");
        FAIL();
    } catch (const Core::Utils::InvalidCastException& e) {
        EXPECT_STREQ(e.what(), "Cannot convert to Quarvel.Tests.Food from string ''");
    }
}

class RandUtilsTest : public ::testing::Test {
protected:
    void TearDown() override { Engine::Application::Shutdown(); }
};

TEST_F(RandUtilsTest, DrawsFromTheSharedGenerator) {
    Engine::Random::Seed(7);
    EXPECT_EQ(Utils::RandUtils::GetRandomItem(std::vector<int>{9}), 9);
    // If the pick above used up one draw, this is the second value after seed 7. The lines below
    // repeat that with an explicit draw; a pick that skipped the draw for a single element would
    // shift the later results of a seeded run.
    const int afterOne = Engine::Random::Range(0, 1000);
    Engine::Random::Seed(7);
    Engine::Random::Range(0, 1);
    EXPECT_EQ(Engine::Random::Range(0, 1000), afterOne); // the one-element pick consumed one draw
    EXPECT_EQ(Utils::RandUtils::GetRandomItem(std::vector<std::string>{}), "");

    Engine::Random::Seed(3);
    std::vector<int> items{1, 2, 3, 4, 5, 6};
    Utils::RandUtils::ShuffleList(items);
    std::vector<int> again{1, 2, 3, 4, 5, 6};
    // The same seed and the same starting order have to give the same shuffle. Sorting afterwards
    // shows that no item was lost or doubled.
    Engine::Random::Seed(3);
    Utils::RandUtils::ShuffleList(again);
    EXPECT_EQ(items, again);
    std::sort(items.begin(), items.end());
    EXPECT_EQ(items, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST(DefaultValueDictionary, MakesMissingValuesOnce) {
    int made = 0;
    Utils::DefaultValueDictionary<std::string, std::shared_ptr<int>> dict([&] { return std::make_shared<int>(++made); });
    auto first = dict["music"];
    EXPECT_EQ(dict.Size(), 1u);
    // Shared pointers compare by address, so this proves that the stored object came back and not
    // an equal new one.
    EXPECT_EQ(dict["music"], first);
    EXPECT_EQ(made, 1);
    dict["sfx"] = std::make_shared<int>(42);
    EXPECT_EQ(made, 2); // the getter made one before the assignment replaced it
    EXPECT_EQ(*dict["sfx"], 42);
    // The missing factory is refused on construction, not at the first missing key. The extra
    // parentheses keep the comma between the template arguments from splitting the macro's
    // arguments.
    EXPECT_THROW((Utils::DefaultValueDictionary<int, int>(nullptr)), Core::Utils::ArgumentNullException);
}

TEST(LangUtils, NumbersAndDictionaries) {
    struct Case {
        const char* Text;
        std::optional<int> Expected;
    };
    // An integer may be written with a zero fraction, an exponent or surrounding spaces, and
    // parentheses mean a negative number, so " (42) " gives -42. A real fraction such as 1.5
    // fails.
    for (const Case& c : {Case{"1.0", 1}, Case{"1.5", std::nullopt}, Case{" (42) ", -42}, Case{"1e3", 1000}}) {
        int value = 0;
        EXPECT_EQ(LangUtils::SafeParseInt(c.Text, value), c.Expected.has_value()) << c.Text;
        EXPECT_EQ(value, c.Expected.value_or(0)) << c.Text;
    }
    float f = 0;
    EXPECT_TRUE(LangUtils::SafeParseFloat("2.5", f));
    EXPECT_EQ(f, 2.5f);

    std::map<std::string, int> counts;
    LangUtils::UpdateOrAdd(counts, "a", 2);
    // An existing value is added to and not replaced: 2 + 3 = 5. A missing key starts from zero,
    // as "b" shows.
    LangUtils::UpdateOrAdd(counts, "a", 3);
    LangUtils::IncDictValue(counts, std::string("b"), 1);
    EXPECT_EQ(counts, (std::map<std::string, int>{{"a", 5}, {"b", 1}}));
    EXPECT_EQ(LangUtils::GetFromDict(counts, std::string("z"), -1), -1);
    EXPECT_EQ(LangUtils::GetFromDict(counts, std::string("a"), -1), 5);
    const std::map<int, int>* none = nullptr;
    EXPECT_THROW(LangUtils::GetFromDict(none, 1, 0), Core::Utils::ArgumentNullException);

    OrderedMap<int, std::string> made;
    int calls = 0;
    auto factory = [&] {
        ++calls;
        return std::string("x");
    };
    EXPECT_EQ(LangUtils::GetOrCreateFromDict(made, 1, factory), "x");
    EXPECT_EQ(LangUtils::GetOrCreateFromDict(made, 1, factory), "x");
    EXPECT_EQ(calls, 1);
    // Key 1 already has a value, so no factory would be needed, yet an empty one is still refused.
    std::function<std::string()> missing;
    try {
        LangUtils::GetOrCreateFromDict(made, 1, missing);
        FAIL();
    } catch (const Core::Utils::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "factory"); // checked before the lookup
    }

    EXPECT_TRUE(LangUtils::HasDuplicates(std::vector<std::string>{"a", "b", "a"}));
    EXPECT_FALSE(LangUtils::HasDuplicates(std::vector<std::string>{}));
}

TEST(SerializableParams, FromValuesAndThroughJson) {
    OrderedMap<std::string, std::optional<Core::Utils::FormatArg>> raw;
    auto params =
        Utils::Analytics::SerializableParams::Create(OrderedMap<std::string, std::optional<double>>{{"price", 1.5}, {"missing", std::nullopt}});
    EXPECT_EQ(params.At("price"), "1.5");
    // A missing value keeps its key and becomes an empty string, so after this step it can no
    // longer be told apart from text that was empty.
    EXPECT_EQ(params.At("missing"), "");

    nlohmann::json json = params;
    // Keys and values are stored as two parallel arrays, where entries at the same index belong
    // together, so both must keep the insertion order.
    EXPECT_EQ(json.dump(), R"({"m_keys":["price","missing"],"m_values":["1.5",""]})");
    auto back = json.get<Utils::Analytics::SerializableParams>();
    EXPECT_EQ(back, params);

    Utils::Analytics::SerializableParamsDictionary nested;
    nested.Set("purchase", params);
    auto nestedBack = nlohmann::json(nested).get<Utils::Analytics::SerializableParamsDictionary>();
    EXPECT_EQ(nestedBack.At("purchase").At("price"), "1.5");
}

} // namespace
} // namespace Quarvel::Tests
