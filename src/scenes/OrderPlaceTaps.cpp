/*
 * Passes a click on the order place's object to the client view beneath it, subscribing on waking
 * and unsubscribing on destruction with the same object and method pair.
 */
#include "scenes/OrderPlaceTaps.h"

#include "engine/GameObject.h"
#include "engine/iso/IsoClickable.h"
#include "game/clients/MapClientView.h"

namespace Quarvel::Scenes {

void OrderPlaceTaps::Awake() {
    clickable = GetComponent<Engine::Iso::IsoClickable>();
    if (clickable) clickable->Clicked.Add({this, &OrderPlaceTaps::OnClicked});
}

void OrderPlaceTaps::OnDestroy() {
    if (clickable) clickable->Clicked.Remove({this, &OrderPlaceTaps::OnClicked});
}

std::shared_ptr<Game::MapClientView> OrderPlaceTaps::CurrentClient() const {
    std::shared_ptr<Game::MapClientView> current;
    for (const auto& view : GetGameObject()->GetComponentsInChildren<Game::MapClientView>()) {
        // The loop does not stop at a match, so of several live views the last one wins.
        if (!view->HasEnded() && !view->IsDestroyed()) current = view;
    }
    return current;
}

void OrderPlaceTaps::OnClicked() {
    if (auto client = CurrentClient()) client->OnPointerDown();
}

} // namespace Quarvel::Scenes
