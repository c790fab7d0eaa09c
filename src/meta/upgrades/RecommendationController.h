#pragma once

#include "core/AController.h"

#include <optional>
#include <string>

namespace Quarvel::Events {
struct Upgrades_UpgradeDelivered;
struct Upgrades_DeliveryLaunched;
} // namespace Quarvel::Events

namespace Quarvel::Meta {

// The one upgrade recommended as the next purchase, from the shop's ordered plan. A controller of
// the lobby/level scene (the scene starter makes it with the other scene controllers); nothing is
// saved. Every read recomputes, so a change is announced at the first read after it.
class RecommendationController final : public Core::AController<RecommendationController> {
public:
    void Init() override;
    void Reset() override;

    // None without a shop (with a warning) or when every step of the plan is done.
    std::optional<std::string> RecommendedUpgrade();
    // Stores the id; a change fires Upgrades_RecommendationUpdated with it.
    void SetRecommendedUpgrade(std::optional<std::string> id);
    bool IsRecommendedAvailable();

private:
    void OnUpgradeChanged(const std::string& name);
    void OnDelivered(const Events::Upgrades_UpgradeDelivered& event);
    void OnLaunched(const Events::Upgrades_DeliveryLaunched& event);

    std::optional<std::string> recommendedUpgrade;
    bool dirty = true;
};

} // namespace Quarvel::Meta
