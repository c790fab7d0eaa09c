/*
 * Runs OrdersManager in a fake level on simulated time and checks when clients are let onto the
 * map. A test fills the fake order list, calls Start to build the level and the manager, advances
 * the app, then compares the recorded visits and finish announcements with the expected times.
 * What can hold a client back is its delay, the client limit, an occupied place or a tutorial, and
 * the tests take these in turn.
 */
#include "game/LevelFakes.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "events/EventManager.h"
#include "events/LevelEvents.h"
#include "game/orders/OrdersManager.h"

#include <gtest/gtest.h>

namespace QuarvelTest {
namespace {

using Game::OrdersManager;
using Ostrel::Events::EventManager;
using Visit = FakeOrderClients::Visit;

Defs::OrderInfo Order(const std::string& client, const std::string& place, float delaySec) {
    Defs::OrderInfo order;
    order.ClientId = client;
    order.PreferredPlaceId = place;
    order.TimeBeforeCall = Defs::TimeDelta::FromSec(delaySec);
    order.OrderItems = {FoodType::SODA};
    return order;
}

// An order may name only the places and characters listed here; with others it is a broken order.
// There are more places than visits in a test, so a test about waiting for a place has to shorten
// the list.
class OrdersManagerTest : public LevelTestWorld {
protected:
    void SetUp() override {
        LevelTestWorld::SetUp();
        Clients->Places = {"A", "B", "C", "D"};
        Clients->Characters = {"c1", "c2", "c3"};
        EventManager::Subscribe<Quarvel::Events::OrdersAppearanceFinished>(
            nullptr, EventManager::Action<Quarvel::Events::OrdersAppearanceFinished>::FromCallable(
                         [this](const Quarvel::Events::OrdersAppearanceFinished&) { finishedAt.push_back(Engine::Time::TimeSinceStart()); }));
    }

    // A positive concurentClients caps the clients on the map, while 0 and -1 both run without a
    // cap. The level is kept in a member so that it stays alive after Init has been called with
    // it.
    void Start(std::int32_t concurentClients) {
        auto row = std::make_shared<Configs::LevelConfigData>();
        row->ConcurentClients = concurentClients;
        row->Goals = Configs::GoalConfigData{};
        level = std::make_unique<Defs::LevelInfo>(Defs::LevelInfo::FromConfigData(row));
        manager = Engine::GameObject::Create("Orders")->AddComponent<OrdersManager>();
        manager->Init(*level);
    }
    // The client leaves: its place is free and its order has ended.
    void Leave(std::size_t visit) {
        // at throws if that visit has not happened yet. The place is freed before the event fires,
        // so a handler that reacts at once already finds it empty.
        const auto& v = Clients->Visits.at(visit);
        Clients->Occupied.erase(v->PlaceId);
        EventManager::Fire(Quarvel::Events::OrderEnded(FakeOrderClients::ViewOf(v)));
    }
    std::size_t Arrived() const { return Clients->Visits.size(); }

    std::unique_ptr<Defs::LevelInfo> level;
    std::shared_ptr<OrdersManager> manager;
    std::vector<double> finishedAt;
};

constexpr double Frame = 1.0 / 60.0;

TEST_F(OrdersManagerTest, EachDelayCountsFromThePreviousCallAndTheEndIsAnnouncedOnce) {
    Orders->Orders = {Order("c1", "A", 2.0F), Order("c2", "B", 3.0F), Order("c3", "C", 1.0F)};
    Start(0);
    App().RunSeconds(7.0);
    ASSERT_EQ(Arrived(), 3U);
    // Each delay runs from the previous call, so 2, 3 and 1 s give calls at 2, 5 and 6 s. A wait
    // can only end on a frame, hence a tolerance that grows by one frame per order.
    EXPECT_NEAR(Clients->Visits[0]->At, 2.0, 2 * Frame);
    EXPECT_NEAR(Clients->Visits[1]->At, 5.0, 3 * Frame);
    EXPECT_NEAR(Clients->Visits[2]->At, 6.0, 4 * Frame);
    ASSERT_EQ(finishedAt.size(), 1U); // whether or not the clients are done
    // Half a frame of tolerance means the end is announced in the same frame as the last call.
    EXPECT_NEAR(finishedAt[0], Clients->Visits[2]->At, Frame / 2);
    EXPECT_EQ(manager->ClientsOnMap(), 3U);
    EXPECT_EQ(Clients->Visits[1]->PlaceId, "B");
}

TEST_F(OrdersManagerTest, ScaledTimeStandsStillWhilePaused) {
    Orders->Orders = {Order("c1", "A", 1.0F)};
    Start(0);
    App().RunSeconds(0.5);
    // The 3 s at scale 0 must add nothing: 0.5 s before and 0.6 s after make 1.1 s, just past the
    // 1 s delay.
    Engine::Time::SetTimeScale(0.0F);
    App().RunSeconds(3.0);
    EXPECT_EQ(Arrived(), 0U);
    Engine::Time::SetTimeScale(1.0F);
    App().RunSeconds(0.6);
    EXPECT_EQ(Arrived(), 1U);
}

TEST_F(OrdersManagerTest, TheLimitHoldsANextClientUntilAnOrderEndsEvenWithFreePlaces) {
    Orders->Orders = {Order("c1", "A", 1.0F), Order("c2", "B", 1.0F), Order("c3", "C", 1.0F)};
    Start(2);
    // Without the limit c3 would come at 3 s, so after 6 s it is plainly being held.
    App().RunSeconds(6.0);
    EXPECT_EQ(Arrived(), 2U);
    EXPECT_TRUE(Clients->HasFreePlace());
    Clients->Occupied.erase("A"); // a free place alone does not let it in
    Frames(2);
    EXPECT_EQ(Arrived(), 2U);
    EventManager::Fire(Quarvel::Events::OrderEnded(FakeOrderClients::ViewOf(Clients->Visits[0])));
    Frames(2);
    EXPECT_EQ(Arrived(), 3U);
    EXPECT_EQ(finishedAt.size(), 1U);
}

TEST_F(OrdersManagerTest, WithoutALimitOnlyFreePlacesHoldClientsBack) {
    Clients->Places = {"A", "B"};
    Orders->Orders = {Order("c1", "A", 0.5F), Order("c2", "B", 0.5F), Order("c3", "A", 0.5F)};
    Start(-1);
    App().RunSeconds(4.0);
    EXPECT_EQ(Arrived(), 2U);
    // c3 has long served its 0.5 s delay, so it enters within two frames of A coming free.
    Leave(0);
    Frames(2);
    ASSERT_EQ(Arrived(), 3U);
    EXPECT_EQ(Clients->Visits[2]->PlaceId, "A");
}

TEST_F(OrdersManagerTest, ATutorialHoldsTheNextDelayUntilTheMapIsEmpty) {
    Orders->Orders = {Order("c1", "A", 1.0F), Order("c2", "B", 1.0F), Order("c3", "C", 1.0F)};
    Tutorials->Active = true;
    Start(0);
    App().RunSeconds(1.2);
    ASSERT_EQ(Arrived(), 1U); // an empty map lets the first one through
    App().RunSeconds(3.0);
    EXPECT_EQ(Arrived(), 1U);
    Leave(0);
    // Read before another frame runs, so the difference below covers the whole delay of c2.
    const double left = Engine::Time::TimeSinceStart();
    App().RunSeconds(1.2);
    ASSERT_EQ(Arrived(), 2U);
    EXPECT_NEAR(Clients->Visits[1]->At - left, 1.0, 2 * Frame); // its delay began once the map was empty
}

TEST_F(OrdersManagerTest, AnOrderPastTheGateIsNotHeldByATutorialThatStartsLater) {
    Orders->Orders = {Order("c1", "A", 1.0F), Order("c2", "B", 2.0F)};
    Start(0);
    App().RunSeconds(1.5);
    ASSERT_EQ(Arrived(), 1U);
    // The 2 s wait of c2 began when c1 was called at 1 s, so it is already past the gate and still
    // ends at 3 s.
    Tutorials->Active = true; // c1 is still on the map
    App().RunSeconds(2.0);
    ASSERT_EQ(Arrived(), 2U);
    EXPECT_NEAR(Clients->Visits[1]->At, 3.0, 3 * Frame);
}

TEST_F(OrdersManagerTest, ABrokenOrderIsLoggedAndSkippedAndTheLaterOrdersStillCome) {
    Orders->Orders = {Order("c1", "A", 0.5F), Order("ghost", "B", 0.5F), Order("c2", "nowhere", 0.5F), Order("c3", "C", 0.5F)};
    Engine::ScopedLogCapture capture;
    Start(0);
    App().RunSeconds(4.0);
    ASSERT_EQ(Arrived(), 2U);
    EXPECT_EQ(Clients->Visits[0]->ClientId, "c1");
    EXPECT_EQ(Clients->Visits[1]->ClientId, "c3");
    // Skipped holds client ids even where the place was the missing part, as for c2.
    EXPECT_EQ(Orders->Skipped, (std::vector<std::string>{"ghost", "c2"}));
    EXPECT_TRUE(capture->Contains(Engine::LogLevel::Error, "cant find ghost in CharactersSettings"));
    EXPECT_TRUE(capture->Contains(Engine::LogLevel::Error, "placeId = 'nowhere' not found"));
    EXPECT_EQ(finishedAt.size(), 1U);
}

TEST_F(OrdersManagerTest, TheRoutineEndsWithTheManager) {
    Orders->Orders = {Order("c1", "A", 1.0F)};
    Start(0);
    Frames(5);
    // The fixture still holds the manager pointer, so the wait has to stop because the object is
    // destroyed, not because the last pointer is released.
    Engine::Object::Destroy(manager->GetGameObject());
    App().RunSeconds(2.0);
    EXPECT_EQ(Arrived(), 0U);
    EXPECT_TRUE(finishedAt.empty());
}

} // namespace
} // namespace QuarvelTest
