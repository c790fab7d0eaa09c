/*
 * Keeps one list entry per hold and treats the game as paused while the list is not empty. Each
 * change reads the paused state first, so Game_Paused fires only when that state really flips. The
 * time scale is written before the event, so listeners already see the new value.
 */
#include "core/PauseController.h"

#include "engine/Application.h"
#include "engine/Time.h"
#include "events/EventManager.h"
#include "events/TimeEvents.h"

#include <algorithm>

namespace Quarvel::Core {

void PauseController::PauseBy(const void* holder) {
    const bool wasPaused = IsPaused();
    pauseHolders.push_back(holder);
    Engine::Time::SetTimeScale(0.0f);
    if (!wasPaused) Ostrel::Events::EventManager::Fire(Events::Game_Paused(true));
}

void PauseController::UnpauseBy(const void* holder) {
    const bool wasPaused = IsPaused();
    // With holds A, A, B, releasing A leaves B and the game stays paused; releasing B then resumes
    // it.
    std::erase(pauseHolders, holder);
    if (IsPaused()) return;
    Resume(wasPaused);
}

void PauseController::UnpauseAll() {
    const bool wasPaused = IsPaused();
    pauseHolders.clear();
    Resume(wasPaused);
}

void PauseController::Resume(bool wasPaused) {
    Engine::Time::SetTimeScale(1.0f);
    if (wasPaused) Ostrel::Events::EventManager::Fire(Events::Game_Paused(false));
}

void PauseController::Reset() {
    StateController::Reset();
    // At shutdown the engine is already gone: there is no time scale left to restore.
    if (!Engine::Application::Exists()) {
        pauseHolders.clear();
        return;
    }
    UnpauseAll();
}

} // namespace Quarvel::Core
