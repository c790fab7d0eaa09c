/*
 * Runs the courier tasks against fakes and pins down their outcome, the number of updates they
 * need and the calls the courier gets. Most tests build one task directly, start it and update it
 * by 0.25 s until it leaves PROGRESS; the truck test goes through the controller's cargo queue,
 * and the move test is driven by the fake agent's signals. A controller must exist in each test
 * because the fake couriers read their settings from the current instance. Table tests drop it
 * after each case so that the next one starts with its own settings and an empty bag.
 */
#include "CouriersTestSupport.h"

#include "game/couriers/ActivateCargoStation.h"
#include "game/couriers/CargoTasks.h"
#include "game/couriers/FoodTasks.h"
#include "game/couriers/MoveToTask.h"
#include "game/stations/StationsController.h"

#include <gtest/gtest.h>

namespace QuarvelTest {
namespace {

using G::FoodType;
using G::TaskStatus;
using Bag = std::vector<FoodType>;

// Adds ways to fill the bag, to read it slot by slot and to run a single task without the
// controller's queue.
class CourierTasksTest : public CouriersWorld {
protected:
    void Fill(const Bag& foods) {
        for (const auto food : foods) Courier->BagRef.Add(std::make_shared<G::Food>(food));
    }
    Bag BagFoods() const {
        Bag foods;
        // An empty slot is reported as NONE, so the result has one entry per slot and shows gaps.
        // One soda in a bag of two reads as SODA, NONE.
        for (const auto& item : Courier->BagRef.Items()) foods.push_back(item ? item->Food : FoodType::NONE);
        return foods;
    }
    // Updates until the task ends; returns the updates it took.
    static int RunToEnd(G::ICourierTask& task, float dt = 0.25f) {
        // A task that has already ended gives 0. One that never ends gives 1000 and is still in
        // PROGRESS, so the tests check the status as well.
        int updates = 0;
        while (task.Status() == TaskStatus::PROGRESS && updates < 1000) {
            task.Update(dt);
            ++updates;
        }
        return updates;
    }
};

TEST_F(CourierTasksTest, BringingFoodHandsOverWhatTheOrderTakes) {
    struct Case {
        const char* Name;
        Bag InBag;
        Bag Order;
        Bag BagAfter;
        Bag OrderAfter;
        std::vector<std::string> Calls;
        int Updates; // the hand-over, the penalty (1 s at 0.25 s), the end
    };
    // The penalty is served only when nothing was taken. In "none" that is one update for the
    // hand-over, four for 1 s and one to end, 6 in all. "part" reports the missing fries as a
    // failure but needs only 2 updates, because two foods did change hands. "success all" appears
    // where two foods complete the order in one visit; a single food that completes it gives plain
    // "success".
    const Case cases[] = {
        {"all", {FoodType::SODA, FoodType::FRIES}, {FoodType::FRIES, FoodType::SODA}, {FoodType::NONE, FoodType::NONE}, {}, {"success all"}, 2},
        {"one", {FoodType::SODA}, {FoodType::SODA}, {FoodType::NONE, FoodType::NONE}, {}, {"success"}, 2},
        {"part",
         {FoodType::SODA, FoodType::HOTDOG},
         {FoodType::SODA, FoodType::HOTDOG, FoodType::FRIES},
         {FoodType::NONE, FoodType::NONE},
         {FoodType::FRIES},
         {"fail bring FRIES"},
         2},
        {"none", {FoodType::HOTDOG}, {FoodType::SODA}, {FoodType::HOTDOG, FoodType::NONE}, {FoodType::SODA}, {"fail bring SODA"}, 6},
        {"more than asked", {FoodType::SODA, FoodType::SODA}, {FoodType::SODA}, {FoodType::NONE, FoodType::SODA}, {}, {"success"}, 2},
        {"duplicates", {FoodType::SODA, FoodType::SODA}, {FoodType::SODA, FoodType::SODA}, {FoodType::NONE, FoodType::NONE}, {}, {"success all"}, 2},
        {"empty bag", {}, {FoodType::SODA}, {FoodType::NONE, FoodType::NONE}, {FoodType::SODA}, {"fail bring SODA"}, 6},
    };
    for (const auto& c : cases) {
        MakeController(CourierSetup(0, 2, 1.0f));
        Fill(c.InBag);
        auto client = std::make_shared<FakeClient>(c.Order, TargetAt({1, 1}));
        G::BringFoodTask task(*Courier, *client);
        task.Start();
        EXPECT_TRUE(Courier->Calls.empty()) << c.Name << ": the hand-over waits for the first update";
        EXPECT_EQ(RunToEnd(task), c.Updates) << c.Name;
        EXPECT_EQ(task.Status(), TaskStatus::DONE) << c.Name;
        // Foods do not move up when a slot is emptied: in "more than asked" the first soda goes
        // and the second stays in the second slot.
        EXPECT_EQ(BagFoods(), c.BagAfter) << c.Name;
        EXPECT_EQ(client->Expected, c.OrderAfter) << c.Name;
        EXPECT_EQ(Courier->Calls, c.Calls) << c.Name;
        // The old controller is gone before MakeController builds the next one, so two never exist
        // at the same time.
        Controller->Reset();
        Controller.reset();
    }
}

TEST_F(CourierTasksTest, AClientThatLeftIsOverForTheHandOver) {
    MakeController(CourierSetup(0, 2, 0.5f));
    Fill({FoodType::SODA});
    auto client = std::make_shared<FakeClient>(Bag{FoodType::SODA}, TargetAt({1, 1}));
    G::BringFoodTask task(*Courier, *client);
    task.Start();
    // The only owner lets go after Start, so the task must notice on its first update that the
    // client no longer exists.
    client.reset();
    EXPECT_EQ(RunToEnd(task), 4); // hand-over, 0.5 s of penalty, the end
    // With the client gone there is no order to name a missing food from, so the call without a
    // food is expected.
    EXPECT_EQ(Courier->Calls, (std::vector<std::string>{"fail bring"}));
    EXPECT_EQ(BagFoods(), (Bag{FoodType::SODA, FoodType::NONE}));
}

TEST_F(CourierTasksTest, CollectingFood) {
    struct Case {
        const char* Name;
        int Ready;
        bool ArriveToCook;
        G::StationStatus Status;
        Bag InBag; // of two slots
        float Penalty;
        float Packing;
        TaskStatus End;
        int Updates;
        std::vector<std::string> Calls;
    };
    // A packing time of 0.5 s takes two updates, the taking one included. A penalty of 1 s takes
    // five: four of 0.25 s and one to end. Waiting for service fails without a call to the
    // courier, while a full bag is reported. ArriveToCook is false in every row; the next test
    // covers true.
    const Case cases[] = {
        {"takes and packs", 2, false, G::StationStatus::READY, {}, 1.0f, 0.5f, TaskStatus::DONE, 2, {"pack SODA"}},
        {"packing of 0 ends in the taking update", 2, false, G::StationStatus::READY, {}, 1.0f, 0.0f, TaskStatus::DONE, 1, {"pack SODA"}},
        {"waits for service", 2, false, G::StationStatus::WAIT_SERVICE, {}, 1.0f, 0.5f, TaskStatus::FAIL, 5, {}},
        {"bag full", 2, false, G::StationStatus::READY, {FoodType::FRIES, FoodType::HOTDOG}, 1.0f, 0.5f, TaskStatus::FAIL, 5, {"fail collect NONE"}},
        {"penalty of 0 fails on the first update",
         2,
         false,
         G::StationStatus::READY,
         {FoodType::FRIES, FoodType::HOTDOG},
         0.0f,
         0.5f,
         TaskStatus::FAIL,
         1,
         {"fail collect NONE"}},
    };
    for (const auto& c : cases) {
        MakeController(CourierSetup(0, 2, c.Penalty));
        Courier->PackingSec = c.Packing;
        Fill(c.InBag);
        FakeFoodStation soda(FoodType::SODA, c.Ready);
        soda.StatusValue = c.Status;
        soda.StationInfo.ArriveToCook = c.ArriveToCook;
        G::CollectFoodTask task(*Courier, soda);
        task.Start();
        EXPECT_EQ(RunToEnd(task), c.Updates) << c.Name;
        EXPECT_EQ(task.Status(), c.End) << c.Name;
        EXPECT_EQ(Courier->Calls, c.Calls) << c.Name;
        // The rows with a full bag hold no soda, so a failed task must leave the count at 0.
        EXPECT_EQ(Courier->BagRef.CountItems(FoodType::SODA), c.End == TaskStatus::DONE ? 1 : 0) << c.Name;
        Controller->Reset();
        Controller.reset();
    }
}

TEST_F(CourierTasksTest, AStationThatCooksOnArrivalIsAskedEveryFrameUntilItGives) {
    MakeController(CourierSetup(0, 2));
    FakeFoodStation hotdog(FoodType::HOTDOG, 0);
    hotdog.StationInfo.ArriveToCook = true;
    G::CollectFoodTask task(*Courier, hotdog);
    task.Start();
    // With nothing ready, a station that does not cook on arrival could fail here; this one keeps
    // the task waiting with no penalty.
    task.Update(0.25f);
    task.Update(0.25f);
    EXPECT_EQ(task.Status(), TaskStatus::PROGRESS);
    hotdog.Ready = 1;
    // One update takes the hotdog and the second completes the 0.5 s of packing.
    EXPECT_EQ(RunToEnd(task), 2);
    EXPECT_EQ(task.Status(), TaskStatus::DONE);
    EXPECT_EQ(Courier->BagRef.CountItems(FoodType::HOTDOG), 1);
}

TEST_F(CourierTasksTest, GarbageAtOnceAgainstOneByOne) {
    struct Case {
        bool AllAtOnce;
        std::size_t Put;
        int DishesLeft;
    };
    for (const auto& c : {Case{false, 1, 1}, Case{true, 2, 0}}) {
        MakeController(CourierSetup(0, 3, 1.0f));
        // The soda sits between two sets of dishes, which shows that the task picks dishes out of
        // the bag and leaves food where it is.
        Courier->BagRef.Add(std::make_shared<G::DirtyDishes>(G::TimerType::FAST));
        Fill({FoodType::SODA});
        Courier->BagRef.Add(std::make_shared<G::DirtyDishes>(G::TimerType::SLOW));
        FakeGarbageStation garbage(c.AllAtOnce);
        G::BringGarbageTask task(*Courier, garbage);
        task.Start();
        // Checked right after Start, because dishes are handed over there and not on the first
        // update as food is.
        EXPECT_EQ(garbage.Bands.size(), c.Put) << c.AllAtOnce;
        EXPECT_EQ(garbage.Bands.front(), G::TimerType::FAST) << "the first slot goes first";
        // Dirty dishes are counted under RECYCLE.
        EXPECT_EQ(Courier->BagRef.CountItems(FoodType::RECYCLE), c.DishesLeft) << c.AllAtOnce;
        EXPECT_EQ(Courier->BagRef.CountItems(FoodType::SODA), 1);
        EXPECT_EQ(Courier->Calls, (std::vector<std::string>{"success"}));
        task.Update(0.25f);
        task.Update(0.25f);
        EXPECT_EQ(task.Status(), TaskStatus::PROGRESS) << "the courier waits while the dishes are recycled";
        // The fake went to PROCESS when it got the dishes and stays there until the test changes
        // it. READY is what ends the task.
        garbage.StatusValue = G::StationStatus::READY;
        task.Update(0.25f);
        EXPECT_EQ(task.Status(), TaskStatus::DONE);
        Controller->Reset();
        Controller.reset();
    }
}

TEST_F(CourierTasksTest, GarbageWithoutDishesAndDishesWithoutRoom) {
    MakeController(CourierSetup(0, 1, 0.5f));
    FakeGarbageStation garbage(true);
    G::BringGarbageTask bring(*Courier, garbage);
    bring.Start();
    // An empty bag is already reported in Start; then 0.5 s of penalty takes two updates and the
    // end a third.
    EXPECT_EQ(Courier->Calls, (std::vector<std::string>{"fail bring RECYCLE"}));
    EXPECT_EQ(RunToEnd(bring), 3);
    EXPECT_EQ(bring.Status(), TaskStatus::FAIL);

    Courier->Calls.clear();
    auto client = std::make_shared<FakeClient>(Bag{}, TargetAt({1, 1}));
    client->HasDishes = true;
    Fill({FoodType::SODA}); // the one slot is taken
    G::CollectGarbageTask full(*Courier, *client);
    full.Start();
    EXPECT_EQ(Courier->Calls, (std::vector<std::string>{"fail collect NONE"}));
    EXPECT_TRUE(client->HasDishes) << "the dishes are not asked for without room";
    EXPECT_EQ(RunToEnd(full), 3);
    EXPECT_EQ(full.Status(), TaskStatus::FAIL);

    Courier->Calls.clear();
    // The client still has its dishes because the refused attempt never asked for them, so the
    // same client can serve the second try once the slot is free.
    Courier->BagRef.RemoveItem(FoodType::SODA);
    G::CollectGarbageTask collect(*Courier, *client);
    collect.Start();
    EXPECT_EQ(Courier->Calls, (std::vector<std::string>{"pack RECYCLE"}));
    EXPECT_EQ(RunToEnd(collect), 2);
    EXPECT_EQ(collect.Status(), TaskStatus::DONE);
    // The bag has one slot, so its front item must be the dishes. MEDIUM is the band the fake
    // client gives, which shows that it survives the trip into the bag.
    const auto* dishes = dynamic_cast<const G::DirtyDishes*>(Courier->BagRef.Items().front().get());
    ASSERT_NE(dishes, nullptr);
    EXPECT_EQ(dishes->TimerType, G::TimerType::MEDIUM);
}

TEST_F(CourierTasksTest, TheTrucksCycleAndARefusedBox) {
    MakeController(CourierSetup(0));
    FakeTruck truck;
    Controller->RegisterCargoCourier(&truck);
    FakeCargoStation depot;
    FakeFoodStation refused(FoodType::FRIES, 0);
    refused.StationInfo.ServiceType = G::CargoType::BOX;
    // The box is turned down here, so the truck has to go on to the next station with this trip
    // failed.
    refused.AcceptsCargo = false;
    FakeFoodStation served(FoodType::HOTDOG, 0);
    served.StationInfo.ServiceType = G::CargoType::BOX;
    G::StationsController stations{Quarvel::Core::Defs::StationsDefs{}};
    stations.RegisterFoodStation(&served);

    Controller->AddCargoCollectTask(depot);
    Controller->AddBringCargoTask(depot, refused);
    Controller->AddBringCargoTask(depot, served);
    // Loading takes two tasks, a move and the pick-up, and each station adds four: 2 + 4 + 4 = 10.
    ASSERT_EQ(Controller->CargoTasks().size(), 10u);
    std::vector<TaskStatus> ends;
    for (int frame = 0; frame < 400 && !Controller->CargoTasks().empty(); ++frame) {
        // Kept so that the status can still be read after the controller has dropped the task from
        // its queue.
        const auto head = Controller->CargoTasks().front();
        Step();
        // Comes after the step, so a move started in it ends in the same frame. Without a
        // destination the call does nothing.
        truck.Agent.Arrive();
        if (Controller->CargoTasks().empty() || Controller->CargoTasks().front() != head) ends.push_back(head->Status());
    }
    using S = TaskStatus;
    // Load, then per station: the move, the box, the move back, the depot told.
    EXPECT_EQ(ends, (std::vector<S>{S::DONE, S::DONE, S::DONE, S::FAIL, S::DONE, S::DONE, S::DONE, S::DONE, S::DONE, S::DONE}));
    // The refused box leaves no "bring", so only one is recorded for two stations.
    EXPECT_EQ(truck.Calls, (std::vector<std::string>{"collect", "bring"}));
    EXPECT_EQ(depot.Leaves, 1);
    // Both returns are reported to the depot, the one after the refusal included.
    EXPECT_EQ(depot.Arrivals, 2);
    EXPECT_EQ(served.Cargo, 1);
    EXPECT_EQ(refused.Cargo, 0);
    stations.Reset();
}

TEST_F(CourierTasksTest, MovesFinishAtTheTargetFailWhenUnreachableOrRedirected) {
    MakeController(CourierSetup(0));
    const auto target = TargetAt({3, 4}, 45.0f);

    // This is 0.05 away from the target at (3, 4).
    Courier->Agent.Position = {3.05f, 4.0f};
    G::MoveToTask already(target, *Courier);
    already.Start();
    EXPECT_EQ(already.Status(), TaskStatus::DONE) << "within 0.1: done without moving";
    EXPECT_EQ(Courier->Facing, std::nullopt) << "and without turning to the target";

    Courier->Agent.Position = {0, 0};
    // The fake agent turns the destination down, so the move fails inside Start.
    Courier->Agent.Reachable = false;
    G::MoveToTask unreachable(target, *Courier);
    unreachable.Start();
    EXPECT_EQ(unreachable.Status(), TaskStatus::FAIL);

    Courier->Agent.Reachable = true;
    G::MoveToTask redirected(target, *Courier);
    redirected.Start();
    // The move's own destination also fires the changed signal, and that must not count as a
    // redirection.
    ASSERT_EQ(redirected.Status(), TaskStatus::PROGRESS);
    Courier->Agent.TrySetDestination({9, 9, 0}); // somebody else sends the courier elsewhere
    EXPECT_EQ(redirected.Status(), TaskStatus::FAIL);

    G::MoveToTask arriving(target, *Courier);
    arriving.Start();
    Courier->Agent.Arrive();
    EXPECT_EQ(arriving.Status(), TaskStatus::DONE);
    EXPECT_EQ(Courier->Facing, 45.0f);
    // A finished move cannot be started again; a new task is needed for another trip.
    EXPECT_THROW(arriving.Start(), std::logic_error);

    {
        G::MoveToTask dropped(target, *Courier);
        dropped.Start();
    } // a running move that goes away unsubscribes
    // The earlier moves are still in scope, so a count of 0 also shows that ended moves have let
    // go of the signal.
    EXPECT_EQ(Courier->Agent.DestinationReached().Count(), 0u);
    // The dropped move left its destination in the agent, so the signal does fire here and would
    // reach the destroyed task if it were still subscribed.
    Courier->Agent.Arrive();
}

} // namespace
} // namespace QuarvelTest
