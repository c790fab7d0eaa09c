#pragma once

#include "game/flow/LevelFlowSeams.h"

namespace Quarvel::Scenes {

// The level flow's windows through the window manager, each queued behind the windows up.
class LevelFlowWindows final : public Game::ILevelFlowWindows {
public:
    Engine::Routine OneLifeOffer() override;
    Engine::Routine StartLevelWindow() override;
    Engine::Routine ObjectivesWindow(const LevelInfo& levelInfo) override;
    Engine::Routine WinWindow(const LevelInfo& levelInfo, std::int32_t coins) override;
    Engine::Routine LevelFailedWindow(ObjectiveType reason) override;
    Engine::Routine RetryLevelWindow(const LevelInfo& levelInfo) override;
    Engine::Routine RateUsWindow() override;
    Engine::Routine JournalWindow(Meta::UpgradeType upgrade) override;
    void ShowPauseWindow() override;
};

} // namespace Quarvel::Scenes
