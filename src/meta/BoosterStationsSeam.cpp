/*
 * Gives the stations their own adapter, which holds no controller and asks through
 * IsLiveBoosterActive.
 */
#include "meta/BoosterSeams.h"

#include "game/stations/StationsSeams.h"

#include <memory>

namespace Quarvel::Core::State {

void BindStationsBoosterSeam() { Game::StationsSeams::SetBoosters(std::make_shared<LiveBoosterState<Game::IBoosterState>>()); }

} // namespace Quarvel::Core::State
