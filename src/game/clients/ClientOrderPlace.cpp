#include "game/clients/ClientOrderPlace.h"

#include "engine/Log.h"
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

} // namespace Quarvel::Game
