/*
 * Keeps the recommended upgrade in line with the shop's plan and announces changes. Reads and the
 * two delivery events lead to the same recomputation, and SetRecommendedUpgrade compares the
 * result with the stored id before it fires.
 */
#include "meta/upgrades/RecommendationController.h"

#include "engine/Log.h"
#include "events/EventManager.h"
#include "events/MetaEvents.h"
#include "game/upgrades/UpgradeSeams.h"
#include "game/upgrades/UpgradeShop.h"

namespace Quarvel::Meta {

using Ostrel::Events::EventManager;

namespace {

std::shared_ptr<Game::UpgradeShop> Shop() {
    auto shop = Game::UpgradeSeams::CityShop();
    if (!shop) Engine::Log::Warning("RecommendationController: no upgrade shop loaded, are you missing a HotelConfigHolder instance in scene?");
    return shop;
}

} // namespace

void RecommendationController::Init() {
    EventManager::Subscribe(this, &RecommendationController::OnDelivered);
    EventManager::Subscribe(this, &RecommendationController::OnLaunched);
}

void RecommendationController::Reset() {
    EventManager::Unsubscribe(this, &RecommendationController::OnDelivered);
    EventManager::Unsubscribe(this, &RecommendationController::OnLaunched);
    AController<RecommendationController>::Reset();
}

std::optional<std::string> RecommendationController::RecommendedUpgrade() {
    const auto shop = Shop();
    // The stored id is left as it was, and no event is fired.
    if (!shop) return std::nullopt;
    if (dirty) SetRecommendedUpgrade(shop->recommendations.RecommendedUpgrade(*shop));
    return recommendedUpgrade;
}

void RecommendationController::SetRecommendedUpgrade(std::optional<std::string> id) {
    // Stops repeated announcements, and ends the recursion if a handler of the event reads the
    // recommendation again.
    if (id == recommendedUpgrade) return;
    recommendedUpgrade = std::move(id);
    // Fired after the id is stored, so handlers see the new one. No recommendation is sent as an
    // empty name.
    EventManager::Fire(Events::Upgrades_RecommendationUpdated(recommendedUpgrade.value_or("")));
}

bool RecommendationController::IsRecommendedAvailable() {
    // Judges the stored id without recomputing it, so the answer is false until a recommendation
    // has been stored.
    if (!recommendedUpgrade || recommendedUpgrade->empty()) return false;
    return Shop() != nullptr;
}

void RecommendationController::OnUpgradeChanged(const std::string& name) {
    // Events for other upgrades are passed over here; a later RecommendedUpgrade call still picks
    // up their effect.
    if (recommendedUpgrade && *recommendedUpgrade == name) {
        if (const auto shop = Shop()) SetRecommendedUpgrade(shop->recommendations.RecommendedUpgrade(*shop));
    }
}

void RecommendationController::OnDelivered(const Events::Upgrades_UpgradeDelivered& event) { OnUpgradeChanged(event.Name); }

void RecommendationController::OnLaunched(const Events::Upgrades_DeliveryLaunched& event) { OnUpgradeChanged(event.Name); }

} // namespace Quarvel::Meta
