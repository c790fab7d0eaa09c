#include "ui/windows/rewards/RewardWindowsSetup.h"

#include "engine/blueprints/BlueprintRegistry.h"
#include "engine/localization/LocalizationParamsManager.h"
#include "engine/motion/Animator.h"
#include "meta/rewards/RewardWindows.h"
#include "ui/WindowManager.h"
#include "ui/windows/rewards/DailyBonusRewardItem.h"
#include "ui/windows/rewards/DailyBonusWindow.h"

namespace Quarvel::UI {

void RegisterRewardWindowBlueprints(Engine::BlueprintRegistry& registry) {
    registry.Register<DailyBonusRewardItem>("DailyBonusRewardItem")
        .ObjectRef("coins", &DailyBonusRewardItem::coins)
        .ObjectRef("crystals", &DailyBonusRewardItem::crystals)
        .ObjectRef("greenPad", &DailyBonusRewardItem::greenPad)
        .ObjectRef("orangePad", &DailyBonusRewardItem::orangePad)
        .ObjectRef("tick", &DailyBonusRewardItem::tick)
        .Ref("titleParams", &DailyBonusRewardItem::titleParams)
        .Ref("orangeTitleParams", &DailyBonusRewardItem::orangeTitleParams)
        .Ref("animator", &DailyBonusRewardItem::animator, false);
    registry.Register<DailyBonusWindow>("DailyBonusWindow")
        .RefList("rewardItems", &DailyBonusWindow::rewardItems, true)
        .Ref("animator", &DailyBonusWindow::animator, false);
    DailyBonusRewardItem::RegisterAnimationEvents();
}

void RegisterRewardWindowClasses() {
    using Core::State::RewardWindows;
    RewardWindows::DailyBonus = [] { return WindowManager::EnqueueWindowCoroutine<DailyBonusWindow>([](DailyBonusWindow& w) { w.Show(); }); };
}

} // namespace Quarvel::UI
