/*
 * Answers the orders manager by forwarding place queries to the ClientsController singleton and by
 * building a MapClientView under the place with the given id.
 */
#include "game/clients/SceneOrderClients.h"

#include "engine/GameObject.h"
#include "game/clients/ClientOrderPlace.h"
#include "game/clients/ClientsController.h"
#include "game/clients/MapClientView.h"

#include <stdexcept>

namespace Quarvel::Game {

namespace {

ClientsController& Clients() {
    auto* clients = ClientsController::Instance();
    if (!clients) throw std::logic_error("SceneOrderClients. No clients controller");
    return *clients;
}

} // namespace

// A missing controller reads as no free place here, whereas the two methods below throw through
// Clients().
bool SceneOrderClients::HasFreePlace() const {
    const auto* clients = ClientsController::Instance();
    return clients && clients->HasFreePlace();
}

std::string SceneOrderClients::FindFreeOrderPlace(const std::string& preferredPlaceId) {
    return Clients().FindFreeOrderPlace(preferredPlaceId)->Id();
}

std::shared_ptr<MapClientView> SceneOrderClients::CreateClient(const Core::Defs::OrderInfo& order, const std::string& placeId) {
    auto place = Clients().GetClientOrderPlaceById(placeId);
    auto view = Engine::GameObject::Create("Client " + order.ClientId, place->GetGameObject())->AddComponent<MapClientView>();
    // AddComponent takes no arguments, so the order and place arrive through Init, which also
    // starts the visit.
    view->Init(order, place);
    return view;
}

} // namespace Quarvel::Game
