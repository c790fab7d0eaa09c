/*
 * Checks the level's order book: what it holds after Init, how calls, failures, skips and finished
 * orders move its counters, and when a client counts as served. Steps are recorded per client as
 * answer, delivery, dishes and review, each with a speed band, and the review closes the sequence
 * and decides on serving. The definitions, the level controller and the book are created in that
 * order on top of the shared test world, and the listeners collect what the book announces.
 */
#include "game/LevelFakes.h"

#include "core/GameState.h"
#include "core/config/defs/DefsController.h"
#include "events/LevelEvents.h"
#include "game/clients/ClientsController.h"
#include "game/clients/CustomerOrderController.h"
#include "game/clients/MapClient.h"
#include "game/level/LevelController.h"
#include "game/level/LevelScoreController.h"
#include "game/orders/OrdersController.h"

#include <gtest/gtest.h>

namespace QuarvelTest {
namespace {

using Game::MapClient;
using Game::OrdersController;
using Game::TimerType;
namespace Events = Quarvel::Events;

class OrdersControllerTest : public LevelTestWorld {
protected:
    void SetUp() override {
        LevelTestWorld::SetUp();
        defs = std::make_unique<Quarvel::Core::DefsController>(state);
        defs->Init();
        level = std::make_unique<Game::LevelController>(state);
        level->Init();
        orders = std::make_unique<OrdersController>();
        Listen<Events::CallsLeftCountChange>([this](const Events::CallsLeftCountChange& e) { callsLeft.push_back(e.CallsLeft); });
        Listen<Events::OnOrderFullyFinished>([this](const Events::OnOrderFullyFinished&) { ++finished; });
    }
    // Takes things down in the reverse order of SetUp, the book before the level and the shared
    // world last.
    void TearDown() override {
        orders->Reset();
        level->Reset();
        LevelTestWorld::TearDown();
    }
    // Two one-food tutorial orders and eight generated orders->
    Defs::LevelInfo Level() {
        auto row = std::make_shared<Configs::LevelConfigData>();
        row->Id = 1;
        // The two one-food tutorials use up two of these six singles. That leaves 4 singles and 4
        // doubles to generate, 10 orders in all.
        row->SingleOrders = 6;
        row->DoubleOrders = 4;
        row->TutorialOrders = {TutorialOrder({FoodType::SODA}), TutorialOrder({FoodType::FRIES})};
        row->OrdersDeck = FoodDeck("Foods", {FoodType::SODA, FoodType::HOTDOG});
        row->Goals = Configs::GoalConfigData{};
        return Defs::LevelInfo::FromConfigData(row);
    }

    Quarvel::Core::GameState state;
    std::unique_ptr<Quarvel::Core::DefsController> defs;
    std::unique_ptr<Game::LevelController> level;
    // Made after the world's reset, so it is the instance.
    std::unique_ptr<OrdersController> orders;
    std::vector<std::int32_t> callsLeft;
    int finished = 0;
};

TEST_F(OrdersControllerTest, TheBookHoldsTutorialThenGeneratedOrdersAndCountsTheCallsLeft) {
    const auto info = Level();
    // Init itself announces the calls left, which is why the list checked below starts with 10
    // before any call comes in.
    orders->Init(info);
    ASSERT_EQ(orders->AllOrders().size(), 10U);
    EXPECT_EQ(orders->AllOrders()[0].OrderItems, (std::vector<FoodType>{FoodType::SODA}));
    EXPECT_EQ(orders->AllOrders()[1].OrderItems, (std::vector<FoodType>{FoodType::FRIES}));
    orders->AddIncomingCall();
    orders->AddIncomingCall();
    EXPECT_EQ(callsLeft, (std::vector<std::int32_t>{10, 9, 8}));
    // An incoming call lowers only the calls left. The remaining count drops when an order ends.
    EXPECT_EQ(orders->RemainingOrdersCount, 10);
    // The scene's book answers through the level's services.
    EXPECT_EQ(&Game::LevelServices::Defaults().Orders->AllOrders(), &orders->AllOrders());
}

TEST_F(OrdersControllerTest, FailedAndSkippedOrdersLeaveTheCountsWithoutCompleting) {
    const auto info = Level();
    orders->Init(info);
    orders->OnOrderFailed(orders->AllOrders()[0]);
    EXPECT_EQ(orders->FailedOrders, 1);
    EXPECT_EQ(orders->SuccessfullyCompletedOrders, 0);
    // A failed order still leaves the remaining count and raises the finished event, so a level
    // with failures can end.
    EXPECT_EQ(orders->RemainingOrdersCount, 9);
    EXPECT_EQ(finished, 1);

    orders->OnOrderSkipped(orders->AllOrders()[1]);
    // After one failure and one skip the book counts 9 orders with 8 remaining: the skipped order
    // is taken out of the total, the failed one stays in it.
    EXPECT_EQ(orders->OrdersCount(), 9);
    EXPECT_EQ(orders->RemainingOrdersCount, 8);
    EXPECT_EQ(orders->FailedOrders, 1);
    EXPECT_EQ(callsLeft.back(), 9);
    EXPECT_EQ(finished, 2);
    // The same order is finished eight times, which works because the book counts endings and does
    // not check which order they belong to. 10 less one failed, one skipped and eight finished is
    // 0.
    for (int i = 0; i < 8; ++i) orders->OnOrderFullyFinished(orders->AllOrders()[2]);
    EXPECT_TRUE(orders->IsAllOrdersCompleted());
    EXPECT_FALSE(orders->HasUnfinishedOrder());
}

// One client's bands for the four steps and whether that client ends up served. InZone switches
// the rule on; without it the bands are ignored.
struct ZoneCase {
    const char* Name;
    bool InZone;
    TimerType Answered, Delivered, Dishes, Review;
    bool Served;
};

class ServedInZoneTest : public OrdersControllerTest, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(ServedInZoneTest, ServesByTheBandsOfEachStep) {
    const auto& c = GetParam();
    auto info = Level();
    info.Goals.ServeAllOrdersInZone = c.InZone;
    // The zone applies to the delivery alone, and it is an exact band: with MEDIUM a FAST delivery
    // is not served. A MEDIUM answer, SLOW dishes or a MEDIUM review each lose the client too.
    info.Goals.Zone = TimerType::MEDIUM;
    orders->Init(info);
    MapClient client(orders->AllOrders()[0]);
    orders->AddAnsweredCall(client, c.Answered);
    orders->AddDeliveredOrder(client, c.Delivered);
    orders->AddCollectedDishes(client, c.Dishes);
    // Comes last because serving is decided from the steps recorded before it.
    orders->AddCollectedReview(client, c.Review);
    EXPECT_EQ(orders->ServedClients, c.Served ? 1 : 0);
}

constexpr auto F = TimerType::FAST;
constexpr auto M = TimerType::MEDIUM;
constexpr auto S = TimerType::SLOW;

INSTANTIATE_TEST_SUITE_P(Bands, ServedInZoneTest,
                         ::testing::Values(ZoneCase{"NoZoneServesAll", false, S, S, S, S, true},
                                           ZoneCase{"DeliveredFastOutsideTheZone", true, F, F, F, F, false},
                                           ZoneCase{"DeliveredInTheZone", true, F, M, F, F, true}, ZoneCase{"SlowAnswer", true, M, M, F, F, false},
                                           ZoneCase{"SlowDishes", true, F, M, S, F, false}, ZoneCase{"SlowReview", true, F, M, F, M, false}),
                         [](const ::testing::TestParamInfo<ZoneCase>& zone) { return std::string(zone.param.Name); });

TEST_F(OrdersControllerTest, MissingStepsCountAsFastAndEachStepRecordsOnce) {
    auto info = Level();
    info.Goals.ServeAllOrdersInZone = true;
    // With FAST as the zone even the delivery, which has no record here, passes by counting as
    // fast.
    info.Goals.Zone = TimerType::FAST;
    orders->Init(info);
    MapClient client(orders->AllOrders()[0]);
    orders->AddCollectedReview(client, F); // answered automatically, no dishes, no record of a delivery
    EXPECT_EQ(orders->ServedClients, 1);
    // A second review for the same client is refused with an error, so one client cannot be served
    // twice through it.
    EXPECT_THROW(orders->AddCollectedReview(client, F), std::invalid_argument);
}

TEST_F(OrdersControllerTest, TheDebugBestScoreCountsEveryFastStep) {
    auto row = std::make_shared<Configs::LevelConfigData>();
    // The two tutorial orders below use up this single and this double. Nothing is left to
    // generate, so the row needs no deck.
    row->SingleOrders = 1;
    row->DoubleOrders = 1;
    auto automatic = TutorialOrder({FoodType::SODA}, 2.0F);
    // An order that answers itself has no call step, so only the other order earns for its answer.
    automatic.AutoAnswering = true;
    row->TutorialOrders = {automatic, TutorialOrder({FoodType::SODA, FoodType::HOTDOG})};
    row->Goals = Configs::GoalConfigData{};
    const auto info = Defs::LevelInfo::FromConfigData(row);
    orders->Init(info);
    Game::ClientsController clients;
    Game::CustomerOrderController timers;
    // The cheat gets no arguments, yet its coins are read from this object, so the controller has
    // to exist before the call. A multiplier of 1 is set for SCORE.
    Game::LevelScoreController score(Game::LevelScoreController::Multipliers{{Defs::ObjectiveType::SCORE, 1}});
    orders->CheatSetBestScores();
    // Read from the definitions so that the expected sum follows the configured bonus. The other
    // amounts are written out below.
    const std::int32_t bonus = defs->DefsHolder().CustomerOrderDefs.AllFoodsAtOnceBonus;
    // Foods 10 and 30 + bonus; one answer and two reviews at 5; dishes earn nothing here.
    EXPECT_EQ(score.GetCurScore(), 10 + 30 + bonus + 5 + 2 * 5);
    EXPECT_EQ(orders->ServedClients, 2);
    EXPECT_EQ(orders->PositiveEmojiCount, 2);
    EXPECT_EQ(orders->LikesCount, 1 + 2 + 1 + 2);
    clients.Reset();
    timers.Reset();
    score.Reset();
}

TEST_F(OrdersControllerTest, LikesAndEmojisAreAnnounced) {
    orders->Init(Level());
    std::vector<std::int32_t> likes, emojis;
    Listen<Events::LevelLikesChange>([&](const Events::LevelLikesChange& e) { likes.push_back(e.NewScore); });
    Listen<Events::LevelEmojiChange>([&](const Events::LevelEmojiChange& e) { emojis.push_back(e.NewScore); });
    orders->AddLike();
    orders->AddLike();
    orders->AddPositiveEmoji();
    // The events carry the running total, not the step: two likes announce 1 and then 2.
    EXPECT_EQ(likes, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(emojis, (std::vector<std::int32_t>{1}));
}

} // namespace
} // namespace QuarvelTest
