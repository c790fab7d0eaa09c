/*
 * Builds a small level around a stations controller so that tests can drive it without the real
 * neighbours. StationsWorld installs the fakes in the seams during SetUp; a test then fills the
 * shop, adds stations, makes the controller from XML and fires the level events. The fakes answer
 * from public fields that the test sets, and write down the calls they receive as text or
 * counters. Fixture and seams share the same fake objects, so a field changed in mid-test shows in
 * the next answer.
 */
#pragma once

#include "core/config/defs/StationsDefs.h"
#include "engine/GameObject.h"
#include "engine/iso/IsoClickable.h"
#include "events/EventManager.h"
#include "events/LevelEvents.h"
#include "game/level/LevelServices.h"
#include "game/stations/CargoStation.h"
#include "game/stations/FoodStation.h"
#include "game/stations/GarbageStation.h"
#include "game/stations/StationVisuals.h"
#include "game/stations/StationsController.h"
#include "game/stations/StationsSeams.h"
#include "game/upgrades/UpgradeTestSupport.h"
#include "support/TestWorld.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace QuarvelTest::StationFakes {

using namespace UpgradeFakes;

namespace G = Quarvel::Game;

// Play and Stop count each call, even a repeated one, so a test can tell a hint that kept playing
// from one that was started again.
class FakeHint final : public G::IStationHint {
public:
    bool IsPlaying() const override { return Playing; }
    void Play(bool loop) override {
        Playing = true;
        Looping = loop;
        ++Plays;
    }
    void Stop() override {
        Playing = Looping = false;
        ++Stops;
    }
    bool Playing = false, Looping = false;
    int Plays = 0, Stops = 0;
};

// The co_return makes this a coroutine that ends without waiting, so an animation built on it
// takes no time of its own.
inline Engine::Routine Finished() { co_return; }

// The looks of a station: records what the model asked them to show.
class FakeLooks final : public G::IStationAppearAnimation, public G::IValuesUpgradeAnimation, public G::IMoneyEffect {
public:
    // The log is held by reference and must outlive these looks; several looks may write to one
    // log, which then shows their order across objects.
    explicit FakeLooks(std::string name, std::vector<std::string>& log) : _name(std::move(name)), _log(log) {}
    void Prepare() override { _log.push_back(_name + " prepared"); }
    Engine::Routine Animate() override {
        _log.push_back(_name + " appears");
        return Finished();
    }
    // The entry is written when the routine is requested, not when it is run. Values 1.5 and 2.5
    // give an entry ending in "1.5->2.5".
    Engine::Routine AnimateUpgrade(G::UpgradeAttribute attribute, float oldValue, float newValue) override {
        _log.push_back(
            fmt::format("{0} {1} {2}->{3}", _name, Quarvel::Core::Utils::EnumTraits<G::UpgradeAttribute>::ToString(attribute), oldValue, newValue));
        return Finished();
    }
    void Show(std::int32_t amount) override { _log.push_back(fmt::format("{0} +{1}", _name, amount)); }

private:
    std::string _name;
    std::vector<std::string>& _log;
};

// Takes tasks without carrying them out: a call leaves a line in Calls, and the Try methods for
// food and garbage accept by returning true. Nothing is collected or brought later, so a test has
// to play the courier's part itself.
class FakeCouriers final : public G::IStationsCouriers {
public:
    bool TryAddCollectFoodTask(G::IFoodStation& station) override {
        Calls.push_back("collect " + Name(station.Info().FoodType));
        return true;
    }
    void AddCargoCollectTask(G::ICargoStation&) override { Calls.push_back("load truck"); }
    void AddBringCargoTask(G::ICargoStation&, G::IFoodStation& destination) override {
        Calls.push_back("truck to " + Name(destination.Info().FoodType));
    }
    bool TryAddBringGarbageTask(G::IGarbageStation&) override {
        Calls.push_back("bring dishes");
        return true;
    }
    // DishesInBag is reported for RECYCLE alone; other foods count as zero, whatever the test has
    // set.
    std::int32_t CountItemsInBag(G::FoodType food) const override { return food == G::FoodType::RECYCLE ? DishesInBag : 0; }
    bool HasBringRecycleTask(const G::IStation&) const override { return BringQueued; }
    // Refuses and leaves the routine untouched, so the caller gets no scooter animation from here.
    bool TryAnimateScooterUpgrade(Engine::Routine&) override { return false; }

    static std::string Name(G::FoodType food) { return Quarvel::Core::Utils::EnumTraits<G::FoodType>::ToString(food); }

    std::vector<std::string> Calls;
    int DishesInBag = 0;
    bool BringQueued = false;
};

// One object stands behind four interfaces, so orders, boosters and score can be set and read in
// one place. Score adds up over calls and is not cleared between them.
class FakeLevel final : public G::IStationsLevel, public G::IStationsOrders, public G::IBoosterState, public G::IStationsScore {
public:
    bool HasAnyOrderWithFood(G::FoodType food) const override { return Foods.contains(food); }
    bool HasAnyOrderWithDirtyDishes() const override { return Dishes; }
    std::int32_t RemainingOrdersCount() const override { return Remaining; }
    bool IsBoosterActive(Quarvel::Core::State::BoosterName booster) const override { return Boosters.contains(booster); }
    void AddScore(std::int32_t score) override { Score += score; }

    std::set<G::FoodType> Foods;
    bool Dishes = false;
    std::int32_t Remaining = 0;
    std::set<Quarvel::Core::State::BoosterName> Boosters;
    std::int32_t Score = 0;
};

// A stations controller over definitions of the test's own, a shop made in place and fakes for
// every neighbour.
class StationsWorld : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        // The seams are filled after the base SetUp and before a test makes its controller, so the
        // controller finds the fakes from the start.
        G::UpgradeSeams::SetRecords(Records);
        G::StationsSeams::SetLevel(Level);
        G::StationsSeams::SetOrders(Level);
        G::LevelServices::Current().Boosters = Level;
        G::StationsSeams::SetScore(Level);
        G::StationsSeams::SetCouriers(Couriers);
        Shop = std::make_shared<G::UpgradeShop>("Test/Shop");
        G::UpgradeSeams::SetCityShop(Shop);
    }
    void TearDown() override {
        // A test may never make a controller, hence the check. Reset and destruction come before
        // the base TearDown, while the world the controller was built in still stands.
        if (Controller) Controller->Reset();
        Controller.reset();
        TestWorld::TearDown();
    }

    // <stations> definitions, then the controller.
    void MakeController(const std::string& stationsXml) {
        pugi::xml_document doc;
        // A failed ASSERT leaves this helper but not the calling test: Controller then keeps its
        // earlier value, which is null in a fresh fixture.
        ASSERT_TRUE(doc.load_string(stationsXml.c_str()));
        Quarvel::Core::Defs::StationsDefs defs;
        defs.Load(doc.child("stations"));
        Controller = std::make_unique<G::StationsController>(std::move(defs));
    }

    // The value type picks the asset: std::int32_t gives slots, float gives seconds, anything else
    // gives rewards. For example, std::int32_t values {1, 2} for a new item create it with two
    // tiers and attach an UpgradeableSlotsAsset. An item already in the shop keeps its tier count,
    // so later lists should have the same length as the first.
    template <typename Value>
    void SetValues(const std::string& item, G::UpgradeAttribute attribute, std::vector<Value> tiers) {
        auto* existing = Shop->GetItem(item);
        if (!existing) {
            Shop->AddItem(MakeItem(item, static_cast<int>(tiers.size())));
            existing = Shop->GetItem(item);
        }
        using Kind = std::conditional_t<
            std::is_same_v<Value, std::int32_t>, Quarvel::Configs::UpgradeableSlotsAsset,
            std::conditional_t<std::is_same_v<Value, float>, Quarvel::Configs::UpgradeableTimeSecAsset, Quarvel::Configs::UpgradeableRewardAsset>>;
        existing->upgrades.Set(attribute, MakeValues<Kind, Value>(item, attribute, std::move(tiers)));
    }

    // The clickable is added before the station, and the hint is assigned once the station exists.
    // Hints is keyed by name, so a second station with the same name replaces the first one's
    // entry.
    template <typename Station>
    std::shared_ptr<Station> Add(const std::string& name) {
        auto object = Engine::GameObject::Create(name);
        object->AddComponent<Engine::Iso::IsoClickable>();
        auto station = object->AddComponent<Station>();
        auto hint = std::make_shared<FakeHint>();
        Hints[name] = hint;
        station->hint = hint;
        return station;
    }
    // The object is named after its food, so Hints uses the same text as the entries in the
    // couriers' Calls.
    std::shared_ptr<G::FoodStation> AddFood(G::FoodType food) {
        auto station = Add<G::FoodStation>(FakeCouriers::Name(food));
        station->foodType = food;
        return station;
    }

    // Time is counted at 60 frames a second: 0.25 becomes 15 frames. Rounding keeps a product that
    // falls just under a whole number from losing a frame.
    static void Seconds(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60.0))); }
    // Fires both events in the order of a real start, with no frame between them.
    static void StartLevel() {
        Ostrel::Events::EventManager::Fire(Quarvel::Events::Level_WillStart{});
        Ostrel::Events::EventManager::Fire(Quarvel::Events::Level_DidStart{});
    }

    std::shared_ptr<FakeUpgradeRecords> Records = std::make_shared<FakeUpgradeRecords>();
    std::shared_ptr<FakeLevel> Level = std::make_shared<FakeLevel>();
    std::shared_ptr<FakeCouriers> Couriers = std::make_shared<FakeCouriers>();
    std::shared_ptr<G::UpgradeShop> Shop;
    // Null until MakeController runs; tests that set shop values or add stations first can do so
    // before the controller exists.
    std::unique_ptr<G::StationsController> Controller;
    std::map<std::string, std::shared_ptr<FakeHint>> Hints;
    std::vector<std::string> Log;
};

} // namespace QuarvelTest::StationFakes
