/*
 * Walks couriers over the Block01 map on its real navigation mesh and checks where they end up,
 * how long they take and which way they face. The fixture loads the map, makes its mesh the active
 * one and creates a controller; Place then puts a game object at its map start and returns the
 * agent that moves it. The first test drives move tasks by hand with frames alone, while the other
 * two fill the controller's queues and let RunQueues step them until both are empty. A frame has
 * to run after Place before the agent's position can be relied on.
 */
#include "CouriersTestSupport.h"

#include "core/GameState.h"
#include "core/PauseController.h"
#include "engine/GameObject.h"
#include "engine/iso/IsoMapLoader.h"
#include "engine/iso/IsoObject.h"
#include "game/couriers/FoodCourier.h"
#include "game/couriers/MoveToTask.h"
#include "game/nav/IsoFollowAgent.h"
#include "game/nav/IsoNavAgent.h"
#include "game/stations/StationsController.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace QuarvelTest {
namespace {

using G::FoodType;
namespace Iso = Engine::Iso;

// The food courier and the truck on the shipped block, walking real paths.
class CourierMapWalkTest : public CouriersWorld {
protected:
    void SetUp() override {
        CouriersWorld::SetUp();
        Loaded = Iso::IsoMapLoader::LoadWithNavigation(std::filesystem::path(QUARVEL_ASSETS_DIR) / "Maps" / "Block01.json");
        Engine::Nav::NavMesh::SetActive(Loaded.NavMesh);
        State = std::make_unique<Quarvel::Core::GameState>();
        Pause = std::make_unique<Quarvel::Core::PauseController>(*State);
        // A maximum of 0 does not keep tasks out: the paused trip test queues four with it.
        Controller = std::make_unique<G::CourierController>(CourierSetup(0, 3, 0.0f));
        Controller->Init();
    }
    void TearDown() override {
        // The mesh stops being active before the walking objects go, and Pause goes before the
        // State it was built on. The base class comes last because it resets the controller.
        Engine::Nav::NavMesh::SetActive(nullptr);
        Objects.clear();
        Pause.reset();
        State.reset();
        CouriersWorld::TearDown();
    }

    // A courier object placed at its map start: iso object, navigation agent and follower.
    std::shared_ptr<G::IsoNavAgent> Place(const std::string& agentName, const std::shared_ptr<Engine::GameObject>& go) {
        // The name must exist on the map, since the result is used at once.
        const auto* agent = Loaded.Map.FindAgent(agentName);
        auto iso = go->AddComponent<Iso::IsoObject>();
        iso->SetSize({0.5f, 0.5f, 1.0f});
        // The position is the corner of the 0.5 by 0.5 footprint, so half a side is taken off to
        // centre the object on its start: a start of (3, 4) gives (2.75, 3.75).
        iso->SetPositionXY(agent->Start - Vector2{0.25f, 0.25f});
        auto nav = go->AddComponent<G::IsoNavAgent>();
        nav->Agent().SetAreaMask(agent->AreaMask);
        nav->SetSpeed(agent->Speed);
        go->AddComponent<G::IsoFollowAgent>();
        Objects.push_back(go);
        return nav;
    }

    std::shared_ptr<G::CourierTarget> TargetOf(const Iso::IsoMapObject& object, const std::string& agent) const {
        // Stand points belong to an agent name, so the courier and the truck can get different
        // places at the same object.
        const auto points = object.StandPointsFor(agent);
        return std::make_shared<G::CourierTarget>(points, Vector3{object.Position.x, object.Position.y, 0}, object.Facing);
    }

    // Runs the controller until both queues are empty; returns the frames it took.
    int RunQueues(int maxFrames) {
        // The queues are checked before each step, so empty ones return 0. If they empty only in
        // the last allowed step the result is still maxFrames, which is why callers expect less
        // than the limit.
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (Controller->FoodTasks().empty() && Controller->CargoTasks().empty()) return frame;
            Step();
        }
        return maxFrames;
    }

    Iso::IsoMapLoader::Loaded Loaded;
    std::unique_ptr<Quarvel::Core::GameState> State;
    std::unique_ptr<Quarvel::Core::PauseController> Pause;
    std::vector<std::shared_ptr<Engine::GameObject>> Objects;
};

// Records where the courier was each time it reached a destination.
struct Arrivals {
    // The destructor removes the same object and method pair that was added here, so the agent
    // must outlive this recorder.
    explicit Arrivals(G::IsoNavAgent& navAgent) : agent(navAgent) { agent.DestinationReached().Add({this, &Arrivals::OnReached}); }
    ~Arrivals() { agent.DestinationReached().Remove({this, &Arrivals::OnReached}); }
    void OnReached() { Points.push_back(agent.CurPos()); }
    G::IsoNavAgent& agent;
    std::vector<Vector2> Points;
};

TEST_F(CourierMapWalkTest, TheFoodCourierWalksToEveryStationAndOrderPlace) {
    auto go = Engine::GameObject::Create("Courier");
    auto nav = Place("Courier", go);
    FakeFoodCourier courier; // reacts only; moves through the real agent below
    // Joins the real agent to the courier interface and keeps each forced direction, so that the
    // facing on arrival can be compared.
    struct RealAgentCourier final : G::ICourier {
        explicit RealAgentCourier(G::IsoNavAgent& a) : agent(a) {}
        G::INavAgent& NavAgent() override { return agent; }
        void SetForcedDirection(std::optional<float> angle) override { Facings.push_back(angle); }
        std::string DisplayName() const override { return "Courier"; }
        G::IsoNavAgent& agent;
        std::vector<std::optional<float>> Facings;
    };
    Frames(1); // the follower warps the agent to its start
    ASSERT_LT(Vector2::Distance(nav->CurPos(), Loaded.Map.FindAgent("Courier")->Start), 0.11f);

    // Every station and order place the courier serves, in map order, each reached by a move.
    RealAgentCourier walker(*nav);
    // Objects with no stand point for the courier are skipped.
    std::vector<std::pair<std::string, std::shared_ptr<G::CourierTarget>>> stops;
    for (const auto& object : Loaded.Map.Objects)
        if (!object.StandPointsFor("Courier").empty()) stops.emplace_back(object.Name, TargetOf(object, "Courier"));
    ASSERT_EQ(stops.size(), 8u); // three food stations, the garbage station, four order places

    Arrivals arrivals(*nav);
    double lastArrival = Engine::Time::TimeSinceStart();
    for (const auto& [name, target] : stops) {
        // Each move lives for one turn of the loop. It is never updated here; its status changes
        // through the agent's signals while frames run.
        G::MoveToTask move(target, walker);
        move.Start();
        ASSERT_EQ(move.Status(), G::TaskStatus::PROGRESS) << name << " is reachable";
        const Vector2 from = nav->CurPos();
        // The cap turns a courier that gets stuck into a failed check on the status below instead
        // of an endless loop.
        int frames = 0;
        while (move.Status() == G::TaskStatus::PROGRESS && frames++ < 2000) Frames(1);
        ASSERT_EQ(move.Status(), G::TaskStatus::DONE) << name;
        EXPECT_LT(Vector2::Distance(nav->CurPos(), target->PositionVariants().front()), 0.11f) << name;
        // Scaled time: at least the straight distance at the agent's speed.
        const double took = Engine::Time::TimeSinceStart() - lastArrival;
        // The 0.5 s of slack is two frames of 0.25 s. A straight distance of 4 at speed 2 needs 2
        // s, so anything from 1.5 s passes; the real path may be longer, hence no upper bound.
        EXPECT_GE(took + 0.5, Vector2::Distance(from, nav->CurPos()) / nav->Speed()) << name;
        lastArrival = Engine::Time::TimeSinceStart();
        EXPECT_EQ(walker.Facings.back(), target->Direction()) << name << " faces the target on arrival";
    }
    // One signal per stop: a destination reported twice, or not at all, would make the counts
    // differ.
    EXPECT_EQ(arrivals.Points.size(), stops.size());
}

TEST_F(CourierMapWalkTest, QueuedTripsRunOnTheMapAndStandStillWhilePaused) {
    auto go = Engine::GameObject::Create("Courier");
    auto nav = Place("Courier", go);
    auto courier = go->AddComponent<G::FoodCourier>();
    Frames(1);
    // The test never registers the component itself, so this shows that it has reached the
    // controller by now.
    ASSERT_EQ(Controller->FoodCourier(), courier.get());

    const auto* station = Loaded.Map.FindObject("FoodStation3");
    FakeFoodStation fries(FoodType::FRIES, 3);
    fries.Target = TargetOf(*station, "Courier");
    const auto* place = Loaded.Map.FindObject("OrderPlace3");
    auto client = std::make_shared<FakeClient>(std::vector{FoodType::FRIES}, TargetOf(*place, "Courier"));
    ASSERT_TRUE(Controller->TryAddCollectFoodTask(fries));
    ASSERT_TRUE(Controller->TryAddBringFoodTask(*client));

    Step(8);
    const Vector2 before = nav->CurPos();
    ASSERT_TRUE(nav->IsMoving());
    // Frames and controller updates go on during the pause, so standing still has to come from the
    // pause itself. The same key must be given to UnpauseBy.
    Pause->PauseBy(this);
    Step(20);
    EXPECT_EQ(nav->CurPos(), before) << "paused: the courier stands still";
    // Two trips make four tasks, a move and an action each, and none has ended yet.
    EXPECT_EQ(Controller->FoodTasks().size(), 4u);
    Pause->UnpauseBy(this);
    Step(4);
    EXPECT_NE(nav->CurPos(), before);

    EXPECT_LT(RunQueues(4000), 4000);
    EXPECT_TRUE(client->Expected.empty()) << "the fries were brought";
    // One of the three portions was taken.
    EXPECT_EQ(fries.Ready, 2);
    EXPECT_LT(Vector2::Distance(nav->CurPos(), place->StandPointsFor("Courier").front()), 0.11f);
}

TEST_F(CourierMapWalkTest, TheTruckServesEveryFoodStationAndComesBack) {
    auto go = Engine::GameObject::Create("Truck");
    auto nav = Place("Truck", go);
    FakeTruck truck;
    // Moves with the real agent but passes the cargo calls and Hide on to the fake, which records
    // them.
    struct RealAgentTruck final : G::ICargoCourier {
        RealAgentTruck(G::IsoNavAgent& a, FakeTruck& f) : agent(a), fake(f) {}
        G::INavAgent& NavAgent() override { return agent; }
        void SetForcedDirection(std::optional<float>) override {}
        std::string DisplayName() const override { return "Truck"; }
        const Quarvel::Core::Defs::CargoCourierInfo& Info() const override { return fake.Info(); }
        void OnBringCargo() override { fake.OnBringCargo(); }
        void OnCollectCargo() override { fake.OnCollectCargo(); }
        void Hide() override { fake.Hide(); }
        G::IsoNavAgent& agent;
        FakeTruck& fake;
    } walker(*nav, truck);
    Frames(1);
    Controller->RegisterCargoCourier(&walker);

    FakeCargoStation depot;
    depot.Target = TargetOf(*Loaded.Map.FindObject("CargoStation"), "Truck");
    std::vector<std::unique_ptr<FakeFoodStation>> stations;
    for (const auto* object : Loaded.Map.ObjectsOfKind("food_station")) {
        auto food = std::make_unique<FakeFoodStation>(FoodType::SODA, 0);
        // The fake's default stand is replaced before the trip is queued, so no task can pick up
        // the old place.
        food->Target = TargetOf(*object, "Truck");
        food->StationInfo.ServiceType = G::CargoType::BOX;
        Controller->AddBringCargoTask(depot, *food);
        stations.push_back(std::move(food));
    }
    // The truck stays while a registered food station needs service.
    G::StationsController registry{Quarvel::Core::Defs::StationsDefs{}};
    for (auto& food : stations) registry.RegisterFoodStation(food.get());
    EXPECT_LT(RunQueues(20000), 20000);
    EXPECT_FALSE(truck.Hidden);
    for (const auto& food : stations) EXPECT_EQ(food->Cargo, 1);
    // The truck reports back to the depot once for each of the three food stations.
    EXPECT_EQ(depot.Arrivals, 3);
    EXPECT_LT(Vector2::Distance(nav->CurPos(), depot.Target->PositionVariants().front()), 0.11f);
    registry.Reset();
}

} // namespace
} // namespace QuarvelTest
