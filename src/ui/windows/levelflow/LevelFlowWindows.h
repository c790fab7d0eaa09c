#pragma once

#include "game/flow/LevelFlowSeams.h"

namespace Quarvel::UI {

// The level flow's windows: each is queued behind the windows already up, and its routine ends
// once the window has hidden (at once when it could not open).
class LevelFlowWindows final : public Game::ILevelFlowWindows {
public:
    // Makes these the windows of the level flow (the scene calls it when it is built).
    static void Register();

    Engine::Routine OneLifeOffer() override;
    Engine::Routine StartLevelWindow() override;
    Engine::Routine ObjectivesWindow(const LevelInfo& levelInfo) override;
    Engine::Routine WinWindow(const LevelInfo& levelInfo, std::int32_t coins, std::int32_t levelIndex) override;
    Engine::Routine LevelFailedWindow(ObjectiveType reason) override;
    Engine::Routine RetryLevelWindow(const LevelInfo& levelInfo) override;
    Engine::Routine RateUsWindow() override;
    Engine::Routine JournalWindow(Meta::UpgradeType upgrade) override;
    void ShowPauseWindow() override;
};

} // namespace Quarvel::UI
