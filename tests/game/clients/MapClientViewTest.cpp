/*
 * Plays whole client visits through MapClientView, from the phone call to the review, and checks
 * the events, counters and score they leave behind. Tests move a visit on by taps, by running
 * application time and by handing food to the client, while Expire fires patience ticks to make a
 * stage fail. Trace listeners set up before the visit record event names in firing order, so a
 * test compares one list for the whole run. The controllers must exist before Visit, and the view
 * is destroyed before they are reset. Later tests add the orders manager and the courier side.
 */
#include "game/LevelFakes.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "events/EventManager.h"
#include "events/LevelEvents.h"
#include "events/TimeEvents.h"
#include "game/clients/ClientOrderPlace.h"
#include "game/clients/ClientStages.h"
#include "game/clients/ClientsController.h"
#include "game/clients/CustomerOrderController.h"
#include "game/clients/MapClient.h"
#include "game/clients/MapClientView.h"
#include "game/clients/SceneOrderClients.h"
#include "game/couriers/CourierTarget.h"
#include "game/level/LevelScoreController.h"
#include "game/orders/OrdersController.h"
#include "game/orders/OrdersManager.h"

#include <gtest/gtest.h>

#include <chrono>

namespace QuarvelTest {
namespace {

using Game::MapClient;
using Game::MapClientView;
namespace Events = Quarvel::Events;
using State = MapClient::OrderState;

class MapClientViewTest : public LevelTestWorld {
protected:
    void SetUp() override {
        LevelTestWorld::SetUp();
        timers = std::make_unique<Game::CustomerOrderController>();
        timers->Init();
        clients = std::make_unique<Game::ClientsController>();
        orders = std::make_unique<Game::OrdersController>();
        // A multiplier of 1 keeps the score equal to the plain sum of what was earned, so tests
        // can write it out.
        score = std::make_unique<Game::LevelScoreController>(Game::LevelScoreController::Multipliers{{Defs::ObjectiveType::SCORE, 1}});
        auto object = Engine::GameObject::Create("Place A");
        object->SetActive(false);
        place = object->AddComponent<Game::ClientOrderPlace>();
        // Id and positions are filled in before the place is registered, since the clients
        // controller is asked for it by the id A.
        place->placeId = "A";
        place->courierPositions = {{0.0F, 0.0F}};
        clients->RegisterOrderPlace(place);
        Trace<Events::StartCall>("StartCall");
        Trace<Events::AnswerOnCall>("AnswerOnCall");
        Trace<Events::EndCall>("EndCall");
        Trace<Events::OrderClick>("OrderClick");
        Trace<Events::OrderAllFoodsDelivered>("OrderAllFoodsDelivered");
        Trace<Events::OrderDishes>("OrderDishes");
        Trace<Events::OrderDishesCollected>("OrderDishesCollected");
        Trace<Events::OrderReview>("OrderReview");
        Trace<Events::OrderEnded>("OrderEnded");
    }
    void TearDown() override {
        // The view's object goes first, while the controllers it worked with are still there. In
        // tests that never call Visit the pointer is null.
        if (view) Engine::Object::DestroyImmediate(view->GetGameObject());
        timers->Reset();
        clients->Reset();
        orders->Reset();
        score->Reset();
        LevelTestWorld::TearDown();
    }
    template <typename T>
    void Trace(const char* name) {
        // Capturing the bare pointer is enough because the callers pass string literals, which
        // live as long as the program.
        Listen<T>([this, name](const T&) { trace.emplace_back(name); });
    }
    void Visit(std::vector<FoodType> foods, float dishesSec = 0.0F, bool autoAnswer = false) {
        Defs::OrderInfo order;
        order.ClientId = "c1";
        order.PreferredPlaceId = "A";
        order.AutoAnswering = autoAnswer;
        order.OrderItems = std::move(foods);
        // Zero seconds leave out the dishes stage: the visit then goes from delivery straight to
        // the review.
        order.DirtyDishesTime = Defs::TimeDelta::FromSec(dishesSec);
        order.WritingReviewTime = Defs::TimeDelta::FromSec(3.0F);
        view = Engine::GameObject::Create("Client")->AddComponent<MapClientView>();
        view->Init(order, place);
    }
    // Enough patience ticks to run a timer out from any band.
    static void Expire() {
        // A tick ends at most one band and drops the excess, so one tick of 300 seconds would not
        // do. Three ticks cover FAST, MEDIUM and SLOW.
        for (int i = 0; i < 3; ++i) Ostrel::Events::EventManager::Fire(Events::ScaledTimeTick(std::chrono::seconds(100)));
    }
    void Tap() { view->OnPointerDown(); }
    MapClient& Client() { return *view->Client(); }
    // Answer, acceptance, and every food in one bring.
    void ServeFoods() {
        Tap();
        // The call needs this time to close after the answer. A second tap counts as accepting the
        // order only once the client waits for food.
        App().RunSeconds(1.2);
        Tap();
        Client().PutFoods(view->OrderInfo().OrderItems);
    }

    std::unique_ptr<Game::CustomerOrderController> timers;
    std::unique_ptr<Game::ClientsController> clients;
    std::unique_ptr<Game::OrdersController> orders;
    std::unique_ptr<Game::LevelScoreController> score;
    std::shared_ptr<Game::ClientOrderPlace> place;
    std::shared_ptr<MapClientView> view;
    std::vector<std::string> trace;
};

using EventTrace = std::vector<std::string>;

TEST_F(MapClientViewTest, ASingleOrderRunsCallOrderMessageAndReview) {
    Visit({FoodType::SODA});
    EXPECT_FALSE(clients->IsFreePlace("A"));
    ServeFoods();
    EXPECT_EQ(Client().State(), State::GARBAGE);
    // Visit sets 3 seconds for writing the review, so half a second more is enough for the last
    // tap to find it ready.
    App().RunSeconds(3.5);
    Tap();
    Frames(2);
    EXPECT_EQ(trace, (EventTrace{"StartCall", "AnswerOnCall", "EndCall", "OrderClick", "OrderAllFoodsDelivered", "OrderReview", "OrderEnded"}));
    EXPECT_EQ(Client().State(), State::FULLY_FINISHED);
    EXPECT_TRUE(clients->IsFreePlace("A"));
    EXPECT_EQ(orders->SuccessfullyCompletedOrders, 1);
    EXPECT_EQ(orders->ServedClients, 1);
    // One like each for answer, delivery and review; without dishes there is no fourth.
    EXPECT_EQ(orders->LikesCount, 3);
    EXPECT_EQ(orders->PositiveEmojiCount, 1);
    EXPECT_EQ(score->GetCurScore(), 5 + 10 + 5); // answer, soda, review in FAST
    // The one task comes from the accepting tap. The taps on the phone and on the review send no
    // courier.
    EXPECT_EQ(Couriers->Tasks.size(), 1U);
    EXPECT_EQ(timers->TimersCount(), 0);
}

TEST_F(MapClientViewTest, ADoubleOrderWithDishesRunsEveryStage) {
    Visit({FoodType::SODA, FoodType::FRIES}, 2.0F);
    ServeFoods();
    App().RunSeconds(2.2);
    ASSERT_TRUE(Client().CanGiveDishes());
    // This tap only queues the garbage task. The fake couriers do not carry it out, so the test
    // takes the dishes itself on the next line.
    Tap();
    EXPECT_EQ(Client().TryTakeGargabe()->TimerType, Game::TimerType::FAST);
    App().RunSeconds(3.5);
    Tap();
    Frames(2);
    EXPECT_EQ(trace, (EventTrace{"StartCall", "AnswerOnCall", "EndCall", "OrderClick", "OrderAllFoodsDelivered", "OrderDishes",
                                 "OrderDishesCollected", "OrderReview", "OrderEnded"}));
    EXPECT_EQ(orders->LikesCount, 4);
    EXPECT_EQ(Couriers->Tasks.size(), 2U);
    EXPECT_EQ(Couriers->Tasks[1].first, "garbage");
}

TEST_F(MapClientViewTest, AnAutomaticAnswerSkipsThePhone) {
    Visit({FoodType::SODA}, 0.0F, true);
    Tap(); // nothing is listening yet
    App().RunSeconds(1.2);
    Client().PutFoods({FoodType::SODA});
    // OrderClick is missing because the food is handed over without an accepting tap. Delivery
    // does not depend on that tap.
    EXPECT_EQ(trace, (EventTrace{"StartCall", "AnswerOnCall", "EndCall", "OrderAllFoodsDelivered"}));
    EXPECT_EQ(score->GetCurScore(), 10); // no answer score
    EXPECT_EQ(orders->LikesCount, 1);    // no answer like
}

struct FailCase {
    const char* Name;
    int StepsBefore; // 0 calling, 1 waiting for food, 2 dishes, 3 review
    // A pointer to the counter that belongs to the failed stage, so one test body can check a
    // different field per case. Null means that the stage has no counter of its own.
    std::int32_t Game::OrdersController::*Missed;
    EventTrace Expected;
};

class StageFailureTest : public MapClientViewTest, public ::testing::WithParamInterface<FailCase> {};

TEST_P(StageFailureTest, ATimerRunningOutEndsTheOrderOnce) {
    const auto& c = GetParam();
    Visit({FoodType::SODA}, 2.0F);
    // The steps build on each other: a case with StepsBefore 2 also runs the block for 1, so each
    // stage is reached along the normal path.
    if (c.StepsBefore >= 1) {
        Tap();
        App().RunSeconds(1.2);
    }
    if (c.StepsBefore >= 2) {
        // Handed over without an accepting tap, which is why no expected list contains OrderClick.
        Client().PutFoods({FoodType::SODA});
        App().RunSeconds(2.2);
    }
    if (c.StepsBefore >= 3) {
        Client().TryTakeGargabe();
        App().RunSeconds(3.5);
    }
    Expire();
    Frames(2);
    // The order is already over here. Another tap, a second expiry and 5 more seconds must not add
    // an event or count the failure twice.
    Tap();
    Expire();
    App().RunSeconds(5.0);
    EXPECT_EQ(trace, c.Expected);
    EXPECT_EQ(Client().State(), State::EXPIRED);
    // Counts as a failed order even in the Review case, where food and dishes were already dealt
    // with.
    EXPECT_EQ(orders->FailedOrders, 1);
    EXPECT_EQ(orders->RemainingOrdersCount, -1); // a book without orders: only the change matters
    if (c.Missed) {
        EXPECT_EQ((*orders).*c.Missed, 1);
    }
    EXPECT_TRUE(clients->IsFreePlace("A"));
    EXPECT_EQ(timers->TimersCount(), 0);
}

// The lists grow with the stage reached and all close with a single OrderEnded. Call fails before
// AnswerOnCall, so it has the shortest one.
INSTANTIATE_TEST_SUITE_P(
    Stages, StageFailureTest,
    ::testing::Values(FailCase{"Call", 0, &Game::OrdersController::NotAnsweredCalls, {"StartCall", "OrderEnded"}},
                      FailCase{"Order", 1, &Game::OrdersController::NotDeliveredOrders, {"StartCall", "AnswerOnCall", "EndCall", "OrderEnded"}},
                      FailCase{"Dishes",
                               2,
                               &Game::OrdersController::NotCollectedDishes,
                               {"StartCall", "AnswerOnCall", "EndCall", "OrderAllFoodsDelivered", "OrderDishes", "OrderEnded"}},
                      FailCase{"Review",
                               3,
                               nullptr,
                               {"StartCall", "AnswerOnCall", "EndCall", "OrderAllFoodsDelivered", "OrderDishes", "OrderDishesCollected",
                                "OrderReview", "OrderEnded"}}),
    [](const ::testing::TestParamInfo<FailCase>& fail) { return std::string(fail.param.Name); });

TEST_F(MapClientViewTest, APlateWithoutATemplateEndsTheOrderWithAnError) {
    Engine::ScopedLogCapture capture;
    // The capture has to be open before the visit starts, or the error could be missed. Four foods
    // are one more than any other order in these tests.
    Visit({FoodType::SODA, FoodType::SODA, FoodType::SODA, FoodType::SODA}, 0.0F, true);
    Frames(2);
    EXPECT_TRUE(capture->Contains(Engine::LogLevel::Error, "Can't find ClientOrder for order with 4 items"));
    // EndCall does not appear: the order breaks off between the answer and the end of the call.
    EXPECT_EQ(trace, (EventTrace{"StartCall", "AnswerOnCall", "OrderEnded"}));
}

TEST_F(MapClientViewTest, AShortReviewTimeShowsNoBubbleAndLastsOneAndAQuarterSeconds) {
    // The view is only a host here and never gets Init. The fixture's own view pointer stays null,
    // so TearDown has nothing to destroy.
    Game::ClientMessage message(*Engine::GameObject::Create("Host")->AddComponent<MapClientView>(), 1.2F);
    auto routine = message.Run();
    const double start = Engine::Time::TimeSinceStart();
    while (routine.Step()) Frames(1);
    // The routine is stepped once per frame and can end only on a frame, hence a tolerance of two
    // frames at 60 per second.
    EXPECT_NEAR(Engine::Time::TimeSinceStart() - start, 1.25, 2.0 / 60.0);
    EXPECT_FALSE(message.Shown());
    Game::ClientMessage longer(*Engine::GameObject::Create("Host2")->AddComponent<MapClientView>(), 3.0F);
    auto second = longer.Run();
    while (second.Step()) Frames(1);
    EXPECT_TRUE(longer.Shown());
}

} // namespace
} // namespace QuarvelTest

namespace QuarvelTest {
namespace {

// The orders manager bringing real client views through the scene's places.
TEST_F(MapClientViewTest, TheOrdersManagerBringsClientsThroughTheScenesPlaces) {
    auto scene = std::make_shared<Game::SceneOrderClients>();
    // Has to contain the ClientId used by the orders below, as the scene supplies the characters.
    scene->characters = {"c1"};
    Game::LevelServices::Current().Clients = scene;
    Defs::OrderInfo first;
    first.ClientId = "c1";
    first.PreferredPlaceId = "A";
    first.AutoAnswering = true;
    first.OrderItems = {FoodType::SODA};
    first.TimeBeforeCall = Defs::TimeDelta::FromSec(0.5F);
    auto second = first;
    // Two equal orders for the same place, each 0.5 seconds before its call. One second is enough
    // for both, so only the occupied place holds the second back.
    Orders->Orders = {first, second};
    auto row = std::make_shared<Configs::LevelConfigData>();
    row->Goals = Configs::GoalConfigData{};
    const auto level = Defs::LevelInfo::FromConfigData(row);
    auto manager = Engine::GameObject::Create("Orders")->AddComponent<Game::OrdersManager>();
    manager->Init(level);
    App().RunSeconds(1.0);
    EXPECT_EQ(manager->ClientsOnMap(), 1U);
    EXPECT_FALSE(clients->HasFreePlace()); // the second waits for the only place
    auto views = place->GetGameObject()->GetComponentsInChildren<MapClientView>(true);
    ASSERT_EQ(views.size(), 1U);
    // The test ends the order in two halves, first the client's state and then the view's
    // reaction.
    views[0]->Client()->OnOrderFail();
    views[0]->OnFail();
    App().RunSeconds(1.0);
    EXPECT_EQ(manager->ClientsOnMap(), 1U);
    // The first view still hangs under the place after its order has ended, so this finds two
    // views while the manager counts one client.
    EXPECT_EQ(place->GetGameObject()->GetComponentsInChildren<MapClientView>(true).size(), 2U);
}

} // namespace
} // namespace QuarvelTest

namespace QuarvelTest {
namespace {

TEST_F(MapClientViewTest, CouriersServeTheClientAtItsPlaceWithBagItems) {
    place->courierPositions = {{1.0F, 2.0F}, {3.0F, 4.0F}};
    place->courierDirection = 90.0F;
    Visit({FoodType::SODA, FoodType::HOTDOG}, 1.0F, true);
    // The target is there right after Init, while the call is still open, so a courier can be
    // given a goal early.
    const auto target = Client().CourierTarget();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->PositionVariants().size(), 2U);
    EXPECT_EQ(target->Direction(), 90.0F);
    App().RunSeconds(1.2);
    const Game::Food soda(FoodType::SODA), fries(FoodType::FRIES), hotdog(FoodType::HOTDOG);
    // The fries were not ordered and are passed over wherever they lie in the bag. The client gets
    // plain pointers and returns the types it took, so removing the items is left to the caller.
    EXPECT_EQ(Client().PutFoods(std::vector<const Game::BagItem*>{&fries, &soda, &hotdog}),
              (std::vector<FoodType>{FoodType::SODA, FoodType::HOTDOG}));
    App().RunSeconds(1.5);
    const auto dishes = Client().TryTakeGargabe();
    ASSERT_TRUE(dishes.has_value());
    // Dishes travel as the RECYCLE food type and refuse to be thrown away, unlike ordinary food in
    // a bag.
    EXPECT_EQ(dishes->Food, FoodType::RECYCLE);
    EXPECT_FALSE(dishes->CanThrow());
}

} // namespace
} // namespace QuarvelTest
