/*
 * Checks how a level's counts and card decks become a list of orders with clients, places, foods
 * and delays. Food decks are filled by repeating an authored pattern, hot dogs are dealt into the
 * two-food orders first, and decks are shuffled so that the previous last card does not come up
 * first. The deck store belongs to the fixture and lives across generations, so a second
 * generation in one test continues from the shuffled state unless the store is cleared. Randomness
 * comes from the engine's generator, and tests that loop over seeds or expect exact values seed it
 * first.
 */
#include "game/LevelFakes.h"

#include "engine/Random.h"
#include "game/RandomSource.h"
#include "game/orders/DeckShuffle.h"
#include "game/orders/OrderDecks.h"
#include "game/orders/OrderGenerator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>

namespace QuarvelTest {
namespace {

using Game::EngineRandomSource;
using Game::OrderDeck;
using Game::OrderDecks;
using Game::OrderGenerator;

struct LevelShape {
    std::int32_t Singles = 0;
    std::int32_t Doubles = 0;
    std::int32_t RecycleCount = 0;
    std::vector<Configs::OrderConfigData> Tutorials;
};

// The id 7 is what the error test looks for in the message. The first-call range of 1 to 2 s
// shares no value with the 5 to 9 s between orders, so using the wrong range for an order would
// show.
std::shared_ptr<Configs::LevelConfigData> Row(const LevelShape& shape, std::shared_ptr<Configs::OrderDeckAsset> deck) {
    auto row = std::make_shared<Configs::LevelConfigData>();
    row->Id = 7;
    row->SingleOrders = shape.Singles;
    row->DoubleOrders = shape.Doubles;
    row->RecycleCount = shape.RecycleCount;
    row->TutorialOrders = shape.Tutorials;
    row->OrdersDeck = std::move(deck);
    row->FirstCallMinMax = {1.0F, 2.0F};
    row->OrderDelayMinMax = {5.0F, 9.0F};
    row->RecycleDelayMinMax = {3.0F, 4.0F};
    row->RewievDelayMinMax = {6.0F, 7.0F};
    return row;
}

class OrderGenerationTest : public TestWorld {
protected:
    // Builds a new generator for each call but passes the same deck store, so what one call
    // shuffles is still there for the next. The deck pointers are read at the call, which lets a
    // test replace them beforehand.
    std::vector<Defs::OrderInfo> Generate(const LevelShape& shape) {
        const auto level = Defs::LevelInfo::FromConfigData(Row(shape, Foods));
        return OrderGenerator(Decks, Random, ClientsDeck, PlacesDeck).GenerateOrders(level);
    }

    std::shared_ptr<Configs::IDDeckAsset> ClientsDeck = IdDeck("Clients", {"c1", "c2", "c3"});
    std::shared_ptr<Configs::IDDeckAsset> PlacesDeck = IdDeck("Places", {"p1", "p2", "p3", "p4"});
    std::shared_ptr<Configs::OrderDeckAsset> Foods = FoodDeck("Foods", {FoodType::HOTDOG, FoodType::SODA, FoodType::FRIES});
    OrderDecks Decks;
    EngineRandomSource Random;
};

// Generated counts leave out the tutorial orders: these use up the level's counts but are not in
// the generator's result.
struct CountCase {
    const char* Name;
    LevelShape Shape;
    int Generated;
    int Doubles;
    int Singles;
    int WithDishes;
};

class OrderCountsTest : public OrderGenerationTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(OrderCountsTest, GeneratesTheLevelsCountsLessItsTutorialOrders) {
    const auto& param = GetParam();
    // Delays and shuffles differ from seed to seed while the counts must not, so the same
    // expectations are repeated for 20 seeds.
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        Engine::Random::Seed(seed);
        const auto orders = Generate(param.Shape);
        ASSERT_EQ(static_cast<int>(orders.size()), param.Generated);
        int doubles = 0, singles = 0, dishes = 0;
        for (std::size_t i = 0; i < orders.size(); ++i) {
            const auto& order = orders[i];
            doubles += order.OrderItems.size() == 2 ? 1 : 0;
            singles += order.OrderItems.size() == 1 ? 1 : 0;
            // A zero time means that the order leaves no dirty dishes.
            dishes += order.DirtyDishesTime.IsZero() ? 0 : 1;
            const float call = order.TimeBeforeCall.Sec();
            // The order at the front waits by the first-call range and the later ones by the order
            // delay.
            if (i == 0) {
                EXPECT_TRUE(call >= 1.0F && call <= 2.0F) << call;
            } else {
                EXPECT_TRUE(call >= 5.0F && call <= 9.0F) << call;
            }
            EXPECT_TRUE(order.WritingReviewTime.Sec() >= 6.0F && order.WritingReviewTime.Sec() <= 7.0F);
            if (!order.DirtyDishesTime.IsZero()) {
                EXPECT_TRUE(order.DirtyDishesTime.Sec() >= 3.0F && order.DirtyDishesTime.Sec() <= 4.0F);
            }
            EXPECT_FALSE(order.ClientId.empty());
            EXPECT_FALSE(order.PreferredPlaceId.empty());
        }
        EXPECT_EQ(doubles, param.Doubles);
        EXPECT_EQ(singles, param.Singles);
        EXPECT_EQ(dishes, param.WithDishes);
    }
}

// A tutorial order takes from the count that matches its number of foods, and one with dishes also
// takes a recycle: 4 singles and 2 recycles less one such order leave 3 orders, 1 with dishes.
// Counts stop at zero, as with 1 single and two tutorials, and 9 recycles over 3 orders give 3.
INSTANTIATE_TEST_SUITE_P(
    Shapes, OrderCountsTest,
    ::testing::Values(
        CountCase{"Plain", {2, 3, 1, {}}, 5, 3, 2, 1},
        CountCase{"TwoFoodTutorialTakesADouble", {0, 2, 0, {TutorialOrder({FoodType::SODA, FoodType::FRIES})}}, 1, 1, 0, 0},
        CountCase{"OneFoodTutorialTakesASingle", {3, 0, 0, {TutorialOrder({FoodType::SODA})}}, 2, 0, 2, 0},
        CountCase{"TutorialDishesCountAgainstRecycles", {4, 0, 2, {TutorialOrder({FoodType::SODA}, 5.0F)}}, 3, 0, 3, 1},
        CountCase{"NoRecycles", {3, 2, 0, {}}, 5, 2, 3, 0}, CountCase{"MoreRecyclesThanOrders", {2, 1, 9, {}}, 3, 1, 2, 3},
        CountCase{
            "TutorialsBeyondTheCountsGenerateNothing", {1, 0, 0, {TutorialOrder({FoodType::SODA}), TutorialOrder({FoodType::FRIES})}}, 0, 0, 0, 0}),
    [](const ::testing::TestParamInfo<CountCase>& shape) { return std::string(shape.param.Name); });

TEST_F(OrderGenerationTest, HotDogsGoFirstIntoTheDoublesAndThePoolRepeatsThePattern) {
    // 3 doubles, 2 singles from HOTDOG, SODA, FRIES: the pool is 3 hot dogs, 3 sodas, 2 fries.
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        Engine::Random::Seed(seed);
        OrderDeck deck(Foods);
        // The sizes add up to 8 foods. Two full rounds of the three-card pattern give 6, and the
        // next two cards are a hot dog and a soda, hence 3, 3 and 2.
        deck.Initialize({2, 2, 2, 1, 1}, Random);
        std::map<FoodType, int> foods;
        for (const auto& order : deck.GeneratedOrders()) {
            for (auto food : order) ++foods[food];
            if (order.size() == 2) {
                EXPECT_EQ(order[0], FoodType::HOTDOG);
            } else {
                // The three hot dogs are used up by the three doubles, so a single that holds one
                // means they were not dealt first.
                EXPECT_NE(order[0], FoodType::HOTDOG);
            }
        }
        EXPECT_EQ(foods, (std::map<FoodType, int>{{FoodType::HOTDOG, 3}, {FoodType::SODA, 3}, {FoodType::FRIES, 2}}));
    }
}

TEST_F(OrderGenerationTest, TheSetAsideCardIsNeverFirstAfterAShuffle) {
    // Sizes 0 and 1 are included because there is nothing to reorder there: the shuffle reports
    // false and leaves the cards alone.
    for (int size = 0; size <= 6; ++size) {
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            Engine::Random::Seed(seed);
            std::vector<int> cards(static_cast<std::size_t>(size));
            std::iota(cards.begin(), cards.end(), 0);
            const bool shuffled = Game::ShuffleDeck(cards, Random);
            EXPECT_EQ(shuffled, size >= 2);
            // Sorting a copy shows that no card was lost or doubled, whatever order the shuffle
            // produced.
            auto sorted = cards;
            std::sort(sorted.begin(), sorted.end());
            std::vector<int> expected(static_cast<std::size_t>(size));
            std::iota(expected.begin(), expected.end(), 0);
            EXPECT_EQ(sorted, expected);
            if (size >= 2) {
                // The cards start as 0 to size - 1, so this value is the card that was last before
                // the shuffle.
                EXPECT_NE(cards.front(), size - 1);
            }
            if (size == 2) {
                // With two cards the old last one may not lead, which leaves a single possible
                // order.
                EXPECT_EQ(cards, (std::vector<int>{0, 1}));
            }
        }
    }
}

TEST_F(OrderGenerationTest, IdDecksWrapInTheirShuffledOrderUntilTheNextGeneration) {
    // Seven orders are more than the 3 clients and 4 places, so both decks wrap within one
    // generation, each with its own period.
    const auto orders = Generate({7, 0, 0, {}});
    ASSERT_EQ(orders.size(), 7U);
    for (std::size_t i = 3; i < orders.size(); ++i) EXPECT_EQ(orders[i].ClientId, orders[i - 3].ClientId) << i;
    for (std::size_t i = 4; i < orders.size(); ++i) EXPECT_EQ(orders[i].PreferredPlaceId, orders[i - 4].PreferredPlaceId) << i;
    // The next generation reshuffles what is in memory: the deck's last id is not dealt first.
    const auto last = Decks.Of(ClientsDeck).ID().back();
    // The last id has to be copied before this call, because generating again reorders the deck in
    // memory.
    const auto next = Generate({1, 0, 0, {}});
    EXPECT_NE(next[0].ClientId, last);
}

TEST_F(OrderGenerationTest, TheFoodDeckReshufflesWhenItRunsOutAndDealsCopies) {
    // Three different foods make each one-food order unique, so unequal orders below really are
    // different cards.
    auto distinct = FoodDeck("Distinct", {FoodType::SODA, FoodType::FRIES, FoodType::RECYCLE});
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        Engine::Random::Seed(seed);
        OrderDeck deck(distinct);
        deck.Initialize({1, 1, 1}, Random);
        std::vector<OrderDeck::Order> dealt;
        for (int i = 0; i < 3; ++i) dealt.push_back(deck.GetNext(Random));
        const auto fourth = deck.GetNext(Random);
        // The fourth deal is the first after the reshuffle, so it may not repeat the third. The
        // index then reads 1, for one card dealt from the new round.
        EXPECT_NE(fourth, dealt[2]);
        EXPECT_EQ(deck.CurrentIndex(), 1U);
    }
    OrderDeck single(distinct);
    single.Initialize({1}, Random);
    auto first = single.GetNext(Random);
    // A deck with one order has no other card to offer and deals the same one again.
    EXPECT_EQ(single.GetNext(Random), first);
    first.push_back(FoodType::FRIES); // an order's list is its own
    EXPECT_EQ(single.GeneratedOrders()[0].size(), 1U);

    // A deck that was not initialized deals an order holding only NONE instead of failing.
    OrderDeck empty(distinct);
    EXPECT_EQ(empty.GetNext(Random), (OrderDeck::Order{FoodType::NONE}));
}

TEST_F(OrderGenerationTest, OneSeedFromTheAuthoredDecksGivesOneOrderList) {
    const LevelShape shape{2, 2, 1, {}};
    Engine::Random::Seed(2024);
    const auto first = Generate(shape);
    // The same seed alone is not enough: without clearing, the second run would shuffle decks that
    // the first run had already shuffled.
    Decks.Clear();
    Engine::Random::Seed(2024);
    const auto again = Generate(shape);
    ASSERT_EQ(first.size(), again.size());
    std::vector<std::string> golden;
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].ClientId, again[i].ClientId);
        EXPECT_EQ(first[i].PreferredPlaceId, again[i].PreferredPlaceId);
        EXPECT_EQ(first[i].OrderItems, again[i].OrderItems);
        EXPECT_EQ(first[i].TimeBeforeCall, again[i].TimeBeforeCall);
        std::string foods;
        for (auto food : first[i].OrderItems) foods += Quarvel::Core::Utils::EnumTraits<FoodType>::ToString(food) + " ";
        // An entry reads client, place, foods, call delay and dishes time, both in milliseconds.
        // The values are fixed, so changing the number or order of random draws breaks this list
        // even when the counts stay right.
        golden.push_back(first[i].ClientId + " " + first[i].PreferredPlaceId + " " + foods + std::to_string(first[i].TimeBeforeCall.MsLong()) + " " +
                         std::to_string(first[i].DirtyDishesTime.MsLong()));
    }
    EXPECT_EQ(golden,
              (std::vector<std::string>{"c1 p1 SODA 1736 0", "c3 p4 SODA 6032 0", "c2 p3 HOTDOG FRIES 5382 0", "c1 p2 HOTDOG FRIES 8844 3252"}));
}

TEST_F(OrderGenerationTest, MissingOrEmptyDecksAreErrorsNamingTheLevel) {
    ClientsDeck = IdDeck("Clients", {});
    try {
        (void)Generate({1, 0, 0, {}});
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("level 7"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("clients deck"), std::string::npos) << e.what();
    }
    PlacesDeck = nullptr;
    // Both id decks are unusable at this point, one empty and one null, yet no error comes because
    // no order asks for a card.
    EXPECT_TRUE(Generate({0, 0, 0, {}}).empty()); // nothing to deal needs no deck

    OrderDeck deck(FoodDeck("Empty", {}));
    EXPECT_THROW(deck.Initialize({1}, Random), std::invalid_argument);
    // An empty food pattern is an error only when there are orders to fill.
    deck.Initialize({}, Random);
    EXPECT_TRUE(deck.GeneratedOrders().empty());
}

} // namespace
} // namespace QuarvelTest
