/*
 * Hands out order places, turns taps on registered clients into courier tasks, and converts a
 * delivered order into score. A place is registered first, then found, occupied and revoked by its
 * id; finding one does not occupy it. Clients are held weakly, so registering one does not keep it
 * alive. Both click signals are hooked at registration and unhooked when Update or Reset drops a
 * client that still exists.
 */
#include "game/clients/ClientsController.h"

#include "core/config/defs/DefsController.h"
#include "core/utils/Exceptions.h"
#include "core/utils/RandUtils.h"
#include "engine/Log.h"
#include "game/clients/ClientOrderPlace.h"
#include "game/clients/IClient.h"
#include "game/level/LevelScoreController.h"
#include "game/level/LevelServices.h"

#include <algorithm>
#include <stdexcept>

namespace Quarvel::Game {

namespace {

// What the C# framework says for an argument fault, with the parameter's name.
Core::Utils::ArgumentException ArgumentError(const std::string& message, const std::string& parameter) {
    return Core::Utils::ArgumentException(message + " (Parameter '" + parameter + "')");
}

} // namespace

void ClientsController::RegisterOrderPlace(std::shared_ptr<ClientOrderPlace> place) {
    if (!place || place->Id().empty()) throw ArgumentError("Invalid placeId IsNullOrEmpty", "Id");
    if (place->CourierPositions().empty()) throw ArgumentError("Invalid courierPositions IsNullOrEmpty", "CourierPositions");
    if (orderPlaces.Contains(place->Id())) throw std::runtime_error("Duplicated OrderPlace with id = '" + place->Id() + "'");
    // The id is copied out first because the next call moves the pointer away, and the order in
    // which arguments are evaluated is not fixed.
    const std::string id = place->Id();
    orderPlaces.Set(id, std::move(place));
}

std::shared_ptr<ClientOrderPlace> ClientsController::GetClientOrderPlaceById(const std::string& placeId) const {
    if (const auto* place = orderPlaces.Find(placeId)) return *place;
    throw std::runtime_error("placeId = '" + placeId + "' not found");
}

std::shared_ptr<ClientOrderPlace> ClientsController::FindFreeOrderPlace(const std::string& preferred) {
    if (IsFreePlace(preferred) && preferred != lastRevokedPlace) return GetClientOrderPlaceById(preferred);
    helperList.clear();
    for (const auto& [id, place] : orderPlaces)
        if (IsFreePlace(id)) helperList.push_back(id);
    if (helperList.empty()) throw std::runtime_error("Can't find free ClientOrderPlace");
    // With a and b free and a vacated last, only b stays in the draw. With a alone the list is
    // left as it is, so the draw never gets an empty list.
    if (helperList.size() > 1) std::erase(helperList, lastRevokedPlace);
    return GetClientOrderPlaceById(Utils::RandUtils::GetRandomItem(helperList));
}

// False when the place was taken already. The id is not checked against the registered places,
// while HasFreePlace compares the sizes of the two collections, so pass registered ids only.
bool ClientsController::OccupyPlace(const std::string& placeId) { return occupiedPlaces.insert(placeId).second; }

bool ClientsController::RevokePlace(const std::string& placeId) {
    // Revoking a place that is not occupied leaves the last vacated one as it was.
    if (occupiedPlaces.erase(placeId) == 0) return false;
    lastRevokedPlace = placeId;
    return true;
}

void ClientsController::RegisterClient(const std::shared_ptr<IClient>& client) {
    if (!client) throw std::invalid_argument("");
    // An expired entry locks to null, which cannot equal the client checked above, so dead entries
    // never count as duplicates.
    const bool known = std::any_of(clients.begin(), clients.end(), [&](const auto& c) { return c.lock() == client; });
    if (known) throw std::invalid_argument("");
    clients.push_back(client);
    // Unhook removes these same object and method pairs; a handler added here needs its
    // counterpart there.
    client->OnClickOrder.Add({this, &ClientsController::Client_OnClickOrder});
    client->OnClickGarbage.Add({this, &ClientsController::Client_OnClickGarbage});
}

void ClientsController::Unhook(IClient& client) {
    client.OnClickOrder.Remove({this, &ClientsController::Client_OnClickOrder});
    client.OnClickGarbage.Remove({this, &ClientsController::Client_OnClickGarbage});
}

void ClientsController::Client_OnClickOrder(IClient& client) { LevelServices::Current().Couriers->TryAddBringFoodTask(client); }

void ClientsController::Client_OnClickGarbage(IClient& client) { LevelServices::Current().Couriers->TryAddCollectGarbageTask(client); }

bool ClientsController::HasPartiallyCompletedOrder() const {
    for (const auto& weak : clients) {
        const auto client = weak.lock();
        // An order of three foods with one delivered expects two, and 2 < 3 counts. An untouched
        // order gives 3 < 3 and does not.
        if (client && client->CanReceiveFoods() && client->Order().size() < client->Info().OrderItems.size()) return true;
    }
    return false;
}

std::int32_t ClientsController::CalcDeliveryScore(const OrderInfo& order, TimerType band, bool allFoodsAtOnceBonus) const {
    const auto& rewards = *LevelServices::Current().FoodRewards;
    std::int32_t score = 0;
    for (const auto food : order.OrderItems) score += rewards.GetCurrentRewardForFood(food, band);
    // The bonus is added once per order, not per food: rewards of 10 and 15 with a bonus of 5 make
    // 30. Without defs it is left out.
    if (allFoodsAtOnceBonus) {
        if (const auto* defs = Core::DefsController::Instance()) score += defs->DefsHolder().CustomerOrderDefs.AllFoodsAtOnceBonus;
    }
    return score;
}

std::int32_t ClientsController::ClientPays(const OrderInfo& order, TimerType band, bool allFoodsAtOnceBonus) {
    const std::int32_t amount = CalcDeliveryScore(order, band, allFoodsAtOnceBonus);
    if (auto* score = LevelScoreController::Instance()) {
        score->AddScore(amount);
    } else {
        // The amount is still returned, so the caller reports a payment that reached no score.
        Engine::Log::Error("ClientsController.ClientPays() Error: no level score for a payment of {0}", amount);
    }
    return amount;
}

void ClientsController::Update() {
    AController<ClientsController>::Update();
    // Walking from the back keeps the indices still to be visited valid after an erase. The test
    // comes before the decrement takes effect, so an empty list ends the loop at once.
    for (auto i = clients.size(); i-- > 0;) {
        const auto client = clients[i].lock();
        if (client && !client->IsOver()) continue;
        // A client that is already gone has no signals left to unhook; only its entry is erased.
        if (client) Unhook(*client);
        clients.erase(clients.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void ClientsController::Reset() {
    // Clients can outlive the level's list, so their handlers must go before the list that finds
    // them is cleared.
    for (const auto& weak : clients)
        if (auto client = weak.lock()) Unhook(*client);
    clients.clear();
    orderPlaces.Clear();
    occupiedPlaces.clear();
    lastRevokedPlace.clear();
    AController<ClientsController>::Reset();
}

} // namespace Quarvel::Game
