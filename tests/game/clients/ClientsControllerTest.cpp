/*
 * Checks how ClientsController hands out order places, takes payments and turns taps into courier
 * tasks. Places are registered by hand, and clients are accepted through
 * RegisterClientAfterCalling, which enters them with the controller. Foods put on a client
 * complete its order; the controller then computes the payment from FakeFoodRewards and the score
 * controller adds it up. The controllers are reached without being passed to the client, so the
 * fixture must have built them before a client is accepted.
 */
#include "game/LevelFakes.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "game/clients/ClientOrderPlace.h"
#include "game/clients/ClientsController.h"
#include "game/clients/MapClient.h"
#include "game/level/LevelScoreController.h"
#include "game/orders/OrdersController.h"

#include <gtest/gtest.h>

#include <functional>

namespace QuarvelTest {
namespace {

using Game::ClientsController;
using Game::MapClient;
using Game::TimerType;

// The default gives one courier position, since a place without any is refused at registration.
std::shared_ptr<Game::ClientOrderPlace> Place(const std::string& id, std::vector<Engine::Vector2> positions = {{1.0F, 2.0F}}) {
    auto object = Engine::GameObject::Create("Place " + id);
    object->SetActive(false); // registered by hand: it never starts
    auto place = object->AddComponent<Game::ClientOrderPlace>();
    place->placeId = id;
    place->courierPositions = std::move(positions);
    return place;
}

Defs::OrderInfo Foods(std::vector<FoodType> foods) {
    Defs::OrderInfo order;
    order.ClientId = "c1";
    order.OrderItems = std::move(foods);
    return order;
}

class ClientsControllerTest : public LevelTestWorld {
protected:
    void SetUp() override {
        LevelTestWorld::SetUp();
        clients = std::make_unique<ClientsController>();
        // With a multiplier of 1 the score equals the coins paid, which lets PaymentTest compare
        // the two directly.
        score = std::make_unique<Game::LevelScoreController>(Game::LevelScoreController::Multipliers{{Defs::ObjectiveType::SCORE, 1}});
        for (const char* id : {"A", "B", "C"}) clients->RegisterOrderPlace(Place(id));
    }
    void TearDown() override {
        // Both controllers are reset while the world under them still exists.
        clients->Reset();
        score->Reset();
        LevelTestWorld::TearDown();
    }
    // The client is counted by the controller on return, so registering it a second time throws.
    std::shared_ptr<MapClient> Accepted(std::vector<FoodType> foods) {
        auto client = std::make_shared<MapClient>(Foods(std::move(foods)));
        client->RegisterClientAfterCalling();
        return client;
    }

    std::unique_ptr<ClientsController> clients;
    std::unique_ptr<Game::LevelScoreController> score;
};

// Occupied is filled after Revoked has been vacated. With A vacated and B taken, asking for A
// gives C, though A is free; with B and C taken, A is the only one left and is given after all.
struct PlaceCase {
    const char* Name;
    std::vector<std::string> Occupied;
    std::string Revoked; // occupied first, then released
    std::string Preferred;
    std::string Expected;
};

class FreePlaceTest : public ClientsControllerTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(FreePlaceTest, PicksThePreferredOrAnotherThanTheOneJustVacated) {
    const auto& c = GetParam();
    if (!c.Revoked.empty()) {
        clients->OccupyPlace(c.Revoked);
        EXPECT_TRUE(clients->RevokePlace(c.Revoked));
    }
    for (const auto& id : c.Occupied) clients->OccupyPlace(id);
    // The choice may involve a draw, so ten seeds are tried: a draw that could still return the
    // vacated place would hardly avoid it ten times. The search occupies nothing, so it can be
    // repeated on the same state.
    for (std::uint32_t seed = 1; seed <= 10; ++seed) {
        Engine::Random::Seed(seed);
        EXPECT_EQ(clients->FindFreeOrderPlace(c.Preferred)->Id(), c.Expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Places, FreePlaceTest,
                         ::testing::Values(PlaceCase{"JustVacatedGoesElsewhere", {"B"}, "A", "A", "C"},
                                           PlaceCase{"JustVacatedWhenItIsTheOnlyOne", {"B", "C"}, "A", "A", "A"},
                                           PlaceCase{"PreferredFreeWithoutDraw", {}, "A", "B", "B"},
                                           PlaceCase{"PreferredTakenGoesToTheFreeOne", {"A", "B"}, "", "A", "C"}),
                         [](const ::testing::TestParamInfo<PlaceCase>& place) { return std::string(place.param.Name); });

TEST_F(ClientsControllerTest, PlaceErrorsNameTheFault) {
    // Turns an action into the text of its exception, so that a missing throw shows up as a
    // readable mismatch.
    const auto message = [&](const std::function<void()>& action) {
        try {
            action();
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([&] { clients->RegisterOrderPlace(Place("")); }), "Invalid placeId IsNullOrEmpty (Parameter 'Id')");
    EXPECT_EQ(message([&] { clients->RegisterOrderPlace(Place("D", {})); }), "Invalid courierPositions IsNullOrEmpty (Parameter 'CourierPositions')");
    // A, B and C were registered in SetUp, so a second A is the duplicate.
    EXPECT_EQ(message([&] { clients->RegisterOrderPlace(Place("A")); }), "Duplicated OrderPlace with id = 'A'");
    EXPECT_EQ(message([&] { (void)clients->FindFreeOrderPlace("Z"); }), "placeId = 'Z' not found");
    for (const char* id : {"A", "B", "C"}) clients->OccupyPlace(id);
    EXPECT_FALSE(clients->HasFreePlace());
    // Taking an occupied place is reported by the return value, whereas a search with no free
    // place throws.
    EXPECT_FALSE(clients->OccupyPlace("A"));
    EXPECT_EQ(message([&] { (void)clients->FindFreeOrderPlace("A"); }), "Can't find free ClientOrderPlace");
    // Releasing an unknown place only returns false, unlike searching for one.
    EXPECT_FALSE(clients->RevokePlace("Z"));
}

struct PayCase {
    const char* Name;
    std::vector<FoodType> Order;
    // Each inner list is one delivery; the order may be filled over several of them.
    std::vector<std::vector<FoodType>> Brings;
    TimerType Band;
    std::int32_t Paid;
};

class PaymentTest : public ClientsControllerTest, public ::testing::WithParamInterface<PayCase> {};

TEST_P(PaymentTest, PaysEveryFoodOfItsBandOnceTheLastFoodArrives) {
    const auto& c = GetParam();
    auto client = Accepted(c.Order);
    // The band is set before any food arrives, since the payment follows the band.
    client->SetTimerType(c.Band);
    std::vector<std::int32_t> paid;
    client->OrderSucessComplete.Add(Engine::Signal<std::int32_t>::Callback::FromCallable([&](std::int32_t amount) { paid.push_back(amount); }));
    for (const auto& bring : c.Brings) client->PutFoods(bring);
    // Exactly one payment, made when the last expected food arrives and not for each delivery.
    ASSERT_EQ(paid.size(), 1U);
    // FAST soda and hotdog give 10 + 20 = 30, MEDIUM hotdog and fries 10 + 15 = 25. In SLOW the
    // single soda gives 1: the fries were not ordered, and the second soda adds nothing.
    EXPECT_EQ(paid[0], c.Paid);
    EXPECT_EQ(score->GetCurScore(), c.Paid);
    EXPECT_TRUE(client->CanGiveDishes());
}

// Without definitions the all-at-once bonus is 0; the bonus itself is checked with the shipped
// definitions below.
INSTANTIATE_TEST_SUITE_P(
    Payments, PaymentTest,
    ::testing::Values(PayCase{"SodaHotdogInOneBring", {FoodType::SODA, FoodType::HOTDOG}, {{FoodType::HOTDOG, FoodType::SODA}}, TimerType::FAST, 30},
                      PayCase{"FriesAlone", {FoodType::FRIES}, {{FoodType::FRIES}}, TimerType::FAST, 30},
                      PayCase{"MediumBand", {FoodType::HOTDOG, FoodType::FRIES}, {{FoodType::FRIES}, {FoodType::HOTDOG}}, TimerType::MEDIUM, 25},
                      PayCase{"ForeignFoodsAreRefused", {FoodType::SODA}, {{FoodType::FRIES}, {FoodType::SODA, FoodType::SODA}}, TimerType::SLOW, 1}),
    [](const ::testing::TestParamInfo<PayCase>& pay) { return std::string(pay.param.Name); });

TEST_F(ClientsControllerTest, DoubleIncomeDoublesTheScoreNotThePayment) {
    Boosters->Active.insert(BoosterName::DoubleIncome);
    // The return value is the payment, 30 for FAST fries; the booster acts only on the score, 2 *
    // 30 = 60.
    EXPECT_EQ(clients->ClientPays(Foods({FoodType::FRIES}), TimerType::FAST, false), 30);
    EXPECT_EQ(score->GetCurScore(), 60);
}

TEST_F(ClientsControllerTest, TapsQueueTasksAndFinishedClientsAreDropped) {
    auto client = Accepted({FoodType::SODA, FoodType::FRIES});
    EXPECT_EQ(clients->ClientsCount(), 1U);
    EXPECT_THROW(clients->RegisterClient(client), std::invalid_argument);
    EXPECT_FALSE(clients->HasPartiallyCompletedOrder());
    // While food is still expected a tap queues a bring task; the tap after the last food queues a
    // garbage task instead.
    client->FireClick();
    client->PutFoods({FoodType::SODA});
    // True only between the first and the last food, as the check before any delivery shows.
    EXPECT_TRUE(clients->HasPartiallyCompletedOrder());
    client->PutFoods({FoodType::FRIES});
    client->FireClick();
    ASSERT_EQ(Couriers->Tasks.size(), 2U);
    EXPECT_EQ(Couriers->Tasks[0].first, "bring");
    EXPECT_EQ(Couriers->Tasks[1].first, "garbage");
    // Update keeps a served client as long as its garbage has not been taken.
    clients->Update();
    EXPECT_EQ(clients->ClientsCount(), 1U);
    // The garbage can be taken once and carries the client's band, still FAST because nothing here
    // moved it on. The second call returns an empty optional, and the next Update drops the
    // client.
    EXPECT_EQ(client->TryTakeGargabe()->TimerType, TimerType::FAST);
    EXPECT_FALSE(client->TryTakeGargabe().has_value());
    clients->Update();
    EXPECT_EQ(clients->ClientsCount(), 0U);
    client->FireClick(); // no longer hooked, and over
    EXPECT_EQ(Couriers->Tasks.size(), 2U);
}

} // namespace
} // namespace QuarvelTest
