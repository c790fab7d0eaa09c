/*
 * Keeps two task queues, one for the food courier and one for the truck, and advances the head of
 * each by one step per Update. The TryAdd methods append a trip as a move followed by its action,
 * once the trip limit allows it; the cargo methods append without a limit. Couriers register
 * themselves and are held as raw pointers, so a courier that unregisters takes its queue with it.
 * Whenever a task ends, trips to clients who can no longer be served are swept from the food
 * queue.
 */
#include "game/couriers/CourierController.h"

#include "core/config/UpgradeableAssets.h"
#include "core/config/defs/DefsController.h"
#include "core/utils/Exceptions.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "events/EventManager.h"
#include "events/LevelEvents.h"
#include "game/clients/IClient.h"
#include "game/couriers/ActivateCargoStation.h"
#include "game/couriers/CargoTasks.h"
#include "game/couriers/CourierTarget.h"
#include "game/couriers/FoodTasks.h"
#include "game/couriers/ICourier.h"
#include "game/couriers/ICourierBag.h"
#include "game/couriers/MoveToTask.h"
#include "game/level/LevelServices.h"
#include "game/stations/IStation.h"
#include "game/stations/StationsController.h"
#include "game/stations/StationsSeams.h"
#include "meta/upgrades/UpgradeValues.h"

#include <algorithm>

namespace Quarvel::Game {

using Meta::UpgradeType;
using Meta::UpgradeValues;

void CourierController::Init() { subscriptions.Add<Events::Level_WillEnd>(this, &CourierController::OnLevelWillEnd); }

void CourierController::Reset() {
    subscriptions.Clear();
    foodCourier = nullptr;
    cargoCourier = nullptr;
    foodTasks.clear();
    cargoTasks.clear();
    AController::Reset();
}

const Core::Defs::CourierDefs& CourierController::Info() const {
    // Definitions set on the controller itself win over the loaded ones.
    if (_defs) return *_defs;
    auto* defs = Core::DefsController::Instance();
    if (!defs) throw Core::Utils::InvalidOperationException("CourierController: no definitions are loaded");
    return defs->DefsHolder().CourierDefs;
}

void CourierController::RegisterFoodCourier(IFoodCourier* courier) { foodCourier = courier; }
void CourierController::RegisterCargoCourier(ICargoCourier* courier) { cargoCourier = courier; }

// Both sides are compared as addresses of the whole object, so the caller must pass such an
// address too. A courier that is not the registered one changes nothing.
void CourierController::UnregisterCourier(const void* courier) {
    if (courier == nullptr) return;
    if (foodCourier && dynamic_cast<const void*>(foodCourier) == courier) {
        foodCourier = nullptr;
        foodTasks.clear();
    }
    if (cargoCourier && dynamic_cast<const void*>(cargoCourier) == courier) {
        cargoCourier = nullptr;
        // The cargo tasks hold references to the truck, so they must not outlive its registration.
        cargoTasks.clear();
    }
}

IFoodCourier& CourierController::RequireFoodCourier() const {
    if (!foodCourier) throw Core::Utils::InvalidOperationException("");
    return *foodCourier;
}

ICargoCourier& CourierController::RequireCargoCourier() const {
    if (!cargoCourier) throw Core::Utils::InvalidOperationException("");
    return *cargoCourier;
}

// Queues the move and its action together or not at all. A missing courier throws, while a full
// queue or a null target returns false and leaves the queue as it was.
bool CourierController::TryAddFoodTrip(const std::shared_ptr<ICourierTarget>& target, TaskPtr action) {
    auto& courier = RequireFoodCourier();
    if (!CanAddFoodTask()) return false;
    if (!target) {
        // A station or client not yet on the map: the tap does nothing.
        Engine::Log::Error("CourierController: a trip to a target without a courier target is refused");
        return false;
    }
    foodTasks.push_back(std::make_shared<MoveToTask>(target, courier));
    foodTasks.push_back(std::move(action));
    Ostrel::Events::EventManager::Fire(Events::CourierTasksChange{});
    return true;
}

bool CourierController::TryAddCollectFoodTask(IFoodStation& station) {
    auto& courier = RequireFoodCourier();
    return TryAddFoodTrip(station.FoodTarget(), std::make_shared<CollectFoodTask>(courier, station));
}

bool CourierController::TryAddBringFoodTask(IClient& client) {
    auto& courier = RequireFoodCourier();
    // The task is built first because the target is read through its client reference; if the trip
    // is refused, the task is simply dropped.
    auto task = std::make_shared<BringFoodTask>(courier, client);
    return TryAddFoodTrip(task->Client().Target(), task);
}

bool CourierController::TryAddCollectGarbageTask(IClient& client) {
    auto& courier = RequireFoodCourier();
    auto task = std::make_shared<CollectGarbageTask>(courier, client);
    return TryAddFoodTrip(task->Client().Target(), task);
}

bool CourierController::TryAddBringGarbageTask(IGarbageStation& station) {
    auto& courier = RequireFoodCourier();
    return TryAddFoodTrip(station.FoodTarget(), std::make_shared<BringGarbageTask>(courier, station));
}

void CourierController::AddCargoCollectTask(ICargoStation& station) {
    auto& truck = RequireCargoCourier();
    cargoTasks.push_back(std::make_shared<MoveToTask>(station.FoodTarget(), truck));
    cargoTasks.push_back(std::make_shared<CollectCargoTask>(truck, station));
}

// One delivery is four tasks in a fixed order: drive to the food station, unload, drive back,
// report to the depot. Loading is queued separately by AddCargoCollectTask.
void CourierController::AddBringCargoTask(ICargoStation& source, IFoodStation& destination) {
    auto& truck = RequireCargoCourier();
    cargoTasks.push_back(std::make_shared<MoveToTask>(destination.FoodTarget(), truck));
    cargoTasks.push_back(std::make_shared<BringCargoTask>(truck, destination));
    cargoTasks.push_back(std::make_shared<MoveToTask>(source.FoodTarget(), truck));
    cargoTasks.push_back(std::make_shared<ActivateCargoStation>(truck, source));
}

bool CourierController::CanAddFoodTask() const {
    const auto& tutorials = LevelServices::Current().Tutorials;
    const int limit = tutorials && tutorials->IsTutorialActive() ? 1 : Info().FoodCourier.MaxTasks;
    // A limit of zero or less means no limit. With a limit of 2, two waiting moves refuse a third
    // trip; during a tutorial one move is enough to refuse.
    return limit <= 0 || CountFoodMoveTasks() < limit;
}

// Each trip has one move, so moves stand for trips. A finished move has left the queue, so a trip
// whose action is still running no longer counts towards the limit.
int CourierController::CountFoodMoveTasks() const {
    return static_cast<int>(std::count_if(foodTasks.begin(), foodTasks.end(), [](const TaskPtr& t) { return dynamic_cast<MoveToTask*>(t.get()); }));
}

void CourierController::ClearAllFoodTasks() {
    if (foodTasks.empty()) return;
    // Held here so that a task clearing the queue from inside its own step outlives the clear.
    const TaskPtr head = foodTasks.front();
    // A head that has not started, or has already ended, is dropped without a Cancel call.
    if (head->Status() == TaskStatus::PROGRESS) head->Cancel();
    foodTasks.clear();
    Ostrel::Events::EventManager::Fire(Events::CourierTasksChange{});
}

void CourierController::ClearFutureFoodTasks() {
    // Status NONE means not started. A move under way stays, but the action queued behind it has
    // not started and goes too.
    std::erase_if(foodTasks, [](const TaskPtr& t) { return t->Status() == TaskStatus::NONE; });
    Ostrel::Events::EventManager::Fire(Events::CourierTasksChange{});
}

void CourierController::Update() {
    if (cargoCourier) {
        auto* stations = StationsController::Instance();
        const bool needsService = stations && std::any_of(stations->FoodStations().begin(), stations->FoodStations().end(),
                                                          [](const IFoodStation* s) { return s->Info().ServiceType.has_value(); });
        // With no food station that has a service type, or no stations controller, the truck is
        // retired: it is forgotten, its queue is emptied and its object is hidden. This block is
        // then skipped until another truck registers.
        if (!needsService) {
            auto* truck = std::exchange(cargoCourier, nullptr);
            cargoTasks.clear();
            truck->Hide();
        }
    }
    UpdateQueue(foodTasks);
    UpdateQueue(cargoTasks);
}

// Takes one step per call, so a task is started, updated and removed in separate calls. A task
// that is done within Start, such as ActivateCargoStation, is started in one call and removed in
// the next, and its successor starts in the third.
void CourierController::UpdateQueue(std::vector<TaskPtr>& tasks) {
    if (tasks.empty()) return;
    // The head stays alive for this step even when it empties its own queue.
    const TaskPtr head = tasks.front();
    switch (head->Status()) {
    case TaskStatus::DONE:
    case TaskStatus::FAIL:
        if (!tasks.empty() && tasks.front() == head) tasks.erase(tasks.begin());
        // Runs after the ended head is gone, and also when the ended task was the truck's, though
        // it sweeps the food queue alone.
        SweepExpiredTasks();
        Ostrel::Events::EventManager::Fire(Events::CourierTasksChange{});
        break;
    case TaskStatus::PROGRESS:
        head->Update(Engine::Time::DeltaTime());
        break;
    case TaskStatus::NONE:
        head->Start();
        break;
    default:
        throw Core::Utils::InvalidOperationException("CourierController: a task has an unknown status");
    }
}

void CourierController::SweepExpiredTasks() {
    expiredTargets.clear();
    // Walks from the back so that erasing does not shift the entries still to be checked.
    for (auto index = foodTasks.size(); index-- > 0;) {
        const ICourierTask* task = foodTasks[index].get();
        const ClientRef* client = nullptr;
        // A bring task expires when its client can't receive food, and the garbage task below when
        // its client can't give dishes; other tasks are kept.
        if (const auto* bring = dynamic_cast<const BringFoodTask*>(task); bring && !bring->Client().CanReceiveFoods()) client = &bring->Client();
        if (const auto* collect = dynamic_cast<const CollectGarbageTask*>(task); collect && !collect->Client().CanGiveDishes())
            client = &collect->Client();
        if (!client) continue;
        // Taken before the erase, because client points into the task that is about to go.
        const ICourierTarget* target = client->Target().get();
        expiredTargets.insert(target);
        const auto first = foodTasks.begin() + static_cast<std::ptrdiff_t>(index);
        // Only the trip's own move goes: another client may wait at the same place.
        const auto* move = index > 0 ? dynamic_cast<const MoveToTask*>(foodTasks[index - 1].get()) : nullptr;
        if (move && move->Target().get() == target) {
            foodTasks.erase(first - 1, first + 1);
            // Skips the erased move. With four tasks and an expired action at index 3, entries 2
            // and 3 go and index becomes 2, so the loop reads entry 1 next; without this step it
            // would read entry 2 of a queue of two.
            --index;
        } else {
            // The action stands alone when its move has already finished and left the queue.
            foodTasks.erase(first);
        }
    }
}

void CourierController::OnLevelWillEnd(const Events::Level_WillEnd& e) {
    if (!foodCourier) return;
    // The queue is emptied on a loss as well; the courier is told about a win alone, and after the
    // clear.
    ClearAllFoodTasks();
    if (e.Win) foodCourier->OnLevelWin();
}

// Without a registered courier the bag counts as holding nothing and having no room.
std::int32_t CourierController::CountItemsInBag(FoodType food) const { return foodCourier ? foodCourier->Bag().CountItems(food) : 0; }
bool CourierController::HasFoodInBag(FoodType food) const { return foodCourier && foodCourier->Bag().HasItem(food); }
bool CourierController::HasEmptySlotInBag() const { return foodCourier && foodCourier->Bag().HasEmptySlot(); }

bool CourierController::HasCollectFoodTask(FoodType food) const {
    return std::any_of(foodTasks.begin(), foodTasks.end(), [food](const TaskPtr& t) {
        const auto* collect = dynamic_cast<const CollectFoodTask*>(t.get());
        // The station is null for other task types and for a station that is gone, and neither
        // matches.
        const auto* station = collect ? collect->TargetStation() : nullptr;
        return station && station->Info().FoodType == food;
    });
}

bool CourierController::HasBringFoodTask(const IClient& client) const {
    return std::any_of(foodTasks.begin(), foodTasks.end(), [&client](const TaskPtr& t) {
        const auto* bring = dynamic_cast<const BringFoodTask*>(t.get());
        return bring && bring->Client().Refers(client);
    });
}

bool CourierController::HasBringRecycleTask(const IStation& station) const {
    return std::any_of(foodTasks.begin(), foodTasks.end(), [&station](const TaskPtr& t) {
        const auto* bring = dynamic_cast<const BringGarbageTask*>(t.get());
        return bring && bring->Refers(station);
    });
}

float CourierController::SuperStaffMul() { return StationsSeams::IsBoosterActive(Core::State::BoosterName::SuperStaff) ? 1.5f : 1.0f; }

float CourierController::GetFoodCourierCurSpeed() const {
    const auto velocity = UpgradeValues::GetUpgradableValue<Configs::VelocityConfig>(UpgradeType::ScooterImprovement, UpgradeAttribute::MaxSpeed);
    // At 4 units per second an active SuperStaff booster gives 4 * 1.5 = 6.
    return velocity.UnitsPerSec * SuperStaffMul();
}

namespace {

// A routine with no work, so that a true result of TryAnimateScooterUpgrade comes with a routine
// that can be awaited.
Engine::Routine EndAtOnce() { co_return; }

} // namespace

// Returns false and leaves the routine untouched when no tier is waiting to be shown. With tier 1
// shown and tier 3 owned, one animation goes from the speed of tier 1 straight to that of tier 3.
bool CourierController::TryAnimateScooterUpgrade(Engine::Routine& routine) {
    const std::int32_t owned = UpgradeValues::GetCurUpgradeTier(UpgradeType::ScooterImprovement);
    const std::int32_t shown = UpgradeValues::GetShownUpgradeTier(UpgradeType::ScooterImprovement);
    if (owned <= shown) return false;
    // Marked as shown before the animation starts, so a second call returns false even if the
    // first animation is still running or there was nothing to animate.
    UpgradeValues::SetUpgradeShownTier(UpgradeType::ScooterImprovement, owned);
    const float oldSpeed =
        UpgradeValues::GetUpgradableShopValue<Configs::VelocityConfig>(UpgradeType::ScooterImprovement, UpgradeAttribute::MaxSpeed, shown);
    const float newSpeed =
        UpgradeValues::GetUpgradableShopValue<Configs::VelocityConfig>(UpgradeType::ScooterImprovement, UpgradeAttribute::MaxSpeed, owned);
    // Equal speeds or a missing courier still count as handled, with a routine that ends at once.
    if (oldSpeed != newSpeed && foodCourier) routine = foodCourier->AnimateUpgrade(UpgradeAttribute::MaxSpeed, oldSpeed, newSpeed);
    else routine = EndAtOnce();
    // Covers a courier that hands back no valid routine.
    if (!routine.Valid()) routine = EndAtOnce();
    return true;
}

} // namespace Quarvel::Game
