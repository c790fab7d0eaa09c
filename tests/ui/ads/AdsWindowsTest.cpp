/*
 * Plays the rewarded-ad screens through taps on the lobby's TV widget, the TV window and the ad
 * dialogs, and judges them by the crystal balance, the ad events and what is visible. The fixture
 * builds the lobby over a scripted ad network; tests steer it through Net, tap, then step frames
 * until the expected window or stage is up. Three kinds of time are kept apart: stepped frames,
 * the game's time scale and the Clock that the quota timer follows. A test that stops the time
 * scale sets it back to 1 before moving on.
 */
#include "../../meta/ads/AdsWorld.h"

#include "core/PauseController.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UITestDriver.h"
#include "ui/WindowController.h"
#include "ui/WindowManager.h"
#include "ui/tooltips/TooltipSummoner.h"
#include "ui/widgets/LobbyCounters.h"
#include "ui/windows/NoInternetWindow.h"
#include "ui/windows/ads/AdvertisingButton.h"
#include "ui/windows/ads/DummyAd.h"
#include "ui/windows/ads/FakeVideoDialog.h"
#include "ui/windows/ads/TelevisorWidgetScript.h"
#include "ui/windows/ads/TelevisorWindow.h"

#include <gtest/gtest.h>

namespace QuarvelTest {
namespace {

using Quarvel::UI::NoInternetWindow;
using Quarvel::UI::TelevisorWindow;
using Quarvel::UI::WindowManager;

constexpr const char* Tv = "UICanvas/TelevisorWindow/Panel/";
constexpr const char* Widget = "LobbyCanvas/LobbyCounters/TelevisorWidget";

// The lobby's counters and TV over the ads world, with the window manager and English terms.
class AdsWindowsTest : public AdsWorld {
protected:
    // The terms are loaded before the lobby is built, and the window manager is ready before a
    // widget can ask for a window. The network controller is updated once by hand, then one frame
    // gives the lobby a chance to react before the test body starts.
    void SetUp() override {
        AdsWorld::SetUp();
        auto& localization = Engine::LocalizationManager::Instance();
        localization.LoadAll();
        localization.SetCurrentLanguage("English");
        Run();
        WindowManager::TryInitialize();
        Lobby = Quarvel::UI::LobbyCounters::Create();
        Quarvel::State::NetworkController::Instance()->Update();
        Driver.StepFrames(1);
    }
    void AddRows(GameState::Registrations& rows) override {
        // The pause controller's row goes in ahead of the rows AdsWorld adds.
        rows.push_back(GameState::Constructed<Quarvel::Core::PauseController>("pause"));
        AdsWorld::AddRows(rows);
    }

    // Null unless the window has a current controller that is already visible, so a window still
    // on its way in counts as not shown. The && keeps the controller from being dereferenced when
    // the lookup fails.
    template <typename T>
    std::shared_ptr<T> Shown() {
        std::shared_ptr<T> window;
        std::shared_ptr<Quarvel::UI::WindowController> controller;
        return WindowManager::TryGetCurrentController<T>(window, controller) && controller->IsVisible() ? window : nullptr;
    }
    template <typename Condition>
    bool StepUntil(Condition condition, int maxFrames = 240) {
        // The condition is tested before the first frame, so one that already holds costs no time.
        // It runs once more for the return value and must therefore be free to repeat without side
        // effects.
        for (int i = 0; i < maxFrames && !condition(); ++i) Driver.StepFrames(1);
        return condition();
    }
    // Null when the window is not visible within StepUntil's default 240 frames, which is why
    // callers assert the result first.
    std::shared_ptr<TelevisorWindow> OpenTv() {
        WindowManager::ShowWindow<TelevisorWindow>([](TelevisorWindow& w) { w.Show(); });
        StepUntil([&] { return Shown<TelevisorWindow>() != nullptr; });
        return Shown<TelevisorWindow>();
    }
    // No window left, and the background faded out.
    bool Closed() {
        // The answer is taken before the extra second, which passes even when a window is still
        // open.
        const bool closed = StepUntil([&] { return !WindowManager::Instance().HasWindows(); });
        Driver.StepSeconds(1.0);
        return closed;
    }
    std::int32_t Crystals() { return Balance().GetHardCurrency(); }
    Engine::Vector2 CentreOf(const std::string& path) {
        // A path that is not found gives the zero vector, so a tap there would land on the
        // screen's origin rather than report an error.
        auto object = Driver.Find(path);
        return object ? Engine::UI::RectTransform::Of(*object)->WorldCenter() : Engine::Vector2{};
    }

    std::shared_ptr<Engine::GameObject> Lobby;
    Engine::UI::UITestDriver Driver;
};

TEST_F(AdsWindowsTest, ATvAdFromTheLobbyPaysOneCrystalAndIsPresentedOnce) {
    const std::int32_t start = Crystals();
    Engine::Routine step;
    // TryShowTvWindow only hands out the routine; the window appears once the test starts it on
    // the application's runner.
    ASSERT_TRUE(Ads->TryShowTvWindow(step));
    bool done = false;
    // The routine and the flag are passed as parameters, not captured. A coroutine keeps its
    // parameters in its own frame, while captures live in the lambda object, a temporary that is
    // gone after this statement.
    App().Routines().StartCoroutine([](Engine::Routine inner, bool* flag) -> Engine::Routine {
        co_await std::move(inner);
        *flag = true;
    }(std::move(step), &done));
    ASSERT_TRUE(StepUntil([&] { return Shown<TelevisorWindow>() != nullptr; }));
    // The once-only mark is already set, in memory and in the saved element, while the window is
    // open and before a video has been watched.
    EXPECT_TRUE(Ads->State().IsTvShown);
    EXPECT_NE(SavedElement("ads_controller").find(R"(is_tv_shown="True")"), std::string::npos);

    ASSERT_TRUE(Driver.Tap(std::string(Tv) + "WatchStage/AdButton")) << Driver.LastError();
    ASSERT_TRUE(StepUntil([&] { return Shown<TelevisorWindow>()->RewardTime(); }));
    EXPECT_TRUE(Driver.IsVisible(std::string(Tv) + "CollectStage/GetButton"));
    EXPECT_EQ(Crystals(), start) << "nothing before Get";
    ASSERT_TRUE(Driver.Tap(std::string(Tv) + "CollectStage/GetButton")) << Driver.LastError();
    EXPECT_EQ(Crystals(), start + 1) << "credited at the tap";
    // Another video is ready and the quota allows it: the watch stage returns.
    Driver.StepSeconds(2.0);
    EXPECT_TRUE(Driver.IsVisible(std::string(Tv) + "WatchStage/AdButton"));
    ASSERT_TRUE(Driver.Tap(std::string(Tv) + "CloseButton")) << Driver.LastError();
    ASSERT_TRUE(Closed());
    // Closing after Get must not pay a second time: the balance is still start + 1.
    EXPECT_EQ(Crystals(), start + 1);
    EXPECT_TRUE(StepUntil([&] { return done; }));

    Engine::Routine again;
    EXPECT_FALSE(Ads->TryShowTvWindow(again)) << "once per saved game";
}

// The rows share one running balance, so a row compares against its own starting value. The second
// row pays although Get is never tapped, because closing hands over a reward already earned; in
// the third, Get has paid and closing adds nothing, so the result is 1 and not 2.
TEST_F(AdsWindowsTest, EachRewardedVideoPaysExactlyOneCrystalHoweverTheWindowCloses) {
    struct Case {
        const char* Name;
        bool Watch;
        bool Collect;
        bool Paused; // the game's time stands still meanwhile
        std::int32_t Paid;
    };
    const std::vector<Case> cases = {
        {"closed before watching", false, false, false, 0},
        {"closed after the video, before Get", true, false, false, 1},
        {"Get, then closed at once", true, true, false, 1},
        {"Get while the game's time stands still, then closed", true, true, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::int32_t start = Crystals();
        auto tv = OpenTv();
        ASSERT_TRUE(tv);
        // Time stops only after the window is up and stays stopped through the video, Get and the
        // close, so none of these may depend on scaled time.
        if (c.Paused) Engine::Time::SetTimeScale(0.0f);
        if (c.Watch) {
            ASSERT_TRUE(Driver.Tap(std::string(Tv) + "WatchStage/AdButton")) << Driver.LastError();
            ASSERT_TRUE(StepUntil([&] { return tv->RewardTime(); }));
        }
        if (c.Collect) {
            ASSERT_TRUE(Driver.Tap(std::string(Tv) + "CollectStage/GetButton")) << Driver.LastError();
        }
        ASSERT_TRUE(Driver.Tap(std::string(Tv) + "CloseButton")) << Driver.LastError();
        ASSERT_TRUE(Closed());
        Engine::Time::SetTimeScale(1.0f);
        // The wait at normal speed gives a late or repeated payment time to arrive before the
        // balance is compared.
        Driver.StepSeconds(2.5);
        EXPECT_EQ(Crystals() - start, c.Paid);
        Driver.StepFrames(5);
    }
}

TEST_F(AdsWindowsTest, AskingWithoutAReadyVideoLeavesTheAdButtonUsable) {
    auto tv = OpenTv();
    ASSERT_TRUE(tv);
    Net->SetAvailable(false);
    Driver.StepFrames(1);
    ASSERT_TRUE(Driver.Tap(std::string(Tv) + "WatchStage/AdButton")) << Driver.LastError();
    Driver.StepFrames(3);
    EXPECT_TRUE(tv->adButton->Interactable());
    EXPECT_EQ(Shown<TelevisorWindow>(), tv) << "no no-internet window over it";
    // Once a video is back, the same button plays it.
    Net->SetAvailable(true);
    Driver.StepFrames(1);
    ASSERT_TRUE(Driver.Tap(std::string(Tv) + "WatchStage/AdButton")) << Driver.LastError();
    EXPECT_TRUE(StepUntil([&] { return tv->RewardTime(); }));
    // Read while the reward is earned but not yet collected. The final before + 1 therefore covers
    // this Get and also shows that the unanswered video below paid nothing.
    const std::int32_t before = Crystals();
    ASSERT_TRUE(Driver.Tap(std::string(Tv) + "CollectStage/GetButton")) << Driver.LastError();
    Driver.StepSeconds(2.0);

    // A network that never answers holds the button only for a while.
    Net->SetRefillDelay(1000.0);
    Net->ScriptShow(Outcome::NoCallback);
    ASSERT_TRUE(Driver.Tap(std::string(Tv) + "WatchStage/AdButton")) << Driver.LastError();
    Driver.StepSeconds(1.0);
    EXPECT_FALSE(tv->adButton->Interactable()) << "no second video while one may play";
    // Together with the second above, this passes the timeout counted from the tap. The button
    // comes back, but the timeout is not taken for a watched video, so no reward stage follows.
    Driver.StepSeconds(TelevisorWindow::AnswerTimeout);
    EXPECT_TRUE(tv->adButton->Interactable());
    EXPECT_FALSE(tv->RewardTime());
    ASSERT_TRUE(Driver.Tap(std::string(Tv) + "CloseButton")) << Driver.LastError();
    ASSERT_TRUE(Closed());
    EXPECT_EQ(Crystals(), before + 1) << "one crystal for the one rewarded video";
}

TEST_F(AdsWindowsTest, TheTvWidgetRestsWithATimerTooltipWhileTheQuotaIsUsed) {
    auto widget = Driver.Find(Widget);
    ASSERT_TRUE(widget);
    auto script = widget->GetComponent<Quarvel::UI::TelevisorWidgetScript>();
    ASSERT_TRUE(script);
    // Three shown ads use up the quota, which puts the widget into its resting state.
    for (int i = 0; i < 3; ++i) {
        Ads->ShowRewardedAd(AdTypes::TELEVISOR, {});
        Driver.StepFrames(2);
    }
    // The label expected below is what remains of four hours: 14400 - 3605 = 10795 seconds, or
    // 02:59:55.
    Clock->AdvanceSeconds(3600 + 5);
    State->Update();
    Driver.StepFrames(1);
    EXPECT_FALSE(script->button->Interactable());
    EXPECT_TRUE(script->tooltipSummoner->Enabled());
    EXPECT_EQ(Quarvel::UI::TelevisorWidgetScript::PrettyLeft(Ostrel::State::Common::TimeDelta::FromSec(3 * 3600 - 5)), "02:59:55");
    // A tap shows the time left; the next tap anywhere closes it.
    ASSERT_TRUE(Driver.TapAt(CentreOf(Widget)));
    auto tooltip = script->tooltipSummoner->Tooltip();
    ASSERT_TRUE(tooltip);
    EXPECT_EQ(Driver.LabelText(std::string(Widget) + "/Tooltip/Body/Label").value_or(""), "Next video in 02:59:55");
    Clock->AdvanceSeconds(1);
    // The test steps no frame between this update and reading the label, so the new second has to
    // arrive with the state update itself.
    State->Update();
    EXPECT_EQ(Driver.LabelText(std::string(Widget) + "/Tooltip/Body/Label").value_or(""), "Next video in 02:59:54") << "refreshed each second";
    Driver.TapAt({540.0f, 300.0f});
    Driver.StepSeconds(0.5);
    EXPECT_EQ(script->tooltipSummoner->Tooltip(), nullptr);
    // The test's own pointer keeps the object reachable, so this proves the tooltip was destroyed
    // and not merely forgotten by its summoner.
    EXPECT_TRUE(tooltip->IsDestroyed());
}

TEST_F(AdsWindowsTest, TheTvWidgetOpensTheTvOnlyWithANetworkAndHidesBehindTheLock) {
    ASSERT_TRUE(Driver.Tap(Widget)) << Driver.LastError();
    EXPECT_TRUE(StepUntil([&] { return Shown<TelevisorWindow>() != nullptr; }));
    ASSERT_TRUE(Driver.Tap(std::string(Tv) + "CloseButton")) << Driver.LastError();
    ASSERT_TRUE(Closed());

    Reachable = Engine::Net::NetworkReachability::NotReachable;
    // Changing Reachable is not enough by itself; the controller takes up the new value in this
    // update.
    Quarvel::State::NetworkController::Instance()->Update();
    ASSERT_TRUE(Driver.Tap(Widget)) << Driver.LastError();
    EXPECT_TRUE(StepUntil([&] { return Shown<NoInternetWindow>() != nullptr; }));

    Gateways->Locked.insert(Quarvel::Core::State::LockId::Ads);
    // The lock is in place before this second lobby is built. Its widget is looked up from the new
    // root because the first lobby still exists with the same child path.
    auto second = Quarvel::UI::LobbyCounters::Create();
    Driver.StepFrames(2);
    auto tv = second->Find("LobbyCounters/TelevisorWidget");
    ASSERT_TRUE(tv);
    EXPECT_FALSE(tv->ActiveSelf());
}

TEST_F(AdsWindowsTest, TheAdButtonHidesWithoutAVideoAndOnAFailedShow) {
    auto host = Engine::GameObject::Create("AdHost", Driver.Find("LobbyCanvas").get());
    // The host is inactive while the button is added, so the SetActive(true) below is the moment
    // it decides. Without a video it switches its own object off again within that call.
    host->SetActive(false);
    Engine::UI::RectTransform::Of(*host);
    auto button = host->AddComponent<Quarvel::UI::AdvertisingButton>();
    Net->SetAvailable(false);
    Driver.StepFrames(1);
    host->SetActive(true);
    EXPECT_FALSE(host->ActiveSelf()) << "no video: hidden";

    Net->SetAvailable(true);
    Driver.StepFrames(1);
    host->SetActive(true);
    EXPECT_TRUE(host->ActiveSelf());
    Net->ScriptShow(Outcome::Failed);
    // This show is not started from the button, yet its scripted failure still hides the button
    // and brings up the no-internet window.
    Ads->ShowAd(AdTypes::RESTORE_LIVE, {});
    Driver.StepFrames(1);
    EXPECT_FALSE(host->ActiveSelf());
    EXPECT_TRUE(StepUntil([&] { return Shown<NoInternetWindow>() != nullptr; }));
}

TEST_F(AdsWindowsTest, TheDummyAdCountsDownOnRealTimeThenReportsItsKind) {
    WindowManager::ShowWindow<Quarvel::UI::DummyAd>([](Quarvel::UI::DummyAd& w) { w.Show(AdTypes::TELEVISOR); });
    ASSERT_TRUE(StepUntil([&] { return Shown<Quarvel::UI::DummyAd>() != nullptr; }));
    EXPECT_EQ(Driver.LabelText("UICanvas/DummyAd/Panel/Time").value_or(""), "2");
    Engine::Time::SetTimeScale(0.0f);
    // Each step of 1.05 seconds goes just past a whole second: 2 becomes 1, then 2.1 seconds in
    // total end the countdown, all with the time scale at zero.
    Driver.StepSeconds(1.05);
    EXPECT_EQ(Driver.LabelText("UICanvas/DummyAd/Panel/Time").value_or(""), "1");
    Driver.StepSeconds(1.05);
    Engine::Time::SetTimeScale(1.0f);
    // The comparison fixes the order as well as the content: the reward is reported before the
    // close.
    EXPECT_EQ(AdEvents(), (std::vector<std::string>{"Ads_RewardedEvent TELEVISOR", "Ads_Closed TELEVISOR"}));
    EXPECT_EQ(Count(AdTypes::TELEVISOR), 1) << "the controller hears it first";
    EXPECT_TRUE(Closed());
}

TEST_F(AdsWindowsTest, TheFakeVideoAnswersByItsButtonsOrItsCountdownOnce) {
    struct Case {
        const char* Name;
        const char* Button; // none: the countdown runs out
        Outcome Expected;
    };
    const std::vector<Case> cases = {
        {"finish", "Finish", Outcome::Complete},
        {"skip", "Skip", Outcome::Skipped},
        {"fail", "Fail", Outcome::Failed},
        {"countdown over a paused game", nullptr, Outcome::Complete},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Collecting answers in a list exposes a repeat, since two Complete entries would not
        // equal the single expected one. The callback refers to this iteration's list, so the
        // dialog has to be gone before the iteration ends.
        std::vector<Outcome> answers;
        auto dialog = Quarvel::UI::FakeVideoDialog::Create([&answers](Outcome o) { answers.push_back(o); });
        Driver.StepFrames(1);
        if (c.Button) {
            ASSERT_TRUE(Driver.Tap(std::string(Quarvel::UI::FakeVideoDialog::ObjectName) + "/Panel/" + c.Button)) << Driver.LastError();
        } else {
            Engine::Time::SetTimeScale(0.0f);
            Driver.StepSeconds(Quarvel::UI::FakeVideoDialog::VideoSeconds + 0.5);
            Engine::Time::SetTimeScale(1.0f);
        }
        Driver.StepFrames(2);
        EXPECT_EQ(answers, std::vector<Outcome>{c.Expected});
        EXPECT_TRUE(dialog->IsDestroyed());
    }
}

} // namespace
} // namespace QuarvelTest
