#include "game/upgrades/UpgradeableTierObject.h"

#include "engine/GameObject.h"
#include "game/upgrades/UpgradeSeams.h"
#include "game/upgrades/UpgradeShop.h"

#include <algorithm>

namespace Quarvel::Game {

void UpgradeableTierObject::OnEnable() {
    if (!previewTierOverride) ReadTier();
    SetTier(tier);
}

void UpgradeableTierObject::ReadTier() {
    const auto shop = UpgradeSeams::CityShop();
    tier = shop ? shop->GetTier(upgradeId) : -1;
}

void UpgradeableTierObject::SetTier(std::int32_t value) {
    tier = value;
    if (!IsActiveAndEnabled()) return;
    for (std::size_t i = 0; i < tiers.size(); ++i)
        if (tiers[i] && static_cast<std::int32_t>(i) != value) tiers[i]->SetActive(false);
    if (unavailable) unavailable->SetActive(value == -1);
    if (value == -1 || tiers.empty()) return;
    const auto last = static_cast<std::int32_t>(tiers.size()) - 1;
    if (const auto& view = tiers[static_cast<std::size_t>(std::clamp(value, 0, last))]) view->SetActive(true);
}

void UpgradeableTierObject::SetPreviewTier(std::int32_t value) {
    previewTierOverride = true;
    SetTier(value);
}

void UpgradeableTierObject::ClearPreviews() {
    previewTierOverride = false;
    ReadTier();
    SetTier(tier);
}

} // namespace Quarvel::Game
