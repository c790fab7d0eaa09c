/*
 * Shows the level canvas, the lobby canvas or neither, as bus events direct. Awake hides both and
 * subscribes, after which SwitchUI makes each change; OnDestroy ends the subscriptions.
 */
#include "game/flow/CanvasManager.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "events/LevelEvents.h"
#include "events/WindowEvents.h"
#include "ui/WindowController.h"

namespace Quarvel::Game {

void CanvasManager::Awake() {
    SwitchUI(UIType::HIDDEN);
    subscriptions.Add(this, &CanvasManager::OnLevelWillStart);
    subscriptions.Add(this, &CanvasManager::OnLobbyWillStart);
    subscriptions.Add(this, &CanvasManager::OnWindowShow);
}

void CanvasManager::OnDestroy() { subscriptions.Clear(); }

void CanvasManager::BlockInterface(bool blocked) {
    // Both canvases are set, the inactive one included, so a block still holds after SwitchUI
    // changes between them.
    for (const auto& canvas : {levelCanvas, lobbyCanvas}) {
        if (canvas) canvas->SetInteractable(!blocked);
    }
}

void CanvasManager::SwitchUI(UIType type) {
    current = type;
    if (levelCanvas) levelCanvas->GetGameObject()->SetActive(type == UIType::LEVEL);
    if (lobbyCanvas) lobbyCanvas->GetGameObject()->SetActive(type == UIType::LOBBY);
}

void CanvasManager::OnLevelWillStart(const Events::Level_WillStart&) { SwitchUI(UIType::LEVEL); }
void CanvasManager::OnLobbyWillStart(const Events::Lobby_WillStart&) { SwitchUI(UIType::LOBBY); }

void CanvasManager::OnWindowShow(const Events::Window_Show& e) {
    if (!e.Window) return;
    // The win and retry windows hide both canvases, and closing them restores nothing here: the
    // next level or lobby start does.
    if (e.Window->Type == UI::WindowType::WinWindow || e.Window->Type == UI::WindowType::RetryLevelWindow) SwitchUI(UIType::HIDDEN);
}

} // namespace Quarvel::Game
