/*
 * Exercises the settings window and the rate-us window by tapping their buttons and reading back
 * labels, stored settings and opened pages. The fixture installs a fake push switch and locks the
 * daily bonus before the state starts, then tests open the window they need. Both window suites
 * share that fixture, and the rate-us suite runs once for each of its two buttons.
 */
#include "ui/rewards/RewardWindowWorld.h"

#include "engine/device/Device.h"
#include "events/EventManager.h"
#include "events/ServiceEvents.h"
#include "ui/windows/StartMenuWindow.h"
#include "ui/windows/rewards/RateUsWindow.h"
#include "ui/windows/settings/PushSwitch.h"
#include "ui/windows/settings/SettingsWindow.h"

#include <gtest/gtest.h>

namespace QuarvelTest {
namespace {

using Quarvel::UI::RateUsWindow;
using Quarvel::UI::SettingsWindow;

constexpr const char* Panel = "UICanvas/SettingsWindow/Panel/";

// Stands in for the platform's push switch. Changes counts the calls to SetPushEnabled, which lets
// a test tell a real write from a mere refresh of the display.
class FakePush final : public Quarvel::UI::IPushSwitch {
public:
    bool EnablePush() const override { return Enabled; }
    void SetPushEnabled(bool enabled) override {
        Enabled = enabled;
        ++Changes;
    }
    bool Enabled = false;
    int Changes = 0;
};

class SettingsWindowTest : public RewardWindowWorld {
protected:
    void SetUp() override {
        RewardWindowWorld::SetUp();
        // A new fake for each test, so every test begins with push off and no changes counted.
        Push = std::make_shared<FakePush>();
        Quarvel::UI::PushSwitch::Set(Push);
        Gateways->Locked.insert(Quarvel::Core::State::LockId::DailyBonus); // no gift over the start menu
        StartWithWindows(SaveAt(0));
    }
    // Returns null if the window is not shown within StepUntil's frame limit, so callers assert
    // the result before tapping.
    std::shared_ptr<SettingsWindow> OpenSettings() {
        WindowManager::ShowWindow<SettingsWindow>();
        StepUntil([] { return Shown<SettingsWindow>() != nullptr; });
        return Shown<SettingsWindow>();
    }
    std::string P(const char* path) const { return std::string(Panel) + path; }
    std::shared_ptr<FakePush> Push;
};

TEST_F(SettingsWindowTest, TheStartMenuButtonOpensTheSettingsWithTheUserIdAndVersion) {
    const std::string path = std::string(WindowManager::BlueprintsFolder) + "StartMenuWindow";
    // The start menu is registered here before it is shown; the same path serves as both of the
    // last two arguments.
    WindowManager::Add<Quarvel::UI::StartMenuWindow>(Quarvel::UI::WindowContentType::Resources, path, path);
    WindowManager::ShowWindow<Quarvel::UI::StartMenuWindow>([](Quarvel::UI::StartMenuWindow& menu) { menu.Show([] {}); });
    ASSERT_TRUE(StepUntil([] { return Shown<Quarvel::UI::StartMenuWindow>() != nullptr; }));
    ASSERT_TRUE(Driver.Tap("UICanvas/StartMenuWindow/SettingsButton")) << Driver.LastError();
    ASSERT_TRUE(StepUntil([] { return Shown<SettingsWindow>() != nullptr; }));
    // Compares the localization key, not the text, so the check does not depend on the user id or
    // the wording.
    EXPECT_EQ(Driver.LabelTerm(P("UserId")), "Windows/Settings/UserId");
    EXPECT_EQ(Driver.LabelText(P("Version")), "Version 0.1.0");
    ASSERT_TRUE(Driver.Tap(P("CloseButton"))) << Driver.LastError();
    // Closing the settings must also bring the start menu back as the current window, not just
    // hide the settings.
    EXPECT_TRUE(StepUntil([] { return Shown<SettingsWindow>() == nullptr && Shown<Quarvel::UI::StartMenuWindow>() != nullptr; }));
}

TEST_F(SettingsWindowTest, TheSwitchesStoreTheirValuesAndThePushSwitchFollowsChangesMadeElsewhere) {
    ASSERT_TRUE(OpenSettings());
    auto& settings = *Quarvel::Core::SettingsController::Instance();
    // The Off child is the visible sign of a disabled switch; hidden here means music starts on.
    EXPECT_FALSE(Driver.IsVisible(P("Music/Off")));
    ASSERT_TRUE(Driver.Tap(P("Music"))) << Driver.LastError();
    EXPECT_FALSE(settings.MusicOn());
    EXPECT_TRUE(Driver.IsVisible(P("Music/Off")));
    // Sound is tapped twice to show that the switch toggles both ways, while music stays off from
    // the tap above.
    ASSERT_TRUE(Driver.Tap(P("Sound")));
    EXPECT_FALSE(settings.SoundsOn());
    ASSERT_TRUE(Driver.Tap(P("Sound")));
    EXPECT_TRUE(settings.SoundsOn());

    EXPECT_TRUE(Driver.IsVisible(P("Notifications/Off"))); // the push switch started off
    ASSERT_TRUE(Driver.Tap(P("Notifications")));
    EXPECT_TRUE(Push->Enabled);
    EXPECT_EQ(Push->Changes, 1);
    // The event reports a change made outside the window. The display must follow it, but Changes
    // stays at 1: writing the value back would make it 2.
    Ostrel::Events::EventManager::Fire(Quarvel::Events::Notification_Switch(false));
    EXPECT_TRUE(Driver.IsVisible(P("Notifications/Off")));
    EXPECT_EQ(Push->Changes, 1);
}

TEST_F(SettingsWindowTest, TheLanguageButtonCyclesTheShippedTablesAndShowsTheCode) {
    ASSERT_TRUE(OpenSettings());
    auto& localization = Engine::LocalizationManager::Instance();
    // The steps below rely on exactly these two tables in this order: one tap moves from English
    // to German, and the next wraps round to English.
    ASSERT_EQ(localization.Languages(), (std::vector<std::string>{"English", "German"}));
    EXPECT_EQ(Driver.LabelText(P("Language/Code")), "en");
    ASSERT_TRUE(Driver.Tap(P("Language")));
    EXPECT_EQ(localization.CurrentLanguage(), "German");
    EXPECT_EQ(Driver.LabelText(P("Language/Code")), "de");
    ASSERT_TRUE(Driver.Tap(P("Language")));
    EXPECT_EQ(localization.CurrentLanguage(), "English");
    EXPECT_EQ(Driver.LabelText(P("Language/Code")), "en");
}

TEST_F(SettingsWindowTest, TheReviewButtonOpensTheStorePageAndMarksTheRater) {
    ASSERT_TRUE(OpenSettings());
    ASSERT_TRUE(Driver.Tap(P("Review"))) << Driver.LastError();
    EXPECT_TRUE(RateUs().IsRater());
    // The headless device records addresses instead of opening them. Comparing the whole list also
    // proves that the page was opened only once.
    EXPECT_EQ(Engine::DesktopDeviceServices::HeadlessOpenedUrls(), (std::vector<std::string>{"market://details?id=com.ostrel.quarvel"}));
}

// Button is both the child's name under the panel and the suffix of the test name. Opens says
// whether tapping it should mark the player as a rater and open the store.
struct RateUsCase {
    const char* Button;
    bool Opens;
};

// Inherits the settings fixture for its setup, above all the locked daily bonus, which could
// otherwise put another window on screen.
class RateUsWindowTest : public SettingsWindowTest, public ::testing::WithParamInterface<RateUsCase> {};

TEST_P(RateUsWindowTest, EitherButtonClosesTheWindowAndOnlyAgreeOpensTheStore) {
    WindowManager::ShowWindow<RateUsWindow>();
    ASSERT_TRUE(StepUntil([] { return Shown<RateUsWindow>() != nullptr; }));
    ASSERT_TRUE(Driver.Tap(std::string("UICanvas/RateUsWindow/Panel/") + GetParam().Button)) << Driver.LastError();
    // The second condition is stricter than the first: the manager must hold no windows at all, so
    // nothing is left behind the closed one.
    EXPECT_TRUE(StepUntil([] { return Shown<RateUsWindow>() == nullptr && !WindowManager::Instance().HasWindows(); }));
    EXPECT_EQ(RateUs().IsRater(), GetParam().Opens);
    EXPECT_EQ(Engine::DesktopDeviceServices::HeadlessOpenedUrls().size(), GetParam().Opens ? 1u : 0u);
}

// The generator names the cases Agree and Refuse instead of 0 and 1; such names must be unique and
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(Buttons, RateUsWindowTest, ::testing::Values(RateUsCase{"Agree", true}, RateUsCase{"Refuse", false}),
                         [](const ::testing::TestParamInfo<RateUsCase>& param) { return std::string(param.param.Button); });

} // namespace
} // namespace QuarvelTest
