/*
 * Checks how the controller turns definitions, upgrade tiers and boosters into station values, and
 * how it registers stations, decides which are on the map and passes their taps to the couriers.
 * The tests steer it through shared fakes: Records holds the owned and shown tiers, Level the
 * foods, boosters, dishes and score, Couriers the requests, and Log what the fake animations did.
 * Make comes first in each test because stations register with the controller it builds, and a
 * frame has to pass before an added station is known there.
 */
#include "StationsTestSupport.h"

#include "game/couriers/CourierTarget.h"
#include "meta/upgrades/UpgradeValues.h"

#include <gtest/gtest.h>

namespace QuarvelTest {
namespace {

using namespace StationFakes;

using G::FoodType;
using G::StationStatus;
using G::TimerType;
using A = G::UpgradeAttribute;

// Make swaps BRING for true or false before the XML is parsed. The search is case-sensitive, so it
// does not hit the attribute name bring_all_at_once.
constexpr const char* AllStations = R"(<stations>
  <food_station food_type="SODA" base_cook_sec="9" base_packing_sec="0.5"/>
  <food_station food_type="HOTDOG" base_cook_sec="9" base_packing_sec="0.8"/>
  <food_station food_type="FRIES" base_cook_sec="3" base_packing_sec="0.7"/>
  <garbage_station base_packing_sec="0.6" bring_all_at_once="BRING"/>
</stations>)";

class StationsControllerTest : public StationsWorld {
protected:
    void Make(bool bringAllAtOnce = false) {
        std::string xml = AllStations;
        xml.replace(xml.find("BRING"), 5, bringAllAtOnce ? "true" : "false");
        MakeController(xml);
        // Each list is indexed by upgrade tier, and a reward gives its fast, medium and slow coins
        // in that order. Soda at tier 2 thus has 2 slots and cooks in 4 s, and at reward tier 1 a
        // fast order pays 12.
        SetValues<std::int32_t>("SodaStation", A::Slots, {1, 1, 2});
        SetValues<float>("SodaStation", A::ProductionTime, {5.0F, 4.5F, 4.0F});
        SetValues<float>("HotdogStation", A::ProductionTime, {3.0F, 2.5F});
        SetValues<G::RewardConfig>("SodaReward", A::CoinsIncome, {{10, 7, 4}, {12, 9, 5}});
        SetValues<G::RewardConfig>("FriesReward", A::CoinsIncome, {{20, 14, 8}});
        SetValues<float>("Recycling", A::OperationTime, {2.0F, 1.5F});
        SetValues<G::RewardConfig>("Recycling", A::CoinsIncome, {{5, 3, 1}, {6, 4, 2}});
    }
};

TEST_F(StationsControllerTest, ValuesFollowTheUpgradesOfEachFood) {
    Make();
    // Without a record the values of the first tier apply, here 5 s instead of the 9 s in the
    // definition.
    EXPECT_FLOAT_EQ(Controller->GetCurrentCookTimeForFood(FoodType::SODA), 5.0F);
    EXPECT_FLOAT_EQ(Controller->GetCurrentCookTimeForFood(FoodType::FRIES), 3.0F); // no upgrade: the definition
    EXPECT_EQ(Controller->GetCurrentSlotsCount(FoodType::SODA), 1);
    EXPECT_EQ(Controller->GetCurrentSlotsCount(FoodType::HOTDOG), 1);
    EXPECT_EQ(Controller->GetCurrentRewardForFood(FoodType::SODA, TimerType::MEDIUM), 7);
    EXPECT_EQ(Controller->GetCurrentRewardForFood(FoodType::NONE, TimerType::FAST), 0);
    EXPECT_EQ(Controller->GetCurrentRewardForFood(FoodType::RECYCLE, TimerType::SLOW), 1);
    EXPECT_FLOAT_EQ(Controller->GetCurrentPackingTimeForFood(FoodType::RECYCLE), 0.6F);
    EXPECT_FLOAT_EQ(Controller->GetCurrentPackingTimeForFood(FoodType::HOTDOG), 0.8F);

    // Only the records change here. The getters must look up the tier on each call, since the
    // controller is not rebuilt before the next checks.
    Records->Set("SodaStation", 2);
    Records->Set("SodaReward", 1);
    Records->Set("Recycling", 1);
    EXPECT_FLOAT_EQ(Controller->GetCurrentCookTimeForFood(FoodType::SODA), 4.0F);
    EXPECT_EQ(Controller->GetCurrentSlotsCount(FoodType::SODA), 2);
    EXPECT_EQ(Controller->GetCurrentRewardForFood(FoodType::SODA, TimerType::FAST), 12);
    EXPECT_FLOAT_EQ(Controller->GetCurrentRecycleTime(), 1.5F);
    Level->Boosters.insert(Quarvel::Core::State::BoosterName::SuperStation);
    EXPECT_FLOAT_EQ(Controller->GetCurrentRecycleTime(), 0.75F);

    EXPECT_EQ(Controller->FindStationInfo(FoodType::NONE), nullptr);
    try {
        // FindStationInfo answers null where GetStationInfo throws. RECYCLE has a reward and a
        // packing time in the getters above, yet it has no food station definition to return.
        Controller->GetStationInfo(FoodType::RECYCLE);
        ADD_FAILURE();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "FoodStationInfo RECYCLE not found");
    }
}

TEST_F(StationsControllerTest, AStationIsOnTheMapForItsOrdersOrOnceItsUpgradeWasShown) {
    Make();
    struct Case {
        FoodType Food;
        bool Ordered;
        // Tiers count from 0, and -1 stands for none: Owned 0 with Shown -1 is a station that was
        // received but has not been shown yet.
        int Owned, Shown;
        bool Active, WillAppear;
    };
    // An order puts a station on the map whatever its tiers are. Otherwise the shown tier decides:
    // HOTDOG owned at 0 and shown at -1 is still to appear, while owned at 1 and shown at 0 it is
    // already there. FRIES has no cooking upgrade, so tiers do nothing for it.
    const Case cases[] = {
        {FoodType::SODA, true, -1, -1, true, false},   {FoodType::SODA, false, -1, -1, false, false}, {FoodType::SODA, false, 0, 0, true, false},
        {FoodType::HOTDOG, false, 0, -1, false, true}, {FoodType::HOTDOG, false, 1, 0, true, false},  {FoodType::FRIES, false, 0, 0, false, false},
        {FoodType::FRIES, true, -1, -1, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(FakeCouriers::Name(c.Food) + " ordered " + std::to_string(c.Ordered) + " owned " + std::to_string(c.Owned));
        Level->Foods.clear();
        if (c.Ordered) Level->Foods.insert(c.Food);
        Records->Records.clear();
        if (const auto upgrade = G::StationsController::GetUpgradeTypeForCookSec(c.Food))
            Records->Set(Quarvel::Meta::UpgradeValues::GetUpgradeIdByType(*upgrade), c.Owned, c.Shown);
        EXPECT_EQ(Controller->IsFoodStationActive(c.Food), c.Active);
        EXPECT_EQ(Controller->IsFoodStationWillAppear(c.Food), c.WillAppear);
    }
    EXPECT_FALSE(Controller->IsGarbageStationActive());
    // No shown tier is passed, so the garbage station is still due to appear. Dishes in the level
    // then make it active without any change to the record.
    Records->Set("Recycling", 0);
    EXPECT_TRUE(Controller->IsGarbageStationWillAppear());
    Level->Dishes = true;
    EXPECT_TRUE(Controller->IsGarbageStationActive());
}

TEST_F(StationsControllerTest, AStationWithAReplacementShowsOnlyWhileActiveAndTakesTapsOnlyInALevel) {
    Make();
    Records->Set("HotdogStation", 0); // received, never shown
    auto hotdog = AddFood(FoodType::HOTDOG);
    auto stand = Engine::GameObject::Create("EmptyLot");
    hotdog->replacement = stand;
    auto looks = std::make_shared<FakeLooks>("HOTDOG", Log);
    hotdog->appearAnimation = looks;
    Frames(1);
    EXPECT_FALSE(hotdog->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(stand->ActiveSelf());
    EXPECT_FALSE(hotdog->Collider()->Enabled());

    Level->Foods.insert(FoodType::HOTDOG);
    // The food has to be added before this event, which decides anew whether the station is on the
    // map. It swaps the replacement for the station and prepares the appearance; taps stay off
    // until Level_DidStart and go off again for the lobby.
    Ostrel::Events::EventManager::Fire(Quarvel::Events::Level_WillStart{});
    EXPECT_TRUE(hotdog->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(stand->ActiveSelf());
    EXPECT_EQ(Log, std::vector<std::string>{"HOTDOG prepared"});
    EXPECT_FALSE(hotdog->Collider()->Enabled());
    Ostrel::Events::EventManager::Fire(Quarvel::Events::Level_DidStart{});
    EXPECT_TRUE(hotdog->Collider()->Enabled());
    Ostrel::Events::EventManager::Fire(Quarvel::Events::Lobby_WillStart{});
    EXPECT_FALSE(hotdog->Collider()->Enabled());

    // Without a replacement a station stays on the map, active or not.
    auto soda = AddFood(FoodType::SODA);
    Frames(1);
    EXPECT_TRUE(soda->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(soda->IsActive());
}

TEST_F(StationsControllerTest, RegistrationRefusesNullsAndSeconds) {
    Make();
    EXPECT_THROW(Controller->RegisterFoodStation(nullptr), std::logic_error);
    auto soda = AddFood(FoodType::SODA);
    auto depot = Add<G::CargoStation>("Depot");
    auto bin = Add<G::GarbageStation>("Bin");
    soda->foodTarget = Engine::Vector2{2, 3}; // older scene data
    depot->foodTargets = {{1, 1}, {1, 2}};
    // Stations register themselves during this frame, which is why the explicit calls further down
    // count as second registrations and throw.
    Frames(1);
    EXPECT_EQ(soda->FoodTarget()->PositionVariants(), std::vector<Engine::Vector2>{Engine::Vector2(2, 3)});
    EXPECT_EQ(depot->FoodTarget()->PositionVariants().size(), 2u);
    EXPECT_EQ(depot->FoodTarget()->Direction(), std::nullopt);
    EXPECT_EQ(Controller->FoodStations(), std::vector<G::IFoodStation*>{soda.get()});
    EXPECT_EQ(Controller->FindStation(FoodType::SODA), soda.get());
    EXPECT_EQ(Controller->FindStation(FoodType::FRIES), nullptr);
    EXPECT_THROW(Controller->RegisterFoodStation(soda.get()), std::logic_error);
    EXPECT_THROW(Controller->RegisterCargoStation(depot.get()), std::logic_error);
    EXPECT_THROW(Controller->RegisterGarbageStation(bin.get()), std::logic_error);
    Controller->ShowHintOnce(FoodType::SODA);
    Controller->ShowHintOnce(FoodType::FRIES);
    EXPECT_EQ(Hints["SODA"]->Plays, 1);
    Controller->ShowHintOnce(FoodType::SODA); // still playing
    EXPECT_EQ(Hints["SODA"]->Plays, 1);

    // A station whose object goes leaves the registry; its taps no longer reach the controller.
    auto fries = AddFood(FoodType::FRIES);
    Frames(1);
    ASSERT_EQ(Controller->FoodStations().size(), 2u);
    // The soda pointer keeps the component alive, so leaving the registry has to follow from the
    // destruction of the object, not from the release of the last pointer.
    Engine::Object::Destroy(soda->GetGameObject());
    Frames(1);
    EXPECT_EQ(Controller->FoodStations(), std::vector<G::IFoodStation*>{fries.get()});
    EXPECT_EQ(Controller->FindStation(FoodType::SODA), nullptr);

    // Reset also cuts the link to stations that still exist: fries is alive, but its tap no longer
    // reaches a courier.
    Controller->Reset();
    fries->Collider()->Clicked.Invoke();
    EXPECT_TRUE(Couriers->Calls.empty());
    EXPECT_TRUE(Controller->FoodStations().empty());
    EXPECT_EQ(Controller->CargoStation(), nullptr);
    EXPECT_EQ(Controller->GarbageStation(), nullptr);
}

TEST_F(StationsControllerTest, TapsSendTheCourier) {
    Make();
    auto soda = AddFood(FoodType::SODA);
    auto bin = Add<G::GarbageStation>("Bin");
    Frames(1);
    soda->Collider()->Clicked.Invoke();
    bin->Collider()->Clicked.Invoke();
    EXPECT_EQ(Couriers->Calls, (std::vector<std::string>{"collect SODA", "bring dishes"}));
    G::StationsSeams::SetCouriers(nullptr); // no couriers: taps do nothing
    soda->Collider()->Clicked.Invoke();
    EXPECT_EQ(Couriers->Calls.size(), 2u);
}

// Dishes brought while recycling join the batch only when the station takes them all at once.
TEST_F(StationsControllerTest, TheGarbageStationRecyclesBatchesIntoCoins) {
    for (const bool together : {true, false}) {
        SCOPED_TRACE(together);
        Engine::Application::Shutdown();
        // Replaced before SetUp builds the world, so the score of the first round does not carry
        // into the second, where it would add 8 to the expected 5.
        Level = std::make_shared<FakeLevel>();
        Level->Dishes = true;
        Log.clear();
        SetUp();
        Make(together);
        auto bin = Add<G::GarbageStation>("Bin");
        bin->moneyFx = std::make_shared<FakeLooks>("Bin", Log);
        Frames(1);
        EXPECT_EQ(bin->Status(), StationStatus::READY);
        EXPECT_TRUE(bin->TryPutGarbage(G::DirtyDishes(TimerType::FAST)));
        EXPECT_EQ(bin->Status(), StationStatus::PROCESS);
        Seconds(1.0);
        EXPECT_EQ(bin->TryPutGarbage(G::DirtyDishes(TimerType::MEDIUM)), together);
        EXPECT_TRUE(Controller->HasNonRecycledGarbage());
        // The batch ends 2 s after the first dishes, and dishes that join at 1 s do not restart
        // its timer. Tier 0 pays 5 for fast and 3 for medium, hence 8 together or 5 alone.
        Seconds(1.1);
        EXPECT_EQ(bin->Status(), StationStatus::READY);
        EXPECT_EQ(Level->Score, together ? 5 + 3 : 5);
        EXPECT_EQ(Log, std::vector<std::string>{together ? "Bin +8" : "Bin +5"});
        EXPECT_TRUE(bin->Batch().empty());
        TearDown();
    }
}

TEST_F(StationsControllerTest, LeftoverDishesCallForTheGarbageStation) {
    Make();
    SetValues<float>("Recycling", A::OperationTime, {0.0F}); // recycled at once
    auto bin = Add<G::GarbageStation>("Bin");
    Level->Dishes = true;
    Frames(1);
    EXPECT_TRUE(bin->TryPutGarbage(G::DirtyDishes(TimerType::SLOW)));
    EXPECT_EQ(bin->Status(), StationStatus::READY);
    EXPECT_EQ(Level->Score, 1);

    // The hint needs three things at once: dishes in the bag, no orders remaining and no bring
    // already queued. The steps below break these conditions one after the other.
    Couriers->DishesInBag = 1;
    Level->Remaining = 1;
    Frames(1);
    EXPECT_FALSE(Hints["Bin"]->Playing); // orders remain
    Level->Remaining = 0;
    Frames(1);
    EXPECT_TRUE(Hints["Bin"]->Looping);
    Couriers->BringQueued = true;
    Frames(1);
    EXPECT_FALSE(Hints["Bin"]->Playing);
    Couriers->BringQueued = false;
    Couriers->DishesInBag = 0;
    Frames(1);
    EXPECT_FALSE(Hints["Bin"]->Playing);
    EXPECT_FALSE(Controller->HasNonRecycledGarbage());
}

// A level start shows each newly received tier once: an appearance, or the change of a value.
TEST_F(StationsControllerTest, TheLevelStartAnimatesEachNewTierOnce) {
    Make();
    Level->Foods = {FoodType::SODA, FoodType::HOTDOG};
    Level->Dishes = true;
    // The owned tier comes first, then the shown one. SODA jumps from 0 to 2, and that gives a
    // single animation, not one for each tier passed.
    Records->Set("SodaStation", 2, 0); // slots 1 -> 2, cook time 5 -> 4
    Records->Set("HotdogStation", 0, -1);
    Records->Set("Recycling", 1, 0);
    Records->Set("FriesReward", 0, 0); // nothing new
    auto soda = AddFood(FoodType::SODA);
    auto hotdog = AddFood(FoodType::HOTDOG);
    auto fries = AddFood(FoodType::FRIES);
    auto bin = Add<G::GarbageStation>("Bin");
    // Both animations of a station write to the shared Log under the name of its object, so one
    // list tells what ran and in which order.
    for (const auto& station : std::vector<std::shared_ptr<G::AStation>>{soda, hotdog, fries, bin}) {
        auto looks = std::make_shared<FakeLooks>(station->GetGameObject()->Name(), Log);
        station->upgradeAnimation = looks;
        station->appearAnimation = looks;
    }
    hotdog->replacement = Engine::GameObject::Create("EmptyLot");
    Frames(1);
    Log.clear();

    const auto routines = Controller->AnimateAllUpgrades();
    EXPECT_EQ(routines.size(), 3u);
    // The cook time of SODA changes as well, but one value is shown per station, here the slots.
    // HOTDOG appears instead of changing a value because none of its tiers had been shown.
    EXPECT_EQ(Log, (std::vector<std::string>{"SODA Slots 1->2", "HOTDOG appears", "Bin OperationTime 2->1.5"}));
    // The shown tiers are raised by the call itself, with no frame run for the returned routines,
    // so the second call below finds nothing new.
    EXPECT_EQ(Records->Records.at("SodaStation")->ShownTier, 2);
    EXPECT_EQ(Records->Records.at("HotdogStation")->ShownTier, 0);
    EXPECT_EQ(Records->Records.at("Recycling")->ShownTier, 1);
    EXPECT_EQ(Records->Saves, 3); // one write per tier here; a running game state groups them into one

    Log.clear();
    EXPECT_TRUE(Controller->AnimateAllUpgrades().empty());
    EXPECT_TRUE(Log.empty());
}

} // namespace
} // namespace QuarvelTest
