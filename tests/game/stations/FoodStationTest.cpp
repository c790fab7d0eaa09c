/*
 * Follows food stations from the lobby into a level: cooking into slots, giving food away, waiting
 * for a courier or for service, and being refilled from the cargo station. A test builds the
 * controller from XML, overrides upgrade values where it needs to, adds the station, lets one
 * frame pass and then starts the level. From there it moves simulated time to just before or after
 * a cook is due and compares status, ready foods, semis and timer.
 */
#include "StationsTestSupport.h"

#include "game/couriers/ActivateCargoStation.h"
#include "game/couriers/ICourier.h"

#include <gtest/gtest.h>

namespace QuarvelTest {
namespace {

using namespace StationFakes;

using G::FoodType;
using G::StationStatus;
using A = G::UpgradeAttribute;
using Quarvel::Core::State::BoosterName;

class FoodStationTest : public StationsWorld {};

// The 9 s in the definition is longer than every ProductionTime the tests set over it (0 to 6 s),
// so a station that ignored the upgrade value would miss its expected times.
constexpr const char* SodaCooks = R"(<stations>
  <food_station food_type="SODA" base_cook_sec="9" base_packing_sec="0.5" initially_ready="false"/>
</stations>)";

std::string Status(G::StationStatus status) { return Quarvel::Core::Utils::EnumTraits<StationStatus>::ToString(status); }

TEST_F(FoodStationTest, CooksIntoItsSlotsFromTheLevelStart) {
    MakeController(SodaCooks);
    SetValues<std::int32_t>("SodaStation", A::Slots, {3});
    SetValues<float>("SodaStation", A::ProductionTime, {4.0F});
    auto soda = AddFood(FoodType::SODA);
    std::vector<std::string> statuses;
    soda->StatusChanged.Add(Engine::Signal<>::Callback::FromCallable([&] { statuses.push_back(Status(soda->Status())); }));
    Frames(1);
    EXPECT_EQ(soda->Status(), StationStatus::NONE); // the lobby does not cook
    StartLevel();

    struct Step {
        double At; // seconds since the level started
        int Ready;
        StationStatus Status;
    };
    // One cook takes 4 s, so foods are due at 4, 8 and 12 s. READY lasts only once all three slots
    // are full, and by 20 s nothing more has been cooked.
    const Step steps[] = {{0.0, 0, StationStatus::PROCESS}, {3.9, 0, StationStatus::PROCESS},  {4.1, 1, StationStatus::PROCESS},
                          {8.1, 2, StationStatus::PROCESS}, {11.9, 2, StationStatus::PROCESS}, {12.1, 3, StationStatus::READY},
                          {20.0, 3, StationStatus::READY}};
    double now = 0.0;
    for (const auto& step : steps) {
        Seconds(step.At - now);
        now = step.At;
        EXPECT_EQ(soda->ReadyFoodsCount(), step.Ready) << step.At;
        EXPECT_EQ(soda->Status(), step.Status) << step.At;
    }
    // Every finished food passes through READY before the next cook begins, so a listener hears it
    // three times, while the polling above sees it only when the slots are full.
    EXPECT_EQ(statuses, (std::vector<std::string>{"PROCESS", "READY", "PROCESS", "READY", "PROCESS", "READY"}));
}

TEST_F(FoodStationTest, TakingAFoodRestartsTheRunningCookFromItsFullTime) {
    MakeController(SodaCooks);
    SetValues<std::int32_t>("SodaStation", A::Slots, {3});
    SetValues<float>("SodaStation", A::ProductionTime, {4.0F});
    auto soda = AddFood(FoodType::SODA);
    Frames(1);
    StartLevel();
    Seconds(6.0); // one ready, the second cook 2 s along
    ASSERT_EQ(soda->ReadyFoodsCount(), 1);
    EXPECT_TRUE(soda->TryTakeFood());
    EXPECT_EQ(soda->ReadyFoodsCount(), 0);
    EXPECT_EQ(soda->Status(), StationStatus::PROCESS);
    // The second food was due in 2 s; the take throws that progress away and gives it a fresh 4 s.
    EXPECT_FLOAT_EQ(soda->Timer, 4.0F);
    Seconds(3.9);
    EXPECT_EQ(soda->ReadyFoodsCount(), 0);
    // A take that finds nothing returns false and must leave the running cook alone, or the food
    // would not be ready 0.2 s later.
    EXPECT_FALSE(soda->TryTakeFood());
    Seconds(0.2);
    EXPECT_EQ(soda->ReadyFoodsCount(), 1);
}

TEST_F(FoodStationTest, TheSuperStationHalvesEachCookFromItsStart) {
    MakeController(SodaCooks);
    SetValues<std::int32_t>("SodaStation", A::Slots, {3});
    SetValues<float>("SodaStation", A::ProductionTime, {6.0F});
    auto soda = AddFood(FoodType::SODA);
    Frames(1);
    StartLevel();
    Seconds(1.0);
    Level->Boosters.insert(BoosterName::SuperStation); // the running cook keeps its 6 s
    Seconds(4.9);
    EXPECT_EQ(soda->ReadyFoodsCount(), 0);
    Seconds(0.2);
    EXPECT_EQ(soda->ReadyFoodsCount(), 1);
    EXPECT_NEAR(soda->Timer, 2.9F, 0.02F); // the next cook takes 3 s and is 0.1 s along
    // The second cook began at 6 s with the booster present, so it ends at 9 s; the clock now
    // stands at 9.1 s.
    Seconds(3.0);
    EXPECT_EQ(soda->ReadyFoodsCount(), 2);
    EXPECT_FLOAT_EQ(Controller->GetCurrentCookTimeForFood(FoodType::SODA), 3.0F);
    Level->Boosters.insert(BoosterName::SuperStaff);
    EXPECT_FLOAT_EQ(G::StationsController::SuperStaffMul(), 0.75F);
}

TEST_F(FoodStationTest, StartsAsItsDefinitionSays) {
    struct Case {
        const char* Attributes;
        StationStatus InLobby, AtLevelStart;
        int ReadyAtStart;
    };
    // Attributes left out take their defaults. With initially_ready both slots are full already in
    // the lobby, the two waiting states outlast the level start, and just the last row changes its
    // status when the level begins.
    const Case cases[] = {
        {R"(initially_served="false")", StationStatus::WAIT_SERVICE, StationStatus::WAIT_SERVICE, 0},
        {R"(initially_ready="true")", StationStatus::READY, StationStatus::READY, 2},
        {R"(initially_ready="false" arrive_to_cook="true")", StationStatus::WAIT_ARRIVE, StationStatus::WAIT_ARRIVE, 0},
        {R"(initially_ready="false")", StationStatus::NONE, StationStatus::PROCESS, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Attributes);
        // SetUp has already run once for the test, so each case shuts that world down and builds
        // its own; otherwise the station of the previous row would still be there.
        Engine::Application::Shutdown();
        SetUp();
        MakeController(fmt::format(R"(<stations><food_station food_type="SODA" base_packing_sec="0.5" {0}/></stations>)", c.Attributes));
        SetValues<std::int32_t>("SodaStation", A::Slots, {2});
        SetValues<float>("SodaStation", A::ProductionTime, {1.0F});
        auto soda = AddFood(FoodType::SODA);
        Frames(1);
        EXPECT_EQ(soda->Status(), c.InLobby);
        StartLevel();
        EXPECT_EQ(soda->Status(), c.AtLevelStart);
        EXPECT_EQ(soda->ReadyFoodsCount(), c.ReadyAtStart);
        TearDown();
    }
}

TEST_F(FoodStationTest, AStationCookingOnArrivalStartsWhenTheCourierAsks) {
    MakeController(R"(<stations><food_station food_type="HOTDOG" base_packing_sec="0.5" initially_ready="false" arrive_to_cook="true"/></stations>)");
    SetValues<float>("HotdogStation", A::ProductionTime, {2.0F});
    auto hotdog = AddFood(FoodType::HOTDOG);
    Frames(1);
    StartLevel();
    // The refused take is itself the request to cook: it moves the station from WAIT_ARRIVE to
    // PROCESS. After the successful take further down it waits again, so another cook needs
    // another request.
    EXPECT_FALSE(hotdog->TryTakeFood());
    EXPECT_EQ(hotdog->Status(), StationStatus::PROCESS);
    Seconds(2.1);
    EXPECT_EQ(hotdog->Status(), StationStatus::READY); // one slot: full
    EXPECT_TRUE(hotdog->TryTakeFood());
    EXPECT_EQ(hotdog->Status(), StationStatus::WAIT_ARRIVE);
}

TEST_F(FoodStationTest, ACookTimeOfZeroFillsEverySlotAtOnce) {
    MakeController(SodaCooks);
    SetValues<std::int32_t>("SodaStation", A::Slots, {3});
    SetValues<float>("SodaStation", A::ProductionTime, {0.0F});
    auto soda = AddFood(FoodType::SODA);
    Frames(1);
    StartLevel();
    // No time has passed since the start: cooks of zero length follow one another within the call
    // until the slots are full. The same happens inside TryTakeFood below, which is why the count
    // stays at 3.
    EXPECT_EQ(soda->ReadyFoodsCount(), 3);
    EXPECT_EQ(soda->Status(), StationStatus::READY);
    EXPECT_TRUE(soda->TryTakeFood());
    EXPECT_EQ(soda->ReadyFoodsCount(), 3);
}

TEST_F(FoodStationTest, ARefillOfNoTimeCooksAtOnce) {
    MakeController(R"(<stations><food_station food_type="FRIES" base_cook_sec="1" base_packing_sec="0.7" service_type="BOX"
                      service_sec="0" semis_count="3" initially_served="false"/></stations>)");
    auto fries = AddFood(FoodType::FRIES);
    Frames(1);
    StartLevel();
    EXPECT_EQ(fries->Status(), StationStatus::WAIT_SERVICE);
    // With service_sec at 0 the service is over within this call: the three semis are in, and the
    // cook has its full 1 s ahead.
    EXPECT_TRUE(fries->TryPutCargo(G::CargoType::BOX));
    EXPECT_EQ(fries->SemisCount, 3);
    EXPECT_EQ(fries->Status(), StationStatus::PROCESS);
    EXPECT_FLOAT_EQ(fries->Timer, 1.0F);
}

// Semis used up, the truck sent by two taps, the cargo put, the depot told the truck is back.
TEST_F(FoodStationTest, ARefillTakesTheTruckAndTwoTaps) {
    // A semis_count of 2 allows two foods before a refill. A semi is spent when a food is taken,
    // not when it is cooked, so the food that is ready at the level start leaves the count at 2.
    MakeController(R"(<stations>
      <food_station food_type="FRIES" base_cook_sec="1" base_packing_sec="0.7" service_type="BOX" service_sec="1.5" semis_count="2"/>
      <cargo_station cargo_type="BOX"/>
    </stations>)");
    auto fries = AddFood(FoodType::FRIES);
    auto depot = Add<G::CargoStation>("Depot");
    int semisChanges = 0;
    fries->SemisCountChanged.Add(Engine::Signal<>::Callback::FromCallable([&] { ++semisChanges; }));
    Frames(1);
    StartLevel();
    ASSERT_EQ(fries->ReadyFoodsCount(), 1);
    EXPECT_EQ(fries->SemisCount, 2);
    EXPECT_EQ(depot->Status(), StationStatus::READY);

    EXPECT_TRUE(fries->TryTakeFood());
    EXPECT_EQ(fries->SemisCount, 1);
    Seconds(1.1);
    EXPECT_TRUE(fries->TryTakeFood());
    EXPECT_EQ(fries->SemisCount, 0);
    EXPECT_EQ(fries->Status(), StationStatus::WAIT_SERVICE);
    EXPECT_FALSE(fries->TryPutCargo(G::CargoType::NONE));

    // A tap on the waiting station before the truck is sent does nothing.
    fries->Collider()->Clicked.Invoke();
    EXPECT_TRUE(Couriers->Calls.empty());

    Frames(1);
    EXPECT_EQ(depot->Status(), StationStatus::WAIT_CLICK);
    EXPECT_TRUE(Hints["Depot"]->Looping);
    // The first tap picks the depot and moves it from WAIT_CLICK to WAIT_TARGET, where it offers
    // the stations that need its cargo. The second tap, on one of those stations, sends the truck.
    depot->Collider()->Clicked.Invoke();
    EXPECT_EQ(depot->Status(), StationStatus::WAIT_TARGET);
    EXPECT_FALSE(Hints["Depot"]->Playing);
    depot->Collider()->Clicked.Invoke(); // ignored outside WAIT_CLICK
    Frames(1);
    EXPECT_TRUE(depot->Targets().contains(fries.get()));
    EXPECT_TRUE(Hints["FRIES"]->Looping);

    fries->Collider()->Clicked.Invoke();
    EXPECT_EQ(Couriers->Calls, (std::vector<std::string>{"load truck", "truck to FRIES"}));
    EXPECT_EQ(depot->Status(), StationStatus::WAIT_ARRIVE);
    EXPECT_TRUE(depot->Targets().empty());
    EXPECT_FALSE(Hints["FRIES"]->Playing);

    // The fake couriers just log what they are asked, so no truck arrives by itself and the test
    // delivers the cargo in its place.
    EXPECT_TRUE(fries->TryPutCargo(G::CargoType::BOX));
    EXPECT_EQ(fries->Status(), StationStatus::SERVICE);
    EXPECT_FALSE(fries->TryPutCargo(G::CargoType::BOX));
    // Service ends at 1.5 s, so the cook is about 0.1 s along here and its 1 s is over after the
    // next call to Seconds.
    Seconds(1.6);
    EXPECT_EQ(fries->SemisCount, 2);
    EXPECT_EQ(fries->Status(), StationStatus::PROCESS);
    Seconds(1.0);
    EXPECT_EQ(fries->ReadyFoodsCount(), 1);
    EXPECT_EQ(semisChanges, 5); // the lobby's start, the level's start, two takes, the refill

    // The cargo station only needs to know that a truck came back.
    struct Truck final : G::ICargoCourier {
        G::INavAgent& NavAgent() override { throw std::logic_error("the truck does not move here"); }
        void SetForcedDirection(std::optional<float>) override {}
        std::string DisplayName() const override { return "Truck"; }
        const Quarvel::Core::Defs::CargoCourierInfo& Info() const override { return info; }
        void OnBringCargo() override {}
        void OnCollectCargo() override {}
        void Hide() override {}
        Quarvel::Core::Defs::CargoCourierInfo info;
    } truck;
    G::ActivateCargoStation back(truck, *depot);
    // Start finishes the whole task within the call. It works once: a second Start throws, whereas
    // Cancel is still accepted after DONE and turns the status into FAIL.
    back.Start();
    EXPECT_EQ(back.Status(), G::TaskStatus::DONE);
    EXPECT_EQ(depot->Status(), StationStatus::READY);
    EXPECT_THROW(back.Start(), std::logic_error);
    back.Cancel();
    EXPECT_EQ(back.Status(), G::TaskStatus::FAIL);
}

} // namespace
} // namespace QuarvelTest
