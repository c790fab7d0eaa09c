#include "ui/windows/rewards/RewardWindowsSetup.h"

#include "engine/blueprints/BlueprintRegistry.h"
#include "engine/localization/LocalizationParamsManager.h"
#include "engine/motion/Animator.h"
#include "meta/rewards/RewardWindows.h"
#include "ui/WindowManager.h"
#include "ui/windows/rewards/DailyBonusRewardItem.h"
#include "ui/windows/rewards/DailyBonusWindow.h"
#include "ui/windows/rewards/RateUsWindow.h"
#include "ui/windows/settings/SettingsButtons.h"
#include "ui/windows/settings/SettingsWindow.h"
#include "ui/windows/settings/ToggleButton.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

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

    const auto toggle = [&registry](auto tag, const char* name) {
        using T = typename decltype(tag)::type;
        registry.Register<T>(name)
            .Ref("on", static_cast<std::shared_ptr<Engine::UI::Graphic> T::*>(&ToggleButton::on), false)
            .Ref("off", static_cast<std::shared_ptr<Engine::UI::Graphic> T::*>(&ToggleButton::off), false)
            .Field("offColor", static_cast<Engine::Color T::*>(&ToggleButton::offColor))
            .Ref("button", static_cast<std::shared_ptr<Engine::UI::Button> T::*>(&ToggleButton::button), false);
    };
    toggle(std::type_identity<MusicButton>{}, "MusicButton");
    toggle(std::type_identity<SoundButton>{}, "SoundButton");
    toggle(std::type_identity<NotificationButton>{}, "NotificationButton");
    registry.Register<SwitchLangButton>("SwitchLangButton").Ref("label", &SwitchLangButton::label).Ref("btn", &SwitchLangButton::btn, false);
    registry.Register<ReviewButton>("ReviewButton").Ref("button", &ReviewButton::button, false);
    registry.Register<SettingsButton>("SettingsButton").ObjectRef("notif", &SettingsButton::notif, false).Ref("btn", &SettingsButton::btn, false);
    registry.Register<SettingsWindow>("SettingsWindow").Ref("userIdLabel", &SettingsWindow::userIdLabel).Ref("versionLabel", &SettingsWindow::versionLabel);
    registry.Register<RateUsWindow>("RateUsWindow").Ref("refuseButton", &RateUsWindow::refuseButton).Ref("agreeButton", &RateUsWindow::agreeButton);
}

void RegisterRewardWindowClasses() {
    using Core::State::RewardWindows;
    RewardWindows::DailyBonus = [] { return WindowManager::EnqueueWindowCoroutine<DailyBonusWindow>([](DailyBonusWindow& w) { w.Show(); }); };
}

} // namespace Quarvel::UI
