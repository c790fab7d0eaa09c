#pragma once

#include "game/flow/LevelFlowSeams.h"

namespace Quarvel::Tutorials {

// The level flow's tutorials: the loaded scene's holder (none, nothing to show). The activity
// ends when the started tutorial completes or is stopped.
class TutorialsFlowAdapter final : public Game::ITutorialsHolder {
public:
    bool TryStartLobbyTutorial(Engine::Routine& activity) override;
    bool TryStartAfterLevelTutorial(Engine::Routine& activity) override;
};

} // namespace Quarvel::Tutorials
