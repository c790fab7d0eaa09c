/*
 * Reports the truck's arrival to the depot within Start, so the task is done without waiting for
 * an Update.
 */
#include "game/stations/ActivateCargoStation.h"

#include "core/utils/Exceptions.h"
#include "game/stations/ICourier.h"
#include "game/stations/IStation.h"

namespace Quarvel::Game {

void ActivateCargoStation::Start() {
    if (_status != TaskStatus::NONE) throw Core::Utils::InvalidOperationException("");
    station.OnCourierArrive(courier);
    _status = TaskStatus::DONE;
}

} // namespace Quarvel::Game
