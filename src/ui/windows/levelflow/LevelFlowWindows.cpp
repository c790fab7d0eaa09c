/*
 * Turns the level flow's requests into windows on the WindowManager. Most requests return the
 * queue's routine for the flow to wait on, with a callback that fills the window through its Show
 * method; the pause window is shown directly and gives nothing to wait for. The object has no
 * fields, so what a window needs travels in its callback.
 */
#include "ui/windows/levelflow/LevelFlowWindows.h"

#include "ui/WindowManager.h"
#include "ui/windows/JournalWindow.h"
#include "ui/windows/additional/AdditionalWindow.h"
#include "ui/windows/levelflow/LevelFailedWindow.h"
#include "ui/windows/levelflow/ObjectivesWindow.h"
#include "ui/windows/levelflow/PauseWindow.h"
#include "ui/windows/levelflow/RetryLevelWindow.h"
#include "ui/windows/levelflow/StartLevelWindow.h"
#include "ui/windows/levelflow/WinWindow.h"
#include "ui/windows/rewards/RateUsWindow.h"

#include <memory>

namespace Quarvel::UI {

void LevelFlowWindows::Register() { Game::LevelFlowSeams::SetWindows(std::make_shared<LevelFlowWindows>()); }

Engine::Routine LevelFlowWindows::OneLifeOffer() {
    return WindowManager::EnqueueWindowCoroutine<AdditionalWindow>([](AdditionalWindow& w) { w.ShowOneLive(); });
}

// The UI:: prefix is needed: inside this class the plain name finds the method, not the window
// class.
Engine::Routine LevelFlowWindows::StartLevelWindow() { return WindowManager::EnqueueWindowCoroutine<UI::StartLevelWindow>(); }

// The level is copied: the window may outlive the caller's reference.
Engine::Routine LevelFlowWindows::ObjectivesWindow(const LevelInfo& levelInfo) {
    return WindowManager::EnqueueWindowCoroutine<UI::ObjectivesWindow>([levelInfo](UI::ObjectivesWindow& w) { w.Show(levelInfo); });
}

Engine::Routine LevelFlowWindows::WinWindow(const LevelInfo& levelInfo, std::int32_t coins, std::int32_t levelIndex) {
    // Passing the index picks the three-argument Show, so the title follows the caller's level and
    // not the current one in ProgressController.
    return WindowManager::EnqueueWindowCoroutine<UI::WinWindow>(
        [levelInfo, coins, levelIndex](UI::WinWindow& w) { w.Show(levelInfo, coins, levelIndex); });
}

Engine::Routine LevelFlowWindows::LevelFailedWindow(ObjectiveType reason) {
    // Captured by value, as the callback may run after this call has returned.
    return WindowManager::EnqueueWindowCoroutine<UI::LevelFailedWindow>([reason](UI::LevelFailedWindow& w) { w.Show(reason); });
}

Engine::Routine LevelFlowWindows::RetryLevelWindow(const LevelInfo& levelInfo) {
    return WindowManager::EnqueueWindowCoroutine<UI::RetryLevelWindow>([levelInfo](UI::RetryLevelWindow& w) { w.Show(levelInfo); });
}

Engine::Routine LevelFlowWindows::RateUsWindow() { return WindowManager::EnqueueWindowCoroutine<UI::RateUsWindow>(); }

Engine::Routine LevelFlowWindows::JournalWindow(Meta::UpgradeType upgrade) {
    return WindowManager::EnqueueWindowCoroutine<UI::JournalWindow>([upgrade](UI::JournalWindow& w) { w.Show(upgrade); });
}

void LevelFlowWindows::ShowPauseWindow() {
    // The back key during play; the pause window's own back key closes it again.
    if (WindowManager::Instance().ContainWindow(WindowType::PauseWindow)) return;
    WindowManager::ShowWindow<PauseWindow>();
}

} // namespace Quarvel::UI
