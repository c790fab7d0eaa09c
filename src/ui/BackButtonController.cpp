/*
 * Offers a released back key to three handlers in turn and stops at the first that gives a
 * command. The order in the array is the priority: tutorial, top window, level. An empty command
 * passes the key on, so the tutorial swallows the key with a command that exists but does nothing.
 */
#include "ui/BackButtonController.h"

#include "core/PauseController.h"
#include "engine/ui/EventSystem.h"
#include "game/level/LevelController.h"
#include "ui/WindowManager.h"

namespace Quarvel::UI {

bool BackButtonHandler::TryHandle() {
    auto command = GetCommand();
    if (!command) return false;
    command();
    return true;
}

ICommandCreator::Command TutorHandler::GetCommand() {
    if (_isTutorialActive && _isTutorialActive()) return [] {}; // IgnoreBackButton
    return {};
}

ICommandCreator::Command WindowsHandler::GetCommand() {
    auto* manager = WindowManager::Existing();
    const auto top = manager ? manager->CurrentWindow() : nullptr;
    if (!top) return {};
    const auto creator = top->CommandCreator();
    return creator ? creator->CreateCommand() : ICommandCreator::Command{};
}

ICommandCreator::Command GameHandler::GetCommand() {
    if (!_openPauseWindow) return {};
    // A given query replaces the level controller's answer; with neither a query nor a controller,
    // no level counts as being played.
    if (_isPlayingLevel) {
        if (!_isPlayingLevel()) return {};
    } else {
        const auto* level = Core::AController<Game::LevelController>::Instance();
        if (!level || !level->IsPlayingLevel()) return {};
    }
    const auto* pause = Core::AController<Core::PauseController>::Instance();
    // Without a pause controller the level counts as not paused.
    if (pause && pause->IsPaused()) return {};
    return _openPauseWindow;
}

BackButtonController::BackButtonController(Hooks hooks)
    : handlers{std::make_unique<TutorHandler>(std::move(hooks.IsTutorialActive)), std::make_unique<WindowsHandler>(),
               std::make_unique<GameHandler>(std::move(hooks.IsPlayingLevel), std::move(hooks.OpenPauseWindow))} {}

void BackButtonController::Update() {
    if (!Engine::UI::EventSystem::Current().BackKeyUpThisFrame()) return;
    for (auto& handler : handlers) {
        if (handler->TryHandle()) return;
    }
}

} // namespace Quarvel::UI
