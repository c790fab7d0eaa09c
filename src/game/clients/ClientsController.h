#pragma once

#include "core/AController.h"
#include "core/config/defs/OrderInfo.h"
#include "core/utils/OrderedMap.h"
#include "game/TimerType.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Quarvel::Game {

class ClientOrderPlace;
class IClient;

// The order places of the level and which are taken, the clients whose order was taken, and
// what a client pays. Level scope.
class ClientsController final : public Core::AController<ClientsController> {
public:
    using OrderInfo = Core::Defs::OrderInfo;

    ClientsController() = default;

    // Throws for an empty id, no courier positions, or an id registered before.
    void RegisterOrderPlace(std::shared_ptr<ClientOrderPlace> place);
    // Throws for an id that names no place.
    std::shared_ptr<ClientOrderPlace> GetClientOrderPlaceById(const std::string& placeId) const;
    bool IsFreePlace(const std::string& placeId) const { return !occupiedPlaces.contains(placeId); }
    bool HasFreePlace() const { return occupiedPlaces.size() < orderPlaces.Size(); }
    // The preferred place when it is free and not the one vacated last; otherwise a random free
    // one, the one vacated last only when it is the only one.
    std::shared_ptr<ClientOrderPlace> FindFreeOrderPlace(const std::string& preferred);
    bool OccupyPlace(const std::string& placeId);
    bool RevokePlace(const std::string& placeId);

    // Throws for a null client or one registered before.
    void RegisterClient(const std::shared_ptr<IClient>& client);
    void Client_OnClickOrder(IClient& client);
    void Client_OnClickGarbage(IClient& client);
    bool HasPartiallyCompletedOrder() const;

    std::int32_t CalcDeliveryScore(const OrderInfo& order, TimerType band, bool allFoodsAtOnceBonus) const;
    // Adds the payment to the level score and returns it undoubled.
    std::int32_t ClientPays(const OrderInfo& order, TimerType band, bool allFoodsAtOnceBonus);

    // Drops the clients whose order is over.
    void Update() override;
    void Reset() override;

    std::size_t ClientsCount() const { return clients.size(); }

private:
    void Unhook(IClient& client);

    std::vector<std::weak_ptr<IClient>> clients;
    Core::Utils::OrderedMap<std::string, std::shared_ptr<ClientOrderPlace>> orderPlaces;
    std::set<std::string> occupiedPlaces;
    std::string lastRevokedPlace;
    std::vector<std::string> helperList;
};

} // namespace Quarvel::Game
