/*
 * Times the truck's loading and unloading by counting down seconds from the courier's definitions,
 * while the controller calls Start once and then Update per frame until the status changes.
 */
#include "game/couriers/CargoTasks.h"

#include "core/utils/EnumTraits.h"
#include "engine/Log.h"
#include "game/couriers/ICourier.h"

namespace Quarvel::Game {

void CollectCargoTask::Start() {
    BeginStart();
    time = courier.Info().CollectSec;
    courier.OnCollectCargo();
    _status = TaskStatus::PROGRESS;
}

void CollectCargoTask::Update(float dt) {
    time -= dt;
    if (time > 0.0f) return;
    // The depot hears of the departure when loading ends, and a depot that is gone does not block
    // the task.
    if (auto* depot = source.Get()) depot->OnCourierLeave(courier);
    _status = TaskStatus::DONE;
}

void BringCargoTask::Start() {
    BeginStart();
    _status = TaskStatus::PROGRESS;
}

void BringCargoTask::Update(float dt) {
    // An empty time marks the first update: the box is handed over before the unloading countdown
    // begins.
    if (!time) {
        auto* food = station.Get();
        if (!food || !food->TryPutCargo(CargoType::BOX)) {
            const std::string name =
                food ? Core::Utils::EnumTraits<FoodType>::ToString(food->Info().FoodType) : std::string("a station that is gone");
            Engine::Log::Error("{0} for {1} failed", "BringCargoTask", name);
            _status = TaskStatus::FAIL;
            return;
        }
        time = courier.Info().BringSec;
        courier.OnBringCargo();
        return;
    }
    *time -= dt;
    if (*time <= 0.0f) _status = TaskStatus::DONE;
}

} // namespace Quarvel::Game
