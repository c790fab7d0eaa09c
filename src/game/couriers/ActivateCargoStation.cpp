#include "game/couriers/ActivateCargoStation.h"

#include "game/couriers/ICourier.h"
#include "game/stations/IStation.h"

namespace Quarvel::Game {

// Finishes within Start, without a PROGRESS phase, and is done even if the station is gone.
void ActivateCargoStation::Start() {
    BeginStart();
    if (auto* depot = station.Get()) depot->OnCourierArrive(courier);
    _status = TaskStatus::DONE;
}

} // namespace Quarvel::Game
