/*
 * Connects the level services to the boosters through an adapter that looks up the controller on
 * each question and answers false when there is none.
 */
#include "meta/BoosterSeams.h"

#include "game/level/LevelServices.h"
#include "meta/BoostersController.h"

#include <memory>

namespace Quarvel::Core::State {

bool IsLiveBoosterActive(BoosterName booster) {
    BoostersController* boosters = BoostersController::Instance();
    return boosters && boosters->IsBoosterActive(booster);
}

void BindLevelBoosterSeams() {
    Game::LevelServices::Current().Boosters = std::make_shared<LiveBoosterState<Game::IBoosterState>>();
}

} // namespace Quarvel::Core::State
