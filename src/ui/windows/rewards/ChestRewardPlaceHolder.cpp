/*
 * Fills one reward slot with the picture, count and title of a reward, loading the default icon
 * asset when none was assigned.
 */
#include "ui/windows/rewards/ChestRewardPlaceHolder.h"

#include "core/config/RewardIconsAsset.h"
#include "core/utils/EnumTraits.h"
#include "core/utils/Format.h"
#include "engine/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta/RewardsController.h"

#include <stdexcept>

namespace Quarvel::UI {

void ChestRewardPlaceHolder::Setup(const Core::State::RewardInfo& reward) {
    _reward = reward;
    // The loaded asset is kept, so later calls on this slot reuse it.
    if (!rewardIcons) rewardIcons = Engine::Resources::Load<Configs::RewardIconsAsset>(DefaultIconsPath);
    std::string sprite;
    // Checked before the widgets are touched: on a throw they keep their old content, although
    // _reward already holds the new reward.
    if (!rewardIcons || !rewardIcons->TryGetValue(reward.RewardType, sprite)) {
        throw std::runtime_error(
            Core::Utils::Format("Icon {0} not found", Core::Utils::EnumTraits<Core::State::RewardType>::ToString(reward.RewardType)));
    }
    // Each widget may be null and is then skipped.
    if (icon) {
        icon->SetSprite(sprite);
        icon->GetGameObject()->SetActive(true);
    }
    if (counter) counter->SetText(Core::State::RewardsController::GetFormattedCountString(reward.RewardType, reward.RewardCount));
    if (title) title->SetText(Core::Utils::EnumTraits<Core::State::RewardType>::ToString(reward.RewardType));
}

} // namespace Quarvel::UI
