/*
 * Carries out what the food courier does at stations and clients. Start moves a new task to
 * PROGRESS, or to FAIL when a food station is gone, and Update is then called each frame until the
 * task reaches DONE or FAIL. The bag is the state the tasks share: what one collects, a later one
 * hands over. Stations and clients may vanish while a trip waits, so the tasks fetch them through
 * Get and handle null.
 */
#include "game/couriers/FoodTasks.h"

#include "engine/Log.h"
#include "game/clients/IClient.h"
#include "game/couriers/CourierController.h"
#include "game/couriers/ICourier.h"
#include "game/couriers/ICourierBag.h"

namespace Quarvel::Game {

namespace {

// Collect and packing times count down in the frame they are set and end at 0 or less.
void CountDownWork(float& time, float dt, TaskStatus& status) {
    // With 0.5 seconds left and frames of 0.25 the second call ends the work, whereas
    // CountDownPenalty would fail the task on the third.
    time -= dt;
    if (time <= 0.0f) status = TaskStatus::DONE;
}

} // namespace

void CollectFoodTask::Start() {
    BeginStart();
    auto* food = station.Get();
    if (!food) {
        Engine::Log::Warning("{0}: CollectFoodTask for a station that is gone", courier.DisplayName());
        _status = TaskStatus::FAIL;
        return;
    }
    const auto& info = food->Info();
    // The order of the tests decides the message: a station without food is reported as that even
    // when the bag is full too.
    if (food->Status() == StationStatus::WAIT_SERVICE) {
        penaltyTime = courier.Info().CollectPenaltySec;
    } else if (food->ReadyFoodsCount() <= 0 && !info.ArriveToCook) {
        courier.OnFailCollect(info.FoodType);
        // Every trip not yet started goes, this one included: the status is still NONE here.
        if (auto* controller = CourierController::Instance()) controller->ClearFutureFoodTasks();
    } else if (!courier.Bag().HasEmptySlot()) {
        penaltyTime = courier.Info().CollectPenaltySec;
        courier.OnFailCollect(FoodType::NONE);
    }
    _status = TaskStatus::PROGRESS;
}

void CollectFoodTask::Update(float dt) {
    if (penaltyTime) {
        CountDownPenalty(*penaltyTime, dt);
        return;
    }
    if (!collectTime) {
        auto* food = station.Get();
        if (!food) {
            _status = TaskStatus::FAIL;
            return;
        }
        // The slot is tested first because TryTakeFood already takes the food from the station and
        // Add throws on a full bag. Until both succeed the task stays in PROGRESS and tries again
        // next frame.
        if (!courier.Bag().HasEmptySlot() || !food->TryTakeFood()) return;
        const FoodType type = food->Info().FoodType;
        courier.Bag().Add(std::make_shared<Food>(type));
        collectTime = courier.OnCollectFood(type);
    }
    CountDownWork(*collectTime, dt, _status);
}

void BringFoodTask::Start() {
    BeginStart();
    _status = TaskStatus::PROGRESS;
}

void BringFoodTask::Update(float dt) {
    if (!wasPutFoods) {
        PutAllFoods();
        return;
    }
    // Unlike CountDownPenalty this ends in DONE, after a failed hand-over too.
    if (penaltyTime > 0.0f) penaltyTime -= dt;
    else _status = TaskStatus::DONE;
}

void BringFoodTask::PutAllFoods() {
    wasPutFoods = true;
    auto* receiver = client.Get();
    if (!receiver || receiver->IsOver()) {
        penaltyTime = courier.Info().BringPenaltySec;
        courier.OnFailBring();
        return;
    }
    auto& bag = courier.Bag();
    // Order is read again after PutFoods as what is still missing, so the full size is noted
    // first. An order of 2 with 2 accepted reports true below, an order of 1 reports false.
    const std::size_t expected = receiver->Order().size();
    std::vector<const BagItem*> items;
    for (const auto& item : bag.Items()) items.push_back(item.get());
    const std::vector<FoodType> accepted = receiver->PutFoods(items);
    for (const FoodType food : accepted) bag.RemoveItem(food);
    const auto& missing = receiver->Order();
    if (missing.empty()) {
        courier.OnSuccessBring(expected > 1 && accepted.size() == expected);
        return;
    }
    courier.OnFailBring(missing.front());
    // A part delivery shows the failure but adds no wait: penaltyTime stays 0 and the next Update
    // ends the task.
    if (accepted.empty()) penaltyTime = courier.Info().BringPenaltySec;
}

void CollectGarbageTask::Start() {
    BeginStart();
    auto& bag = courier.Bag();
    std::optional<DirtyDishes> dishes;
    auto* giver = client.Get();
    if (bag.HasEmptySlot() && giver) dishes = giver->TryTakeGargabe();
    if (dishes) {
        bag.Add(std::make_shared<DirtyDishes>(*dishes));
        collectTime = courier.OnCollectFood(FoodType::RECYCLE);
    } else {
        if (client.IsOver()) courier.OnFailCollect();
        else courier.OnFailCollect(FoodType::NONE);
        penaltyTime = courier.Info().CollectPenaltySec;
    }
    _status = TaskStatus::PROGRESS;
}

void CollectGarbageTask::Update(float dt) {
    // Start sets exactly one of the two times, so without a penalty collectTime has a value.
    if (penaltyTime) CountDownPenalty(*penaltyTime, dt);
    else CountDownWork(*collectTime, dt, _status);
}

bool BringGarbageTask::Refers(const IStation& other) const {
    // Refers compares bare addresses, so the station must first be cast to the interface type that
    // the reference was built from.
    const auto* garbage = dynamic_cast<const IGarbageStation*>(&other);
    return garbage && station.Refers(garbage);
}

void BringGarbageTask::Start() {
    BeginStart();
    auto* garbage = station.Get();
    auto& bag = courier.Bag();
    int accepted = 0;
    if (garbage) {
        const bool allAtOnce = garbage->Info().BringAllAtOnce;
        // Removing inside the loop skips nothing, as items keep their slots. With dishes accepted
        // from slots 0 and 2, BringAllAtOnce empties both; otherwise the loop stops after slot 0.
        for (int i = 0; i < static_cast<int>(bag.Items().size()); ++i) {
            const auto* dishes = dynamic_cast<const DirtyDishes*>(bag.Items()[static_cast<std::size_t>(i)].get());
            if (!dishes || dishes->Food != FoodType::RECYCLE || !garbage->TryPutGarbage(*dishes)) continue;
            bag.RemoveAt(i);
            ++accepted;
            if (!allAtOnce) break;
        }
    }
    if (accepted > 0) {
        courier.OnSuccessBring(false);
    } else {
        penaltyTime = courier.Info().BringPenaltySec;
        courier.OnFailBring(garbage ? garbage->Info().GarbageType : FoodType::RECYCLE);
    }
    _status = TaskStatus::PROGRESS;
}

void BringGarbageTask::Update(float dt) {
    if (penaltyTime) {
        CountDownPenalty(*penaltyTime, dt);
        return;
    }
    // The task holds on until the station is READY again; a station that has gone ends the wait as
    // DONE.
    const auto* garbage = station.Get();
    if (!garbage || garbage->Status() == StationStatus::READY) _status = TaskStatus::DONE;
}

} // namespace Quarvel::Game
