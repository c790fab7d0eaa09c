/*
 * Ties the reward, settings and lobby classes to the rest of the program in two steps. The first
 * names each class and its members for the blueprint registry and registers the animation events
 * that some of the windows rely on. The second fills the function slots of RewardWindows and the
 * one-life offer, so that code using those slots can open windows without knowing their classes.
 * The slots hold lambdas without captures, so they depend on no object made here.
 */
#include "ui/windows/rewards/RewardWindowsSetup.h"

#include "core/components/SemiEllipseLayout.h"
#include "engine/blueprints/BlueprintRegistry.h"
#include "engine/localization/LocalizationParamsManager.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/EventManager.h"
#include "events/WindowEvents.h"
#include "meta/rewards/RewardWindows.h"
#include "ui/WindowController.h"
#include "ui/WindowManager.h"
#include "ui/widgets/ChapterChestWidget.h"
#include "ui/widgets/PlayerReturnWidget.h"
#include "ui/widgets/RewardLobbySteps.h"
#include "ui/widgets/StoreReadiness.h"
#include "ui/windows/additional/AdditionalWindow.h"
#include "ui/windows/additional/LoadingScreen.h"
#include "ui/windows/rewards/ChestRewardPlaceHolder.h"
#include "ui/windows/rewards/ChestWindow.h"
#include "ui/windows/rewards/DailyBonusRewardItem.h"
#include "ui/windows/rewards/DailyBonusWindow.h"
#include "ui/windows/rewards/PlayerReturnWindows.h"
#include "ui/windows/rewards/RateUsWindow.h"
#include "ui/windows/rewards/RewardChestAnimator.h"
#include "ui/windows/settings/SettingsButtons.h"
#include "ui/windows/settings/SettingsWindow.h"
#include "ui/windows/settings/ToggleButton.h"

namespace Quarvel::UI {

// The strings are the names under which blueprint data finds a class or member, so a rename in C++
// must leave them alone unless the data changes too. ObjectRef is used for members that point to a
// GameObject, Ref for those that point to a component, RefList for a vector of components and
// Field for plain values such as numbers and paths.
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
    // The order of rewardItems carries meaning: the window matches entry i with tier i of the
    // definitions and labels it day i + 1, so the first entry must be day 1.
    registry.Register<DailyBonusWindow>("DailyBonusWindow")
        .RefList("rewardItems", &DailyBonusWindow::rewardItems, true)
        .Ref("animator", &DailyBonusWindow::animator, false);
    // The calendar depends on this call: after a gift is taken, the window is closed by the item's
    // HideWindow event and not by GainReward.
    DailyBonusRewardItem::RegisterAnimationEvents();

    // Registers the same members for each toggle class. The tag is an empty object whose type
    // alone matters: std::type_identity<MusicButton> makes T MusicButton without constructing a
    // button. The casts are needed because &ToggleButton::on is a pointer to a member of
    // ToggleButton, even when it is written through T; they restate it as a member of T. That
    // compiles only while T derives from ToggleButton.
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
    // The btn reference may stay empty: the class then takes the Button on its own object when it
    // wakes. ReviewButton and SettingsButton fall back in the same way.
    registry.Register<SwitchLangButton>("SwitchLangButton").Ref("label", &SwitchLangButton::label).Ref("btn", &SwitchLangButton::btn, false);
    registry.Register<ReviewButton>("ReviewButton").Ref("button", &ReviewButton::button, false);
    registry.Register<SettingsButton>("SettingsButton").ObjectRef("notif", &SettingsButton::notif, false).Ref("btn", &SettingsButton::btn, false);
    registry.Register<SettingsWindow>("SettingsWindow")
        .Ref("userIdLabel", &SettingsWindow::userIdLabel)
        .Ref("versionLabel", &SettingsWindow::versionLabel);
    registry.Register<Utils::ManualSemiEllipseLayout>("ManualSemiEllipseLayout")
        .Field("SemiMajorAxis", &Utils::ManualSemiEllipseLayout::SemiMajorAxis)
        .Field("SemiMinorAxis", &Utils::ManualSemiEllipseLayout::SemiMinorAxis);
    // The animator member is declared in StateAnimator, so its pointer needs the same cast to the
    // derived class as the toggles above. ChestWindowSceneAnimator repeats this.
    registry.Register<RewardChestAnimator>("RewardChestAnimator")
        .Ref("animator", static_cast<std::shared_ptr<Engine::Motion::Animator> RewardChestAnimator::*>(&Common::StateAnimator::animator));
    registry.Register<ChestWindowSceneAnimator>("ChestWindowSceneAnimator")
        .Ref("animator", static_cast<std::shared_ptr<Engine::Motion::Animator> ChestWindowSceneAnimator::*>(&Common::StateAnimator::animator));
    registry.Register<ChestRewardPlaceHolder>("ChestRewardPlaceHolder")
        .Ref("title", &ChestRewardPlaceHolder::title, false)
        .Ref("icon", &ChestRewardPlaceHolder::icon)
        .Ref("counter", &ChestRewardPlaceHolder::counter)
        .ObjectRef("FLY", &ChestRewardPlaceHolder::FLY);
    registry.Register<ChestWindow>("ChestWindow")
        .ObjectRef("layout", &ChestWindow::layout)
        .ObjectRef("tapText", &ChestWindow::tapText)
        .Ref("getBtn", &ChestWindow::getBtn)
        .Ref("sceneAnimator", &ChestWindow::sceneAnimator, false)
        .ObjectRef("chestPosition", &ChestWindow::chestPosition)
        .Field("placeHolder", &ChestWindow::placeHolder)
        .Field("landingTime", &ChestWindow::landingTime)
        .Field("landingDelayBetweenPlaceholders", &ChestWindow::landingDelayBetweenPlaceholders)
        .Field("intervalBetweenLandingAndFlipping", &ChestWindow::intervalBetweenLandingAndFlipping);
    // The field placeHolder is a blueprint path and not a reference; the window loads it on each
    // Show. Its default in the class names the usual slot blueprint.
    registry.Register<PlayerReturnStartWindow>("PlayerReturnStartWindow")
        .Ref("okButton", &PlayerReturnStartWindow::okButton)
        .ObjectRef("rewardsContainer", &PlayerReturnStartWindow::rewardsContainer)
        .Field("placeHolder", &PlayerReturnStartWindow::placeHolder);
    registry.Register<PlayerReturnProgressWindow>("PlayerReturnProgressWindow")
        .Ref("barAnimator", &PlayerReturnProgressWindow::barAnimator, false)
        .Ref("okButton", &PlayerReturnProgressWindow::okButton)
        .Ref("message", &PlayerReturnProgressWindow::message);
    // Without windowAnimator the window still works: OK then opens the chest directly instead of
    // waiting for the animation event. The path in rewardBlueprint is handed on to the chest
    // window.
    registry.Register<PlayerReturnFinishWindow>("PlayerReturnFinishWindow")
        .Field("rewardBlueprint", &PlayerReturnFinishWindow::rewardBlueprint)
        .Ref("okButton", &PlayerReturnFinishWindow::okButton)
        .Ref("closeScrenButton", &PlayerReturnFinishWindow::closeScrenButton)
        .Ref("message", &PlayerReturnFinishWindow::message)
        .Ref("windowAnimator", &PlayerReturnFinishWindow::windowAnimator, false);
    // Links the clip's event to the handover of the main reward. With an animator present, OK only
    // sets a trigger, so without this registration the chest window would not open.
    PlayerReturnFinishWindow::RegisterAnimationEvents();
    // No members are listed, so the registration supplies just the class under its name.
    registry.Register<PlayerReturnWidget>("PlayerReturnWidget");
    registry.Register<RewardLobbySteps>("RewardLobbySteps").Ref("chestWidget", &RewardLobbySteps::chestWidget, false);
    registry.Register<ChapterChestWidget>("ChapterChestWidget")
        .Field("chestWindowBigChestBlueprint", &ChapterChestWidget::chestWindowBigChestBlueprint)
        .Field("chestWindowLittleChestBlueprint", &ChapterChestWidget::chestWindowLittleChestBlueprint)
        .Ref("bar", &ChapterChestWidget::bar)
        .Ref("barOverlight", &ChapterChestWidget::barOverlight, false)
        .ObjectRef("barSparking", &ChapterChestWidget::barSparking, false)
        .Field("chest", &ChapterChestWidget::chest)
        .Field("bigChest", &ChapterChestWidget::bigChest)
        .Ref("chapterLabel", &ChapterChestWidget::chapterLabel, false)
        .ObjectRef("chapterCheck", &ChapterChestWidget::chapterCheck, false)
        .ObjectRef("chapterList", &ChapterChestWidget::chapterList, false)
        .Field("isLastLevelInChapter", &ChapterChestWidget::isLastLevelInChapter);
    registry.Register<AdditionalWindow>("AdditionalWindow")
        .Ref("title", &AdditionalWindow::title)
        .Ref("description", &AdditionalWindow::description)
        .Ref("buyBtn", &AdditionalWindow::buyBtn)
        .Ref("amountText", &AdditionalWindow::amountText)
        .Ref("boostersPlace", &AdditionalWindow::boostersPlace)
        .Ref("boostCountText", &AdditionalWindow::boostCountText)
        .ObjectRef("livePlace", &AdditionalWindow::livePlace)
        .ObjectRef("adButton", &AdditionalWindow::adButton, false);
    registry.Register<LoadingScreen>("LoadingScreen").Ref("progressBar", &LoadingScreen::progressBar);
    registry.Register<RateUsWindow>("RateUsWindow").Ref("refuseButton", &RateUsWindow::refuseButton).Ref("agreeButton", &RateUsWindow::agreeButton);
}

// Each opener shows its window at once and waits until it hides: the lobby runs its steps one
// after the other, and the start menu that runs them for now is itself a window on the stack.
void RegisterRewardWindowClasses() {
    using Core::State::RewardWindows;
    // Opens nothing itself; it waits for a chest window that other code shows. The flag is shared
    // because the event handler sets it and the wait condition reads it.
    RewardWindows::WaitForChestHidden = []() -> Engine::Routine {
        auto hidden = std::make_shared<bool>(false);
        // Kept in a variable because Unsubscribe below must be given the same action that was
        // subscribed.
        const auto action = Ostrel::Events::EventManager::Action<Events::Window_Hide>::FromCallable([hidden](const Events::Window_Hide& e) {
            // Hide events of other windows are ignored, so a window closing above or below the
            // chest does not end the wait.
            if (e.Window && e.Window->Type == WindowType::ChestWindow) *hidden = true;
        });
        // A hide that happened before this point is not seen, so the wait must begin while the
        // chest is still to be hidden.
        Ostrel::Events::EventManager::Subscribe<Events::Window_Hide>(nullptr, action);
        // Named first: a temporary holding a non-trivial capture is destroyed twice when awaited.
        Engine::WaitUntil wait{[hidden] { return *hidden; }};
        co_await wait;
        Ostrel::Events::EventManager::Unsubscribe<Events::Window_Hide>(action);
    };
    RewardWindows::PlayerReturnStart = [] {
        return WindowManager::ShowWindowCoroutine<PlayerReturnStartWindow>([](PlayerReturnStartWindow& w) { w.Show(); });
    };
    RewardWindows::PlayerReturnProgress = [] {
        return WindowManager::ShowWindowCoroutine<PlayerReturnProgressWindow>([](PlayerReturnProgressWindow& w) { w.Show(); });
    };
    // The finish window asks to be hidden before it opens the chest window, so this wait follows
    // the finish window and not the chest. WaitForChestHidden is the one that covers the chest.
    RewardWindows::PlayerReturnFinish = [] {
        return WindowManager::ShowWindowCoroutine<PlayerReturnFinishWindow>([](PlayerReturnFinishWindow& w) { w.Show(); });
    };
    // The lives counter tapped at no lives offers one here.
    OneLifeOffer::Set([] { WindowManager::ShowWindow<AdditionalWindow>([](AdditionalWindow& w) { w.ShowOneLive(); }); });
    RewardWindows::DailyBonus = [] { return WindowManager::ShowWindowCoroutine<DailyBonusWindow>([](DailyBonusWindow& w) { w.Show(); }); };
}

} // namespace Quarvel::UI
