/*
 * Draws one day of the bonus calendar and passes taps and animation events up to the window that
 * holds it. Set fills the item and stores IsOrange, which later decides whether a tap counts and
 * what OnEnable sends to the animator. A tap on the highlighted day reaches the window's
 * GainReward, which calls Collect on the item of the current tier when a gift was taken. The
 * animation event named HideWindow then closes the window.
 */
#include "ui/windows/rewards/DailyBonusRewardItem.h"

#include "engine/GameObject.h"
#include "engine/localization/LocalizationParamsManager.h"
#include "engine/motion/AnimationClip.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Text.h"
#include "meta/RewardType.h"
#include "ui/WindowController.h"
#include "ui/windows/rewards/DailyBonusWindow.h"

#include <mutex>

namespace Quarvel::UI {

namespace {

using Core::State::RewardType;

void ShowCount(const std::shared_ptr<Engine::GameObject>& holder, std::int32_t count) {
    if (!holder) return;
    // The text is written even for a count of 0, but the holder is then switched off, so a zero is
    // not seen.
    if (auto label = holder->GetComponentInChildren<Engine::UI::Text>(true)) label->SetText(std::to_string(count));
    holder->SetActive(count > 0);
}

void SetActive(const std::shared_ptr<Engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// The window whose content holds the object.
std::shared_ptr<DailyBonusWindow> OwningWindow(Engine::GameObject* object) {
    for (auto* node = object; node; node = node->Parent()) {
        if (auto window = node->GetComponent<DailyBonusWindow>()) return window;
    }
    return nullptr;
}

} // namespace

void DailyBonusRewardItem::RegisterAnimationEvents() {
    // The flag is shared by all callers, so repeated setup registers the two handlers once.
    static std::once_flag once;
    std::call_once(once, [] {
        Engine::Motion::AnimationEvents::Register("HideWindow", &DailyBonusRewardItem::HideWindow);
        Engine::Motion::AnimationEvents::Register("PlayPop", &DailyBonusRewardItem::PlayPop);
    });
}

void DailyBonusRewardItem::Set(const Core::State::DailyBonusInfo& rewardInfo, bool tickShown, bool isOrange, int dayCount) {
    std::int32_t coinCount = 0;
    std::int32_t crystalCount = 0;
    for (const auto& reward : rewardInfo.BaseReward.Rewards()) {
        // Counts are assigned, not summed: Coin entries of 50 and then 20 show 20. A kind that is
        // absent stays 0 and its holder is hidden.
        if (reward.RewardType == RewardType::Coin) coinCount = reward.RewardCount;
        if (reward.RewardType == RewardType::HARD_CURRENCY) crystalCount = reward.RewardCount;
    }
    ShowCount(coins, coinCount);
    ShowCount(crystals, crystalCount);
    SetActive(greenPad, !isOrange);
    SetActive(orangePad, isOrange);
    IsOrange = isOrange;
    SetActive(tick, tickShown);
    const auto& title = isOrange ? orangeTitleParams : titleParams;
    if (titleParams) titleParams->GetGameObject()->SetActive(!isOrange);
    if (orangeTitleParams) orangeTitleParams->GetGameObject()->SetActive(isOrange);
    // The day number goes only to the title picked for this state; the other one is inactive.
    if (title) title->SetParameterValue("DAY", std::to_string(dayCount));
    if (animator) animator->SetBool("Active", IsOrange);
}

void DailyBonusRewardItem::Collect(const Core::State::DailyBonusInfo& /*rewardInfo*/) {
    // The coins and crystals fly to the balance widgets once those exist in the lobby.
    SetActive(tick, true);
    if (animator) animator->SetTrigger("Collect");
}

void DailyBonusRewardItem::HideWindow() {
    auto window = OwningWindow(GetGameObject());
    if (!window) return;
    if (auto controller = window->controller()) controller->Hide();
}

void DailyBonusRewardItem::OnPointerClick(Engine::UI::PointerEventData& /*data*/) {
    if (!IsOrange) return;
    if (auto window = OwningWindow(GetGameObject())) window->GainReward();
}

void DailyBonusRewardItem::OnEnable() {
    // Sends the stored flag again, so the animator gets the state of the last Set whenever the
    // item is enabled.
    if (animator) animator->SetBool("Active", IsOrange);
}

} // namespace Quarvel::UI
