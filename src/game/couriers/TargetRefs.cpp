/*
 * Lets a queued task notice that its client has gone, by watching the shared owner where one
 * exists. A client without such an owner is untracked, and Get then returns the raw pointer
 * unconditionally.
 */
#include "game/couriers/TargetRefs.h"

#include "game/clients/MapClient.h"

namespace Quarvel::Game {

ClientRef::ClientRef(IClient& client) : _raw(&client), _target(client.CourierTarget()) {
    std::shared_ptr<IClient> shared;
    if (auto* map = dynamic_cast<MapClient*>(&client)) {
        // Shares the map client's ownership count but points at its IClient part, so _weak expires
        // together with the map client.
        if (auto owner = map->weak_from_this().lock()) shared = std::shared_ptr<IClient>(owner, &client);
    } else if (auto* self = dynamic_cast<std::enable_shared_from_this<IClient>*>(&client)) {
        shared = self->weak_from_this().lock();
    }
    if (shared) {
        _weak = shared;
        _tracked = true;
    }
}

IClient* ClientRef::Get() const {
    if (_tracked && _weak.expired()) return nullptr;
    return _raw;
}

bool ClientRef::IsOver() const {
    const auto* client = Get();
    return !client || client->IsOver();
}

bool ClientRef::CanReceiveFoods() const {
    const auto* client = Get();
    return client && client->CanReceiveFoods();
}

bool ClientRef::CanGiveDishes() const {
    const auto* client = Get();
    return client && client->CanGiveDishes();
}

} // namespace Quarvel::Game
