/*
 * Registers the place with the clients controller, which must exist by then or the place stays
 * unregistered, and works out the positions of its points.
 */
#include "game/clients/ClientOrderPlace.h"

#include "engine/Log.h"
#include "engine/iso/IsoObject.h"
#include "game/clients/ClientsController.h"

namespace Quarvel::Game {

void ClientOrderPlace::Start() {
    auto* clients = ClientsController::Instance();
    if (!clients) {
        Engine::Log::Error("ClientOrderPlace.Start() Error: no clients controller for place '{0}'", placeId);
        return;
    }
    clients->RegisterOrderPlace(SharedFromThis<ClientOrderPlace>());
}

Engine::Vector3 ClientOrderPlace::PositionOf(const std::shared_ptr<Engine::GameObject>& pivot) const {
    if (pivot) {
        // A pivot without an iso object falls through to the place's own position, and a place
        // without one gives the origin.
        if (const auto* iso = Engine::Iso::IsoObject::Of(pivot.get())) return iso->Position();
    }
    if (const auto* own = Engine::Iso::IsoObject::Of(GetGameObject())) return own->Position();
    return {};
}

} // namespace Quarvel::Game
