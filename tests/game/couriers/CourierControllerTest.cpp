/*
 * Steps CourierController by hand and checks how it queues, runs and drops courier trips. An
 * accepted tap adds two tasks, a move and then the action at its goal, and Step advances the task
 * at the head. The fake courier arrives only when a test says so, which makes every stage of a
 * trip observable. Changes counts the queue signals and Queue() names the remaining tasks.
 * MakeController supplies a courier, so a test of the case without one builds the controller
 * directly.
 */
#include "CouriersTestSupport.h"

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "events/EventManager.h"
#include "game/couriers/CourierStopButton.h"
#include "game/couriers/MoveToTask.h"

#include <gtest/gtest.h>

namespace QuarvelTest {
namespace {

using G::FoodType;

class CourierControllerTest : public CouriersWorld {};

TEST_F(CourierControllerTest, TheFoodTripLimitCountsQueuedMoves) {
    struct Case {
        const char* Name;
        int MaxTasks;
        bool Tutorial;
        int Accepted; // of five taps
    };
    const Case cases[] = {{"three", 3, false, 3},
                          {"no limit", 0, false, 5},
                          {"negative", -2, false, 5},
                          {"tutorial", 3, true, 1},
                          {"tutorial without limit", 0, true, 1}};
    for (const auto& c : cases) {
        MakeController(CourierSetup(c.MaxTasks));
        // Set after the controller is built: the tutorial limit of one trip is looked up when a
        // tap comes in, and it overrides even an unlimited setting.
        Tutorials->Active = c.Tutorial;
        FakeFoodStation soda(FoodType::SODA, 9);
        Changes = 0;
        int accepted = 0;
        for (int i = 0; i < 5; ++i) accepted += Controller->TryAddCollectFoodTask(soda) ? 1 : 0;
        EXPECT_EQ(accepted, c.Accepted) << c.Name;
        EXPECT_EQ(Changes, c.Accepted) << c.Name; // a refusal fires nothing
        EXPECT_EQ(Controller->CountFoodMoveTasks(), c.Accepted) << c.Name;
        // The old controller is reset and destroyed before the next case builds its own, so two
        // never exist side by side.
        Controller->Reset();
        Controller.reset();
    }
}

TEST_F(CourierControllerTest, AFinishedMoveFreesItsPlaceWhileItsActionRuns) {
    MakeController(CourierSetup(3));
    FakeFoodStation soda(FoodType::SODA, 9);
    // Three trips make six tasks, but the limit of 3 looks at the moves alone. A trip whose move
    // has left the queue no longer counts, even though its collect is still to come.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Controller->TryAddCollectFoodTask(soda));
    EXPECT_FALSE(Controller->TryAddCollectFoodTask(soda));
    Step();                  // the move starts
    Courier->Agent.Arrive(); // and is done
    EXPECT_FALSE(Controller->TryAddCollectFoodTask(soda)) << "a done move still counts until it leaves the queue";
    Step(); // removed
    EXPECT_TRUE(Controller->TryAddCollectFoodTask(soda));
    Step(); // the collect starts
    EXPECT_EQ(Controller->FoodTasks().front()->Status(), G::TaskStatus::PROGRESS);
}

TEST_F(CourierControllerTest, TapsWithoutACourierThrow) {
    // Built without MakeController, so no courier is registered.
    Controller = std::make_unique<G::CourierController>(CourierSetup(3));
    FakeFoodStation soda(FoodType::SODA, 1);
    FakeCargoStation depot;
    auto client = std::make_shared<FakeClient>(std::vector{FoodType::SODA}, TargetAt({4, 4}));
    EXPECT_THROW(Controller->TryAddCollectFoodTask(soda), std::logic_error);
    EXPECT_THROW(Controller->TryAddBringFoodTask(*client), std::logic_error);
    EXPECT_THROW(Controller->AddCargoCollectTask(depot), std::logic_error);
    // The exceptions come before anything is queued, so a failed tap leaves no half trip behind.
    EXPECT_TRUE(Controller->FoodTasks().empty());

    Controller.reset();
    MakeController(CourierSetup(0));
    // A missing target is treated more mildly than a missing courier: the tap returns false and
    // logs an error instead of throwing.
    auto notPlaced = std::make_shared<FakeClient>(std::vector{FoodType::SODA}, nullptr);
    Engine::ScopedLogCapture log;
    EXPECT_FALSE(Controller->TryAddBringFoodTask(*notPlaced)) << "a client not on the map yet is refused";
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Error, "without a courier target"));
    EXPECT_TRUE(Controller->FoodTasks().empty());
}

TEST_F(CourierControllerTest, ASoldOutStationEmptiesTheQueueWhenItsCollectStarts) {
    MakeController(CourierSetup(0));
    FakeFoodStation soda(FoodType::SODA, 0);
    FakeFoodStation fries(FoodType::FRIES, 5);
    auto client = std::make_shared<FakeClient>(std::vector{FoodType::FRIES}, TargetAt({4, 4}));
    // An empty station does not refuse the tap. Stock is looked at when the collect starts, so the
    // fries and the delivery can still queue up behind it and are then dropped with it.
    Controller->TryAddCollectFoodTask(soda);
    Controller->TryAddCollectFoodTask(fries);
    Controller->TryAddBringFoodTask(*client);
    Step();
    Courier->Agent.Arrive();
    Step(2); // the move leaves, the collect starts
    EXPECT_TRUE(Controller->FoodTasks().empty());
    EXPECT_EQ(Courier->Calls, (std::vector<std::string>{"fail collect SODA"}));
    Step(3);
    EXPECT_EQ(fries.Ready, 5) << "nothing queued behind the sold-out trip runs";
}

TEST_F(CourierControllerTest, TheSweepDropsTripsOfClientsThatLeftTogetherWithTheirMoves) {
    MakeController(CourierSetup(0));
    FakeFoodStation soda(FoodType::SODA, 5);
    // Two clients at one order place share its target; a third stands elsewhere.
    const auto shared = TargetAt({5, 5}, 90.0f);
    auto leaving = std::make_shared<FakeClient>(std::vector{FoodType::SODA}, shared);
    auto sameSpot = std::make_shared<FakeClient>(std::vector{FoodType::SODA}, shared);
    auto staying = std::make_shared<FakeClient>(std::vector{FoodType::SODA}, TargetAt({6, 6}));
    auto gone = std::make_shared<FakeClient>(std::vector{FoodType::SODA}, TargetAt({7, 7}));
    Controller->TryAddCollectFoodTask(soda);
    Controller->TryAddBringFoodTask(*leaving);
    Controller->TryAddBringFoodTask(*staying);
    Controller->TryAddBringFoodTask(*sameSpot);
    Controller->TryAddBringFoodTask(*gone);
    leaving->Over = true;
    // The test held the only other reference, and Over was never set for this client. Its trip can
    // be swept only because the queued tasks do not keep the client alive.
    gone.reset(); // the client left the map altogether
    Step();
    EXPECT_EQ(Controller->FoodTasks().size(), 10u) << "nothing is swept before a head task ends";
    Courier->Agent.Arrive();
    // Cleared so that the signals from the five taps do not count; the sweep of two trips must
    // fire just once.
    Changes = 0;
    // Ten tasks lose the finished move, then two each for the client that is over and the one that
    // is gone, which leaves five.
    Step();
    EXPECT_EQ(Changes, 1);
    // Each expired trip goes with its own move only: the other client at the shared place keeps
    // its whole trip.
    EXPECT_EQ(Queue(), (std::vector<std::string>{"CollectFoodTask", "MoveToTask", "BringFoodTask", "MoveToTask", "BringFoodTask"}));
    EXPECT_TRUE(Controller->HasBringFoodTask(*staying));
    EXPECT_TRUE(Controller->HasBringFoodTask(*sameSpot));
    EXPECT_FALSE(Controller->HasBringFoodTask(*leaving));
}

TEST_F(CourierControllerTest, TheStopButtonAndTheLevelEnd) {
    MakeController(CourierSetup(0));
    FakeFoodStation soda(FoodType::SODA, 5);
    Changes = 0;
    Controller->ClearAllFoodTasks();
    EXPECT_EQ(Changes, 0) << "an empty queue fires nothing";
    Controller->TryAddCollectFoodTask(soda);
    Step();
    ASSERT_EQ(Controller->FoodTasks().front()->Status(), G::TaskStatus::PROGRESS);
    Controller->ClearAllFoodTasks();
    EXPECT_EQ(Courier->Agent.Stops, 1) << "the running move stops the courier where it stands";
    EXPECT_TRUE(Controller->FoodTasks().empty());

    struct Case {
        bool Win;
        std::vector<std::string> Calls;
    };
    for (const auto& c : {Case{false, {}}, Case{true, {"win"}}}) {
        // The courier lives on between the two cases, so its log is emptied to show the calls of
        // this level end alone. A win cheers, a loss stays silent, and both empty the queue.
        Courier->Calls.clear();
        Controller->TryAddCollectFoodTask(soda);
        Ostrel::Events::EventManager::Fire(Quarvel::Events::Level_WillEnd(c.Win, nullptr));
        EXPECT_TRUE(Controller->FoodTasks().empty()) << c.Win;
        EXPECT_EQ(Courier->Calls, c.Calls) << c.Win;
    }
}

TEST_F(CourierControllerTest, TheStopButtonOnTheScreenEmptiesTheQueue) {
    MakeController(CourierSetup(0));
    auto go = Engine::GameObject::Create("CourierStop");
    auto button = go->AddComponent<Engine::UI::Button>();
    go->AddComponent<G::CourierStopButton>();
    // The stop button is given neither the controller nor the Button and has to find both itself.
    // A frame runs before the press so that it can do so.
    Frames(1);
    FakeFoodStation soda(FoodType::SODA, 5);
    Controller->TryAddCollectFoodTask(soda);
    button->Press();
    EXPECT_TRUE(Controller->FoodTasks().empty());
}

TEST_F(CourierControllerTest, TheScooterSpeedIsTheUpgradesTimesSuperStaff) {
    MakeController(CourierSetup(0));
    const float plain = Controller->GetFoodCourierCurSpeed();
    EXPECT_GT(plain, 0.0f);
    // The same controller is asked again, so the booster is taken into account on each call and
    // not fixed at creation.
    Boosters->Active.insert(BoosterName::SuperStaff);
    EXPECT_FLOAT_EQ(Controller->GetFoodCourierCurSpeed(), plain * 1.5f);
    // Starts out invalid and must still be so after the refusal, so a caller can rely on the
    // returned bool before running it.
    Engine::Routine none;
    EXPECT_FALSE(Controller->TryAnimateScooterUpgrade(none)) << "no tier owned beyond the shown one";
    EXPECT_FALSE(none.Valid());
}

TEST_F(CourierControllerTest, TheTruckLeavesALevelWithoutServicedStations) {
    MakeController(CourierSetup(0));
    FakeTruck truck;
    Controller->RegisterCargoCourier(&truck);
    // One step is enough: the truck is hidden and the controller lets go of its plain pointer. A
    // cargo tap afterwards throws, just as if no truck had ever been registered.
    Step();
    EXPECT_TRUE(truck.Hidden);
    EXPECT_EQ(Controller->CargoCourier(), nullptr);
    FakeCargoStation depot;
    EXPECT_THROW(Controller->AddCargoCollectTask(depot), std::logic_error);
}

TEST_F(CourierControllerTest, AHeadTaskThatClearsItsOwnQueueIsKeptAliveForItsStep) {
    MakeController(CourierSetup(0));
    FakeFoodStation soda(FoodType::SODA, 0);
    Controller->TryAddCollectFoodTask(soda);
    Step();
    Courier->Agent.Arrive();
    Step(); // the move leaves
    // A weak pointer does not keep the task alive. The collect finds no stock and clears the queue
    // that owns it, so the controller must hold a reference of its own until the step returns, and
    // must release it afterwards.
    const std::weak_ptr<G::ICourierTask> collect = Controller->FoodTasks().front();
    Step(); // the collect starts and empties the queue from inside
    EXPECT_TRUE(Controller->FoodTasks().empty());
    EXPECT_TRUE(collect.expired());
}

} // namespace
} // namespace QuarvelTest
