/*
 * Checks an order's life inside MapClient without a view: what it accepts, what it pays, and which
 * likes and emoji it earns. A client takes nothing while calling, accepts food once
 * RegisterClientAfterCalling has run, and turns to GARBAGE when the last food arrives, until its
 * dishes are taken. Signals hooked up in Client() write payments and remaining foods to two
 * fixture lists. All clients of a test share these lists, so they also show the order of events
 * between clients.
 */
#include "game/LevelFakes.h"

#include "core/GameState.h"
#include "core/config/defs/DefsController.h"
#include "game/clients/ClientsController.h"
#include "game/clients/MapClient.h"
#include "game/level/LevelScoreController.h"
#include "game/orders/OrdersController.h"

#include <gtest/gtest.h>

namespace QuarvelTest {
namespace {

using Game::MapClient;
using Game::TimerType;
using Emoji = MapClient::EmojiType;
using State = MapClient::OrderState;

class MapClientTest : public LevelTestWorld {
protected:
    void SetUp() override {
        LevelTestWorld::SetUp();
        defs = std::make_unique<Quarvel::Core::DefsController>(state);
        defs->Init();
        clients = std::make_unique<Game::ClientsController>();
        orders = std::make_unique<Game::OrdersController>();
        score = std::make_unique<Game::LevelScoreController>();
    }
    void TearDown() override {
        // The controllers are reset while the base world still stands, so its TearDown has to come
        // last.
        clients->Reset();
        orders->Reset();
        score->Reset();
        LevelTestWorld::TearDown();
    }
    std::shared_ptr<MapClient> Client(std::vector<FoodType> foods) {
        Defs::OrderInfo order;
        order.ClientId = "c1";
        order.OrderItems = std::move(foods);
        auto client = std::make_shared<MapClient>(order);
        client->OrderSucessComplete.Add(
            Engine::Signal<std::int32_t>::Callback::FromCallable([this](std::int32_t amount) { paid.push_back(amount); }));
        client->ChangedExpectedFoods.Add(Engine::Signal<const std::vector<FoodType>&>::Callback::FromCallable(
            [this](const std::vector<FoodType>& left) { plates.push_back(left); }));
        return client;
    }
    // Read from the loaded definitions, so the expected payment follows a change of the bonus
    // there.
    std::int32_t Bonus() const { return defs->DefsHolder().CustomerOrderDefs.AllFoodsAtOnceBonus; }

    Quarvel::Core::GameState state;
    std::unique_ptr<Quarvel::Core::DefsController> defs;
    std::unique_ptr<Game::ClientsController> clients;
    std::unique_ptr<Game::OrdersController> orders;
    std::unique_ptr<Game::LevelScoreController> score;
    std::vector<std::int32_t> paid;
    std::vector<std::vector<FoodType>> plates;
};

TEST_F(MapClientTest, APartialBringPaysNothingAndTheLastFoodPaysWithoutTheBonus) {
    auto client = Client({FoodType::SODA, FoodType::HOTDOG, FoodType::FRIES});
    EXPECT_TRUE(client->PutFoods({FoodType::SODA}).empty()); // still calling
    EXPECT_TRUE(plates.empty());
    client->RegisterClientAfterCalling();
    EXPECT_EQ(client->PutFoods({FoodType::SODA, FoodType::FRIES}), (std::vector<FoodType>{FoodType::SODA, FoodType::FRIES}));
    EXPECT_TRUE(paid.empty());
    // The signal carries what is still missing, not what was just taken.
    EXPECT_EQ(plates.back(), (std::vector<FoodType>{FoodType::HOTDOG}));
    EXPECT_EQ(client->PutFoods({FoodType::HOTDOG}).size(), 1U);
    // The last food pays for the whole order at once: soda 10, hotdog 20 and fries 30 make 60. The
    // bonus is missing because the foods came in two brings.
    EXPECT_EQ(paid, (std::vector<std::int32_t>{60}));
    EXPECT_TRUE(plates.back().empty());
    EXPECT_EQ(client->State(), State::GARBAGE);
}

TEST_F(MapClientTest, OneFoodOfTwoInTheBagIsTakenOnce) {
    auto client = Client({FoodType::SODA});
    client->RegisterClientAfterCalling();
    EXPECT_EQ(client->PutFoods({FoodType::SODA, FoodType::SODA}), (std::vector<FoodType>{FoodType::SODA}));
    EXPECT_EQ(paid, (std::vector<std::int32_t>{10})); // one food never earns the bonus
}

TEST_F(MapClientTest, TheDronesDeliveryEarnsTheBonusOnlyWhenNothingCameBefore) {
    auto whole = Client({FoodType::SODA, FoodType::FRIES});
    whole->RegisterClientAfterCalling();
    whole->PutAllExpectedFoods();
    auto partial = Client({FoodType::SODA, FoodType::FRIES});
    partial->RegisterClientAfterCalling();
    partial->PutFoods({FoodType::SODA});
    partial->PutAllExpectedFoods();
    EXPECT_EQ(paid, (std::vector<std::int32_t>{40 + Bonus(), 40}));
    // With a bonus of zero both payments would be 40, and the comparison above could not tell the
    // two deliveries apart.
    EXPECT_GT(Bonus(), 0);
}

struct StepsCase {
    const char* Name;
    std::vector<TimerType> Steps; // answer, delivery, dishes, review
    bool LikesLocked;
    int Likes;
    Emoji Released;
};

// Reuses the MapClientTest world and runs it once per StepsCase, so likes and emojis start fresh
// for each row.
class ObjectivesTest : public MapClientTest, public ::testing::WithParamInterface<StepsCase> {};

TEST_P(ObjectivesTest, ALikePerFastStepAndAPositiveEmojiOnlyWhenAllWereFast) {
    const auto& c = GetParam();
    if (c.LikesLocked) Locks->Locked.insert(LockId::Likes);
    auto client = Client({FoodType::SODA});
    int likeSignals = 0;
    client->OnAddLike.Add(Engine::Signal<>::Callback::FromCallable([&] { ++likeSignals; }));
    for (const auto band : c.Steps) {
        // The band has to be set first, because TryCollectObjectives judges the step by the band
        // the client has at that moment.
        client->SetTimerType(band);
        client->TryCollectObjectives();
    }
    EXPECT_EQ(orders->LikesCount, c.Likes);
    EXPECT_EQ(likeSignals, c.Likes);
    // One step outside FAST is enough to lose the positive emoji: F, M, F, F still gives 3 likes
    // but releases NONE. Locked likes do not affect the emoji, and a client without steps counts
    // as all fast.
    EXPECT_EQ(client->ReleaseEmoji(), c.Released);
    // Each step leaves an emoji, whether or not it earned a like.
    EXPECT_EQ(client->Emojis().size(), c.Steps.size());
}

constexpr auto F = TimerType::FAST;
constexpr auto M = TimerType::MEDIUM;
constexpr auto S = TimerType::SLOW;

// GoogleTest appends the returned text to the test name, so a case name must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Bands, ObjectivesTest,
    ::testing::Values(StepsCase{"AllFast", {F, F, F, F}, false, 4, Emoji::POSITIVE}, StepsCase{"OneMedium", {F, M, F, F}, false, 3, Emoji::NONE},
                      StepsCase{"OneSlow", {F, F, F, S}, false, 3, Emoji::NONE}, StepsCase{"LikesLocked", {F, F, F, F}, true, 0, Emoji::POSITIVE},
                      StepsCase{"NoDishesAllFast", {F, F, F}, false, 3, Emoji::POSITIVE}, StepsCase{"NoStepYet", {}, false, 0, Emoji::POSITIVE}),
    [](const ::testing::TestParamInfo<StepsCase>& steps) { return std::string(steps.param.Name); });

TEST_F(MapClientTest, ClicksAndDishesFollowTheState) {
    auto client = Client({FoodType::SODA});
    client->FireClick(); // calling: nothing to do
    client->RegisterClientAfterCalling();
    EXPECT_FALSE(client->TryTakeGargabe().has_value());
    client->SetTimerType(M);
    client->PutFoods({FoodType::SODA});
    int collected = 0;
    client->GarbageSucessReceived.Add(Engine::Signal<>::Callback::FromCallable([&] { ++collected; }));
    // The band set before the food arrived comes back with the dishes, so whoever collects them
    // later knows how fast the client was served.
    EXPECT_EQ(client->TryTakeGargabe()->TimerType, M);
    EXPECT_EQ(collected, 1);
    EXPECT_TRUE(client->IsOver());
    client->FireClick();
    EXPECT_EQ(Couriers->Tasks.size(), 0U); // the tap before registration and the one after the end queue nothing

    auto failed = Client({FoodType::SODA});
    // Registered first on purpose: a client still calling refuses food anyway, so only now does
    // the empty result below come from the failure.
    failed->RegisterClientAfterCalling();
    failed->OnOrderFail();
    EXPECT_TRUE(failed->IsOver());
    EXPECT_TRUE(failed->PutFoods({FoodType::SODA}).empty());
    failed->FireClick();
    EXPECT_TRUE(Couriers->Tasks.empty());
}

} // namespace
} // namespace QuarvelTest
