/*
 * Gives the courier tests a world that is stepped by hand and fakes for the things couriers deal
 * with. The fakes keep their state in public fields, which tests set beforehand and read
 * afterwards, and the couriers also record the calls they get as short strings in order.
 * CouriersWorld owns the controller and the fake food courier; each Step runs one frame of 0.25 s
 * and then one controller update. The fake couriers take their Info from the current controller
 * instance, so one must exist before a task asks for it.
 */
#pragma once

#include "core/config/defs/CourierDefs.h"
#include "core/config/defs/StationsDefs.h"
#include "engine/Log.h"
#include "events/LevelEvents.h"
#include "game/LevelFakes.h"
#include "game/clients/IClient.h"
#include "game/couriers/CourierBag.h"
#include "game/couriers/CourierController.h"
#include "game/couriers/CourierTarget.h"
#include "game/couriers/ICourier.h"
#include "game/couriers/ICourierTask.h"
#include "game/nav/INavAgent.h"
#include "game/stations/IStation.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace QuarvelTest {
// Inline: short names in the tests, no clash with other folders' fakes.
inline namespace CourierFakes {

namespace G = Quarvel::Game;
using Engine::Vector2;
using Engine::Vector3;

// An agent that arrives when told to: a destination is reached by Arrive().
class FakeNavAgent final : public G::INavAgent {
public:
    Vector2 InitialPos() const override { return {}; }
    void SetInitialPos(Vector2) override {}
    Vector2 CurPos() const override { return Position; }
    float Speed() const override { return speed; }
    void SetSpeed(float s) override { speed = s; }
    Engine::Signal<>& DestinationChanged() override { return changed; }
    Engine::Signal<>& DestinationReached() override { return reached; }
    Engine::Signal<>& MoveFailed() override { return failed; }
    // A refusal leaves the old destination alone and fires nothing. Otherwise the changed signal
    // runs its listeners before this returns, so a task hears about its own destination while it
    // is still setting it.
    bool TrySetDestination(Vector3 point) override {
        if (!Reachable) return false;
        Destination = Vector2{point.x, point.y};
        changed.Invoke();
        return true;
    }
    // Takes the first point without comparing distances; an empty list throws.
    Vector2 FindBestTargetPosition(const std::vector<Vector2>& targets) override { return targets.at(0); }
    // Only counts the call: the destination stays, so a later Arrive would still go there.
    void Stop() override { ++Stops; }
    // Walks to the destination at once.
    void Arrive() {
        if (!Destination) return;
        // The destination is cleared before listeners run, so one that sets the next destination
        // from the signal does not lose it. The position is also up to date by then.
        Position = *std::exchange(Destination, std::nullopt);
        reached.Invoke();
    }

    Vector2 Position;
    std::optional<Vector2> Destination;
    bool Reachable = true;
    int Stops = 0;

private:
    float speed = 1.0f;
    Engine::Signal<> changed, reached, failed;
};

// Records the reactions of the tasks but carries food in a real CourierBag, so slot rules are
// tested with the real code.
class FakeFoodCourier final : public G::IFoodCourier {
public:
    // The bag gets its slots here, since nothing else starts it.
    explicit FakeFoodCourier(int slots = 3) { BagRef.Start(slots); }
    G::INavAgent& NavAgent() override { return Agent; }
    void SetForcedDirection(std::optional<float> angle) override { Facing = angle; }
    std::string DisplayName() const override { return "Courier"; }
    const Quarvel::Core::Defs::FoodCourierInfo& Info() const override { return G::CourierController::Instance()->Info().FoodCourier; }
    G::ICourierBag& Bag() override { return BagRef; }
    void OnLevelWin() override { Calls.push_back("win"); }
    void OnSuccessBring(bool allAtOnce) override { Calls.push_back(allAtOnce ? "success all" : "success"); }
    void OnFailBring() override { Calls.push_back("fail bring"); }
    // The food is part of the recorded text, which keeps this call apart from the one without a
    // food.
    void OnFailBring(G::FoodType food) override { Calls.push_back("fail bring " + Name(food)); }
    void OnFailCollect() override { Calls.push_back("fail collect"); }
    void OnFailCollect(G::FoodType food) override { Calls.push_back("fail collect " + Name(food)); }
    float OnCollectFood(G::FoodType food) override {
        Calls.push_back("pack " + Name(food));
        // This is the time the collecting task then spends on packing; tests set it to 0 to end in
        // the taking update.
        return PackingSec;
    }
    Engine::Routine AnimateUpgrade(G::UpgradeAttribute, float, float) override { return {}; }

    static std::string Name(G::FoodType food) { return Quarvel::Core::Utils::EnumTraits<G::FoodType>::ToString(food); }

    FakeNavAgent Agent;
    G::CourierBag BagRef;
    std::optional<float> Facing;
    std::vector<std::string> Calls;
    float PackingSec = 0.5f;
};

// Notes cargo calls and hiding but does nothing else, so a test can tell from Hidden whether the
// truck was sent away.
class FakeTruck final : public G::ICargoCourier {
public:
    G::INavAgent& NavAgent() override { return Agent; }
    void SetForcedDirection(std::optional<float>) override {}
    std::string DisplayName() const override { return "Truck"; }
    const Quarvel::Core::Defs::CargoCourierInfo& Info() const override { return G::CourierController::Instance()->Info().CargoCourier; }
    void OnBringCargo() override { Calls.push_back("bring"); }
    void OnCollectCargo() override { Calls.push_back("collect"); }
    void Hide() override { Hidden = true; }

    FakeNavAgent Agent;
    std::vector<std::string> Calls;
    bool Hidden = false;
};

// What every fake station does alike: a target, a status and the courier visits.
template <typename Base>
class FakeStationBase : public Base {
public:
    // The point to stand on is also the point the target lies at, with no direction to face.
    explicit FakeStationBase(Vector2 stand) : Target(std::make_shared<G::CourierTarget>(stand, Vector3{stand.x, stand.y, 0})) {}
    bool IsActive() const override { return true; }
    G::StationStatus Status() const override { return StatusValue; }
    // Read at each call, so a test can put a map target in place of the default one before it
    // queues tasks.
    std::shared_ptr<G::ICourierTarget> FoodTarget() const override { return Target; }
    void OnCourierArrive(G::ICourier&) override { ++Arrivals; }
    void OnCourierLeave(G::ICourier&) override { ++Leaves; }
    void ShowHintOnce() override {}
    void ShowHintLoop() override {}
    void HideHint() override {}
    Engine::Routine AnimateAppear() override { return {}; }
    Engine::Routine AnimateUpgrade(G::UpgradeAttribute, float, float) override { return {}; }

    std::shared_ptr<G::CourierTarget> Target;
    // Stays as set, except that a garbage station changes it when it receives dishes.
    G::StationStatus StatusValue = G::StationStatus::READY;
    int Arrivals = 0;
    int Leaves = 0;
};

class FakeFoodStation final : public FakeStationBase<G::IFoodStation> {
public:
    // The number ready may be 0 for a station that only receives cargo or has yet to cook.
    FakeFoodStation(G::FoodType food, int ready, Vector2 stand = {1, 1}) : FakeStationBase(stand), Ready(ready) { StationInfo.FoodType = food; }
    const Quarvel::Core::Defs::FoodStationInfo& Info() const override { return StationInfo; }
    Engine::Signal<G::IFoodStation&>& OnClick() override { return click; }
    bool TryPutCargo(G::CargoType cargo) override {
        // Anything but a box is refused, and so is a box when AcceptsCargo is off. Cargo counts
        // accepted boxes only.
        if (!AcceptsCargo || cargo != G::CargoType::BOX) return false;
        ++Cargo;
        return true;
    }
    bool TryTakeFood() override {
        // Keeps the count from going below 0: with 1 ready the first call succeeds and the second
        // fails.
        if (Ready <= 0) return false;
        --Ready;
        return true;
    }
    std::int32_t ReadyFoodsCount() const override { return Ready; }

    Quarvel::Core::Defs::FoodStationInfo StationInfo;
    int Ready;
    bool AcceptsCargo = true;
    int Cargo = 0;

private:
    Engine::Signal<G::IFoodStation&> click;
};

class FakeGarbageStation final : public FakeStationBase<G::IGarbageStation> {
public:
    explicit FakeGarbageStation(bool allAtOnce, Vector2 stand = {2, 2}) : FakeStationBase(stand) { StationInfo.BringAllAtOnce = allAtOnce; }
    const Quarvel::Core::Defs::GarbageStationInfo& Info() const override { return StationInfo; }
    Engine::Signal<G::IGarbageStation&>& OnClick() override { return click; }
    // Accepts whatever it is given and stays in PROCESS until the test sets READY, so a test
    // decides how long the recycling lasts.
    bool TryPutGarbage(const G::DirtyDishes& dishes) override {
        Bands.push_back(dishes.TimerType);
        StatusValue = G::StationStatus::PROCESS;
        return true;
    }

    Quarvel::Core::Defs::GarbageStationInfo StationInfo;
    // In the order the dishes were handed over.
    std::vector<G::TimerType> Bands;

private:
    Engine::Signal<G::IGarbageStation&> click;
};

class FakeCargoStation final : public FakeStationBase<G::ICargoStation> {
public:
    explicit FakeCargoStation(Vector2 stand = {3, 3}) : FakeStationBase(stand) {}
    const Quarvel::Core::Defs::CargoStationInfo& Info() const override { return StationInfo; }
    Engine::Signal<G::ICargoStation&>& OnClick() override { return click; }
    void OnTargetSelected() override {}

    Quarvel::Core::Defs::CargoStationInfo StationInfo;

private:
    Engine::Signal<G::ICargoStation&> click;
};

// A client that takes one bag food per expected food; shared so that tasks can see it leave.
class FakeClient final : public G::IClient, public std::enable_shared_from_this<G::IClient> {
public:
    FakeClient(std::vector<G::FoodType> order, std::shared_ptr<G::ICourierTarget> target) : Expected(std::move(order)), Target(std::move(target)) {}
    const Quarvel::Core::Defs::OrderInfo& Info() const override { return info; }
    bool IsOver() const override { return Over; }
    bool CanReceiveFoods() const override { return !Over && !Expected.empty(); }
    bool CanGiveDishes() const override { return !Over && HasDishes; }
    // Gives what is still missing, not the order as first placed, because PutFoods removes from
    // the same list.
    const std::vector<G::FoodType>& Order() const override { return Expected; }
    std::shared_ptr<G::ICourierTarget> CourierTarget() const override { return Target; }
    std::vector<G::FoodType> PutFoods(const std::vector<G::FoodType>& items) override {
        std::vector<G::FoodType> taken;
        // Each match uses up one expected food. With SODA and FRIES expected, an offer of two
        // sodas takes the first, skips the second and leaves FRIES. The result lists what was
        // taken, so the caller knows what to remove from the bag.
        for (const auto food : items) {
            const auto it = std::find(Expected.begin(), Expected.end(), food);
            if (it == Expected.end()) continue;
            Expected.erase(it);
            taken.push_back(food);
        }
        return taken;
    }
    std::optional<G::DirtyDishes> TryTakeGargabe() override {
        // Dishes can be taken once: success clears them and makes the client over, after which it
        // neither gives dishes nor receives food. A fully served order alone does not make it
        // over.
        if (!CanGiveDishes()) return std::nullopt;
        HasDishes = false;
        Over = true;
        return G::DirtyDishes(G::TimerType::MEDIUM);
    }

    std::vector<G::FoodType> Expected;
    std::shared_ptr<G::ICourierTarget> Target;
    bool Over = false;
    bool HasDishes = false;

private:
    Quarvel::Core::Defs::OrderInfo info;
};

// One place to stand, with a direction only if the test gives one; without it the target has no
// facing.
inline std::shared_ptr<G::ICourierTarget> TargetAt(Vector2 stand, std::optional<float> facing = std::nullopt) {
    return std::make_shared<G::CourierTarget>(stand, Vector3{stand.x, stand.y, 0}, facing);
}

// The one penalty goes to both bringing and collecting. Cargo work is fixed at 1 s each way, which
// is four steps of 0.25 s.
inline Quarvel::Core::Defs::CourierDefs CourierSetup(int maxTasks, int bagSlots = 3, float penalty = 1.0f) {
    Quarvel::Core::Defs::CourierDefs defs;
    defs.FoodCourier.MaxTasks = maxTasks;
    defs.FoodCourier.BagSlots = bagSlots;
    defs.FoodCourier.BringPenaltySec = penalty;
    defs.FoodCourier.CollectPenaltySec = penalty;
    defs.CargoCourier.Speed = 2.0f;
    defs.CargoCourier.BringSec = 1.0f;
    defs.CargoCourier.CollectSec = 1.0f;
    return defs;
}

// A level-scope courier controller with fake couriers, stepped by hand.
class CouriersWorld : public LevelTestWorld {
protected:
    void SetUp() override {
        LevelTestWorld::SetUp();
        // A quarter of a second adds up exactly in floating point, so four steps make precisely 1
        // s and tests can expect exact update counts.
        App().SetFixedDeltaTime(0.25f);
        Ostrel::Events::EventManager::Subscribe<Quarvel::Events::CourierTasksChange>(
            nullptr, Ostrel::Events::EventManager::Action<Quarvel::Events::CourierTasksChange>::FromCallable([this](const auto&) { ++Changes; }));
    }
    // The controller comes first because the courier takes its number of bag slots from the
    // controller's settings, and registration needs both. Tests that walk a real courier build
    // their controller themselves and leave Courier null.
    void MakeController(Quarvel::Core::Defs::CourierDefs defs) {
        Controller = std::make_unique<G::CourierController>(std::move(defs));
        Controller->Init();
        Courier = std::make_unique<FakeFoodCourier>(Controller->Info().FoodCourier.BagSlots);
        Controller->RegisterFoodCourier(Courier.get());
    }
    void TearDown() override {
        // Table tests may have dropped the controller already, hence the check. The fake courier
        // is still alive at this point, so the controller never outlives the courier it was given.
        if (Controller) Controller->Reset();
        Controller.reset();
        LevelTestWorld::TearDown();
    }
    // One controller step per frame, with the frame's scaled time.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // The frame runs first, so agents have moved before the controller looks at its tasks.
            Frames(1);
            Controller->Update();
        }
    }
    std::vector<std::string> Queue() const {
        std::vector<std::string> kinds;
        for (const auto& task : Controller->FoodTasks()) {
            // The text of a type name depends on the compiler, for instance
            // N7Quarvel4Game10MoveToTaskE, so the class name is searched for inside it. No listed
            // name contains another, so at most one fits, and an unknown task keeps its raw name.
            std::string name = typeid(*task).name();
            for (const char* kind : {"MoveToTask", "CollectFoodTask", "BringFoodTask", "CollectGarbageTask", "BringGarbageTask"})
                if (name.find(kind) != std::string::npos) name = kind;
            kinds.push_back(name);
        }
        return kinds;
    }

    std::unique_ptr<G::CourierController> Controller;
    std::unique_ptr<FakeFoodCourier> Courier;
    // Goes up by one for each CourierTasksChange event since SetUp.
    int Changes = 0;
};

} // namespace CourierFakes
} // namespace QuarvelTest
