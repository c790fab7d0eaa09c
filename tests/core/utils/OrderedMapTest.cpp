/*
 * Checks a map that iterates in insertion order while finding values by key. Joined turns the
 * contents into one string, so a single comparison covers both order and values. The tests
 * replace, add and erase entries and then look keys up again.
 */
#include "core/utils/OrderedMap.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Quarvel::Tests {
namespace {

using Core::Utils::OrderedMap;

std::string Joined(const OrderedMap<std::string, int>& map) {
    std::string out;
    for (const auto& [k, v] : map) out += k + "=" + std::to_string(v) + ";";
    return out;
}

TEST(OrderedMap, KeepsFirstPositionWhenReplaced) {
    OrderedMap<std::string, int> map;
    map.Set("b", 1);
    map.Set("a", 2);
    map.Set("c", 3);
    map.Set("b", 9);
    EXPECT_EQ(Joined(map), "b=9;a=2;c=3;");
    EXPECT_FALSE(map.TryAdd("a", 7));
    EXPECT_EQ(*map.Find("a"), 2);
    // The missing key is created with 0 at the end, then 4 is added.
    map["d"] += 4;
    EXPECT_EQ(Joined(map), "b=9;a=2;c=3;d=4;");
}

TEST(OrderedMap, EraseClosesTheGapAndKeepsLookupsRight) {
    OrderedMap<std::string, int> map{{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}};
    EXPECT_TRUE(map.Erase("b"));
    EXPECT_FALSE(map.Erase("b"));
    EXPECT_EQ(Joined(map), "a=1;c=3;d=4;");
    // "d" moved up one place when "b" went, and its lookup must follow.
    EXPECT_EQ(map.At("d"), 4);
    map.Set("c", 30);
    // An erased key that returns goes to the end, not to its old place.
    map.Set("b", 20);
    EXPECT_EQ(Joined(map), "a=1;c=30;d=4;b=20;");
    EXPECT_THROW(map.At("x"), std::out_of_range);
}

TEST(OrderedMap, HoldsMoveOnlyValues) {
    OrderedMap<int, std::unique_ptr<int>> map;
    map.Set(1, std::make_unique<int>(5));
    map.Set(1, std::make_unique<int>(6));
    ASSERT_EQ(map.Size(), 1u);
    EXPECT_EQ(**map.Find(1), 6);
}

} // namespace
} // namespace Quarvel::Tests
