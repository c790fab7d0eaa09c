/*
 * Guards the one-time start of a task and runs down its penalty, failing it on the call after
 * zero.
 */
#include "game/couriers/CourierTask.h"

#include "core/utils/Exceptions.h"

namespace Quarvel::Game {

void CourierTask::BeginStart() const {
    if (_status != TaskStatus::NONE) throw Core::Utils::InvalidOperationException("");
}

void CourierTask::CountDownPenalty(float& penalty, float dt) {
    if (penalty > 0.0f) penalty -= dt;
    else _status = TaskStatus::FAIL;
}

} // namespace Quarvel::Game
