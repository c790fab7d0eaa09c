/*
 * Drives the journal and delivery windows through simulated taps over a real upgrade shop, game
 * clock and balance, then checks labels, visibility and the stored upgrade records together. A
 * purchase runs from the journal card to a timer in the record, becomes a packed tier when the
 * time is up, and is applied when the delivery window shows it. Time moves in two independent
 * ways: the game clock through Minutes and State->Update, and the interface through the driver's
 * frames. A test that moves the clock therefore has to update the state before it reads timers or
 * labels.
 */
#include "meta/upgrades/UpgradesTestSupport.h"

#include "core/PauseController.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/net/Reachability.h"
#include "engine/ui/UITestDriver.h"
#include "events/AdsEvents.h"
#include "services/NetworkController.h"
#include "ui/WindowController.h"
#include "ui/WindowManager.h"
#include "ui/journal/JournalCard.h"
#include "ui/journal/JournalItem.h"
#include "ui/journal/JournalSpecsLayout.h"
#include "ui/widgets/LobbyCounters.h"
#include "ui/windows/DeliveryWindow.h"
#include "ui/windows/JournalWindow.h"

#include <gtest/gtest.h>

namespace QuarvelTest {
namespace {

using namespace UpgradesFakes;
using Quarvel::Game::UpgradeAttribute;
using Quarvel::Meta::UpgradeType;
using Quarvel::Meta::UpgradeValues;
using Quarvel::UI::DeliveryWindow;
using Quarvel::UI::JournalWindow;
using Quarvel::UI::WindowManager;

// Both prefixes end in a slash, so element paths are appended directly. They are C strings and
// need wrapping in std::string before the first plus.
constexpr const char* Journal = "UICanvas/JournalWindow/Panel/";
constexpr const char* Delivery = "UICanvas/DeliveryWindow/Panel/";

// The lobby over the shipped shop at level 5, with the window manager and the journal button.
class JournalFlowTest : public UpgradesWorld {
protected:
    // The order matters: the shop and the level are in place before Start, and the balance and
    // recommendation are set after it. The window manager and the lobby come last, and one frame
    // lets them settle before the first tap.
    void SetUp() override {
        UpgradesWorld::SetUp();
        // The shipped shop, but SodaStation's second tier arrives at once.
        Shop = Quarvel::Game::UpgradeShop::LoadDefault();
        // Tiers are indexed from 0, the tier an upgrade starts with here. Index 2 is therefore
        // reached by the second purchase, after the timed delivery of tier 1.
        Shop->GetItem("SodaStation")->tiers[2].DeliveryTime = 0;
        Quarvel::Game::UpgradeSeams::SetCityShop(Shop);
        Progress->Level = 5;
        auto& localization = Engine::LocalizationManager::Instance();
        localization.LoadAll();
        // Tests compare visible texts such as "Soda station", so the language is fixed and does
        // not depend on the machine.
        localization.SetCurrentLanguage("English");
        Start();
        Balance().SetBalance({1000, 10});
        MakeRecommendation();
        WindowManager::TryInitialize();
        Lobby = Quarvel::UI::LobbyCounters::Create();
        Driver.StepFrames(1);
    }
    void AddRows(GameState::Registrations& rows) override {
        // These two services are added to the rows of the base world, ahead of its own, because
        // the windows here need them as well.
        rows.push_back(GameState::Constructed<Quarvel::Core::PauseController>("pause"));
        rows.push_back(GameState::Constructed<Quarvel::State::NetworkController>("network"));
        UpgradesWorld::AddRows(rows);
    }

    // Returns the window only if it is the current one and visible; a window of type T lying under
    // another gives null. The controller is read only after the lookup succeeded, since it is not
    // set otherwise.
    template <typename T>
    std::shared_ptr<T> Shown() {
        std::shared_ptr<T> window;
        std::shared_ptr<Quarvel::UI::WindowController> controller;
        return WindowManager::TryGetCurrentController<T>(window, controller) && controller->IsVisible() ? window : nullptr;
    }
    // The condition is tested before the first frame, so one that already holds costs no frames.
    // It is evaluated once more for the result, so it must be free of side effects. On a timeout
    // the result is false, and callers assert on it.
    template <typename Condition>
    bool StepUntil(Condition condition, int maxFrames = 240) {
        for (int i = 0; i < maxFrames && !condition(); ++i) Driver.StepFrames(1);
        return condition();
    }
    std::string Text(const std::string& path) { return Driver.LabelText(path).value_or("<none>"); }

    std::shared_ptr<Engine::GameObject> Lobby;
    Engine::UI::UITestDriver Driver;
};

TEST_F(JournalFlowTest, BuyingATierDeliversItThroughTheDeliveryWindowAndTheMapUsesItNext) {
    // The lobby's button opens the journal on the recommended upgrade.
    ASSERT_TRUE(Driver.Tap("LobbyCanvas/LobbyCounters/JournalButton")) << Driver.LastError();
    ASSERT_TRUE(StepUntil([&] { return Shown<JournalWindow>() != nullptr; }));
    auto journal = Shown<JournalWindow>();
    ASSERT_NE(journal->CurrentItem(), nullptr);
    EXPECT_EQ(journal->CurrentItem()->Item()->Name, "SodaStation");
    EXPECT_EQ(Driver.LabelTerm(std::string(Journal) + "Card/Title"), "CitysUpgrades/UpgradeShop/SodaStation/Name");
    EXPECT_EQ(Text(std::string(Journal) + "Card/Title"), "Soda station");
    EXPECT_EQ(Text(std::string(Journal) + "Card/Upgrade/Price/Coins/Value"), "150");
    EXPECT_EQ(Text(std::string(Journal) + "Card/Upgrade/DeliveryTime/Value"), "00:05:00");
    EXPECT_FALSE(Driver.IsVisible(std::string(Journal) + "Card/Upgrade/Price/Crystals")) << "a price in coins only";
    EXPECT_EQ(UpgradeValues::GetUpgradableValue<std::int32_t>(UpgradeType::SodaStation, UpgradeAttribute::Slots), 1);

    // Buying starts the delivery on the game clock.
    ASSERT_TRUE(Driver.Tap(std::string(Journal) + "Card/Upgrade/BuyButton")) << Driver.LastError();
    // The price of 150 is taken from 1000 at the moment of buying, not on delivery.
    EXPECT_EQ(Balance().GetSoftCurrency(), 850);
    ASSERT_TRUE(Record("SodaStation")->Timer.IsActive());
    Minutes(2);
    // The state update brings the timer up to the moved clock, and the frame after it lets the
    // card redraw. Two of the five minutes have passed, hence 00:03:00 below.
    State->Update();
    Driver.StepFrames(1);
    EXPECT_TRUE(Driver.IsVisible(std::string(Journal) + "Card/Delivery/Timer/Time"));
    EXPECT_FALSE(Driver.IsVisible(std::string(Journal) + "Card/Upgrade/BuyButton"));
    EXPECT_EQ(Text(std::string(Journal) + "Card/Delivery/Timer/Time"), "00:03:00");
    EXPECT_EQ(Text(std::string(Journal) + "Card/Delivery/PayoffButton/Price"), "2");
    // Paying does not raise the tier; the old one stays in force while the delivery is under way.
    EXPECT_EQ(Record("SodaStation")->Tier(), 0);

    // Time passes: packed, and the journal shows the delivery window, which applies the tier.
    Minutes(4);
    State->Update();
    EXPECT_EQ(Record("SodaStation")->Packed, 1);
    ASSERT_TRUE(StepUntil([&] { return Shown<DeliveryWindow>() != nullptr; }));
    // The tier is applied and the packed mark cleared as soon as the window is shown, before the
    // player opens the box. Closing it early could not lose the purchase.
    EXPECT_EQ(Record("SodaStation")->Tier(), 1);
    EXPECT_EQ(Record("SodaStation")->Packed, 0);
    EXPECT_EQ(Driver.LabelTerm(std::string(Delivery) + "DeliveryMan/Text"), "CitysUpgrades/UpgradeShop/SodaStation/DeliveryDescription");
    ASSERT_TRUE(Driver.Tap(std::string(Delivery) + "OpenBoxButton")) << Driver.LastError();
    ASSERT_TRUE(Driver.Tap(std::string(Delivery) + "GetButton")) << Driver.LastError();
    // Two separate waits: the controller must first consider the delivery finished, then the
    // journal must be current and visible again before its buttons are tapped.
    ASSERT_TRUE(StepUntil([&] { return !Controller().IsDeliveryWindowOpen(); }));
    ASSERT_TRUE(StepUntil([&] { return Shown<JournalWindow>() != nullptr; }));

    // The next level's station has the new tier's slots.
    EXPECT_EQ(UpgradeValues::GetUpgradableValue<std::int32_t>(UpgradeType::SodaStation, UpgradeAttribute::Slots), 2);
    // Taken at tier 1, so that the comparison at the end measures the second purchase alone. A
    // shorter production time is the improvement.
    const float before = UpgradeValues::GetUpgradableValue<float>(UpgradeType::SodaStation, UpgradeAttribute::ProductionTime);

    // A tier delivered at once arrives without the delivery window.
    EXPECT_TRUE(Driver.IsVisible(std::string(Journal) + "Card/Upgrade/Instant"));
    ASSERT_TRUE(Driver.Tap(std::string(Journal) + "Card/Upgrade/BuyButton")) << Driver.LastError();
    EXPECT_EQ(Record("SodaStation")->Tier(), 2);
    // The extra frames give a delivery window time to appear if one had been requested; checking
    // at once would prove nothing.
    Driver.StepFrames(30);
    EXPECT_EQ(Shown<DeliveryWindow>(), nullptr);
    EXPECT_NE(Shown<JournalWindow>(), nullptr);
    EXPECT_LT(UpgradeValues::GetUpgradableValue<float>(UpgradeType::SodaStation, UpgradeAttribute::ProductionTime), before);
}

TEST_F(JournalFlowTest, RowsFollowTheShopOrderLockedLastAndAreReusedOnTheNextShow) {
    auto journal = std::shared_ptr<JournalWindow>();
    // The callback runs on the new window before it is shown, so the test can keep a shared
    // pointer to it and choose the item to select.
    WindowManager::ShowWindow<JournalWindow>([&](JournalWindow& w) {
        journal = w.SharedFromThis<JournalWindow>();
        w.Show(UpgradeType::CallCenter);
    });
    ASSERT_TRUE(StepUntil([&] { return Shown<JournalWindow>() != nullptr; }));
    std::vector<std::string> names;
    // SodaStation to HotdogReward are open at level 5 and keep the shop's order; the two locked
    // rows follow them.
    for (const auto& row : journal->Rows()) names.push_back(row->Item()->Name);
    // Level 5: Recycling (from 12) and FriesReward (from 18) are locked.
    EXPECT_EQ(names, (std::vector<std::string>{"SodaStation", "SodaReward", "ScooterImprovement", "CallCenter", "HotdogStation", "HotdogReward",
                                               "Recycling", "FriesReward"}));
    EXPECT_EQ(journal->CurrentItem()->Item()->Name, "CallCenter");
    EXPECT_TRUE(Driver.IsVisible(std::string(Journal) + "List/Viewport/Content/Recycling/Lock"));
    EXPECT_EQ(Driver.LabelParameters(std::string(Journal) + "Card/Body"), (std::vector<std::pair<std::string, std::string>>{}))
        << "an open item shows its body";

    // A tap on a locked row shows when it opens (its next tier's level, counted from 1).
    ASSERT_TRUE(Driver.Tap(std::string(Journal) + "List/Viewport/Content/Recycling")) << Driver.LastError();
    EXPECT_EQ(Driver.LabelTerm(std::string(Journal) + "Card/Body"), "Windows/Journal/Unlock");
    // Stored levels count from 0 and shown ones from 1, so the stored level 12 reads as 13.
    EXPECT_EQ(Text(std::string(Journal) + "Card/Body"), "Opens at level 13");
    EXPECT_FALSE(Driver.IsVisible(std::string(Journal) + "Card/Specs"));

    // Characteristics of the selected item: one bar per changed attribute; bars are reused.
    ASSERT_TRUE(Driver.Tap(std::string(Journal) + "List/Viewport/Content/SodaStation")) << Driver.LastError();
    auto card = journal->cardItem;
    EXPECT_EQ(Text(std::string(Journal) + "Card/Specs/Slots/Left"), "1");
    EXPECT_EQ(Text(std::string(Journal) + "Card/Specs/Slots/Right"), "2");
    // The count is remembered, then another item is selected and the first one again. An equal
    // count means the bars were reused and none piled up.
    const auto bars = card->specLayout->Bars().size();
    ASSERT_TRUE(Driver.Tap(std::string(Journal) + "List/Viewport/Content/CallCenter")) << Driver.LastError();
    ASSERT_TRUE(Driver.Tap(std::string(Journal) + "List/Viewport/Content/SodaStation")) << Driver.LastError();
    EXPECT_EQ(card->specLayout->Bars().size(), bars);

    // The last tier: the max mark, no tier marks, no buy section.
    Record("SodaStation")->SetTier(3);
    EXPECT_TRUE(Driver.IsVisible(std::string(Journal) + "List/Viewport/Content/SodaStation/MaxRate"));
    EXPECT_FALSE(Driver.IsVisible(std::string(Journal) + "List/Viewport/Content/SodaStation/Tiers"));
    EXPECT_FALSE(Driver.IsVisible(std::string(Journal) + "Card/Upgrade"));
}

TEST_F(JournalFlowTest, TheLobbyOpensTheJournalOnAnUpgradeNotYetPresentedUnlessATutorialRan) {
    const auto run = [&](bool tutorialRan) {
        auto done = std::make_shared<bool>(false);
        // The lambda captures nothing and takes its data as parameters. These are copied into the
        // coroutine, while captures would vanish with the temporary lambda at the first
        // suspension.
        App().Routines().StartCoroutine([](bool ran, std::shared_ptr<bool> flag) -> Engine::Routine {
            co_await JournalWindow::LobbyJournalStep(ran);
            *flag = true;
        }(tutorialRan, done));
        return done;
    };
    auto skipped = run(true);
    // A few frames are enough for a step that should end by itself, and they would also reveal a
    // journal opened by mistake.
    Driver.StepFrames(5);
    EXPECT_TRUE(*skipped);
    EXPECT_EQ(Driver.Find("UICanvas/JournalWindow"), nullptr);

    auto shown = run(false);
    ASSERT_TRUE(StepUntil([&] { return Shown<JournalWindow>() != nullptr; }));
    EXPECT_EQ(Shown<JournalWindow>()->CurrentItem()->Item()->Name, "SodaStation") << "the recommended upgrade";
    // The step stays suspended while the journal is open, which holds up whatever follows it in
    // the lobby. Closing the window lets it finish.
    EXPECT_FALSE(*shown);
    ASSERT_TRUE(Driver.Tap(std::string(Journal) + "CloseButton")) << Driver.LastError();
    EXPECT_TRUE(StepUntil([&] { return *shown; }));

    // Nothing affordable: no journal.
    Balance().SetBalance({0, 0});
    auto poor = run(false);
    Driver.StepFrames(5);
    EXPECT_TRUE(*poor);
    EXPECT_EQ(Shown<JournalWindow>(), nullptr);
}

// The delivery-boost ad as the ads controller would serve it.
class FakeDeliveryAds final : public Quarvel::Meta::IDeliveryBoostAds {
public:
    bool IsAdAvailable() const override { return Available; }
    bool IsSomeAdLoaded() const override { return Loaded; }
    // Plays nothing and pays nothing; it only stores the parameters, and the test triggers the
    // reward itself.
    void ShowRewardedAd(const std::map<std::string, std::string>& parameters) override { Shown.push_back(parameters); }
    bool Available = true;
    bool Loaded = true;
    std::vector<std::map<std::string, std::string>> Shown;
};

TEST_F(JournalFlowTest, TheAdButtonAsksForTheDeliveryBoostWithTheUpgradesId) {
    auto ads = std::make_shared<FakeDeliveryAds>();
    Quarvel::Meta::UpgradesSeams::SetAds(ads);
    // The button depends on the network, so a fixed source replaces the real connection. The
    // update that follows lets the network service read it before the journal opens.
    Engine::Net::Reachability::SetSource([] { return Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork; });
    State->Update();
    WindowManager::ShowWindow<JournalWindow>([](JournalWindow& w) { w.Show(UpgradeType::SodaStation); });
    ASSERT_TRUE(StepUntil([&] { return Shown<JournalWindow>() != nullptr; }));
    ASSERT_TRUE(Driver.Tap(std::string(Journal) + "Card/Upgrade/BuyButton")) << Driver.LastError();
    State->Update();
    Driver.StepFrames(1);
    const std::string button = std::string(Journal) + "Card/Delivery/AdButton";
    ASSERT_TRUE(Driver.IsVisible(button));
    ASSERT_TRUE(Driver.Tap(button)) << Driver.LastError();
    ASSERT_EQ(ads->Shown.size(), 1U);
    EXPECT_EQ(ads->Shown[0], (std::map<std::string, std::string>{{"CurItem", "SodaStation"}}));
    // The ads controller reads the id back when the ad pays.
    EXPECT_TRUE(Controller().HalfTimeById(ads->Shown[0].at("CurItem")));
    // The clock has not moved since the purchase, so the full five minutes remain and half of them
    // is 00:02:30.
    EXPECT_EQ(Record("SodaStation")->Timer.NextTickDelta().Pretty(), "00:02:30");

    // Hidden while a tutorial makes the pay-off free, and without the network.
    Quarvel::Meta::UpgradesController::FreePayoff = true;
    Ostrel::Events::EventManager::Fire(Quarvel::Events::Ads_AvailabilityChanged(true));
    EXPECT_FALSE(Driver.IsVisible(button));
    Quarvel::Meta::UpgradesController::FreePayoff = false;
    Ostrel::Events::EventManager::Fire(Quarvel::Events::Ads_AvailabilityChanged(true));
    EXPECT_TRUE(Driver.IsVisible(button));
    // No event is fired here: the state update alone notices the lost connection and hides the
    // button.
    Engine::Net::Reachability::SetSource([] { return Engine::Net::NetworkReachability::NotReachable; });
    State->Update();
    EXPECT_FALSE(Driver.IsVisible(button));
}

// The arguments are the current value, the first tier's and the last tier's. Needs no world, so it
// is a plain test.
TEST(JournalBarFill, FromTheFirstToTheLastTierAndOneValueEverywhere) {
    using Quarvel::UI::JournalUpgradeBar;
    EXPECT_FLOAT_EQ(JournalUpgradeBar::Fill(1, 1, 3), 0.0F); // growing values, at the first
    EXPECT_FLOAT_EQ(JournalUpgradeBar::Fill(3, 1, 3), 1.0F);
    // For times the direction is reversed: going from 2.0 down to 1.3, the bar is full at 2.0 and
    // empty at 1.3.
    EXPECT_FLOAT_EQ(JournalUpgradeBar::Fill(2.0F, 2.0F, 1.3F), 1.0F); // falling times: the bar shows the time left to gain
    EXPECT_FLOAT_EQ(JournalUpgradeBar::Fill(1.3F, 2.0F, 1.3F), 0.0F);
    // First and last are equal, so the range is 5 - 5 = 0; a full bar is the defined answer.
    EXPECT_FLOAT_EQ(JournalUpgradeBar::Fill(5, 5, 5), 1.0F); // no division by zero
}

TEST_F(JournalFlowTest, TheDeliveryRoutineWaitsForTheDeliveryWindowsOwnHide) {
    // Three first tiers packed at once: the delivery man hides, the items come out one by one.
    for (const char* id : {"HotdogStation", "HotdogReward", "SodaReward"}) {
        // Tier -1 stands for an upgrade not owned yet, and Packed marks a delivery waiting to be
        // opened. SodaReward is put back to 0 after the loop, so the set mixes new and owned
        // upgrades.
        Record(id)->SetTier(-1);
        Record(id)->Packed = 1;
    }
    Record("SodaReward")->SetTier(0);
    Controller().DebugRaiseTier("HotdogStation", -1);
    Controller().DebugRaiseTier("HotdogReward", -1);
    Controller().DebugRaiseTier("SodaReward", 0);
    auto done = std::make_shared<bool>(false);
    // The controller is passed by reference and must outlive the routine; the flag is shared, so
    // the test can poll it while the routine is suspended.
    App().Routines().StartCoroutine([](Quarvel::Meta::UpgradesController& c, std::shared_ptr<bool> flag) -> Engine::Routine {
        co_await c.TryShowDeliveryWindowCoroutine();
        *flag = true;
    }(Controller(), done));
    ASSERT_TRUE(StepUntil([&] { return Shown<DeliveryWindow>() != nullptr; }));
    auto delivery = Shown<DeliveryWindow>();
    EXPECT_FALSE(Driver.IsVisible(std::string(Delivery) + "DeliveryMan")) << "the first was not owned before";
    // Raised from -1 to 0 when the window appeared, before any box was tapped.
    EXPECT_EQ(Record("HotdogStation")->Tier(), 0);
    EXPECT_EQ(delivery->PushedItems().size(), 3U);

    // Another window hiding does not end the wait.
    WindowManager::ShowWindow<JournalWindow>([](JournalWindow& w) { w.Show(); });
    ASSERT_TRUE(StepUntil([&] { return Shown<JournalWindow>() != nullptr; }));
    ASSERT_TRUE(Driver.Tap(std::string(Journal) + "CloseButton")) << Driver.LastError();
    // Waits until the journal's object is gone, not merely hidden, so its hiding has run to the
    // end before the flag is checked.
    ASSERT_TRUE(StepUntil([&] { return !Driver.Find("UICanvas/JournalWindow"); }));
    ASSERT_TRUE(StepUntil([&] { return Shown<DeliveryWindow>() != nullptr; }));
    EXPECT_FALSE(*done);
    EXPECT_TRUE(Controller().IsDeliveryWindowOpen());

    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Driver.Tap(std::string(Delivery) + "Box")) << Driver.LastError();
        // Each item needs frames to come out before the next tap, otherwise taps could fall into
        // the running animation.
        Driver.StepFrames(30);
    }
    EXPECT_EQ(delivery->ShownItemsCount(), 3);
    // The head is an index from 0, so of items 0, 1 and 2 the middle one is 1, and an arrow to the
    // left is offered.
    EXPECT_EQ(delivery->Head(), 1) << "three items end on the middle one";
    EXPECT_TRUE(Driver.IsVisible(std::string(Delivery) + "ArrowLeft"));
    delivery->FlyStuffAnim();
    delivery->FlyStuffAnim(); // the box opens once
    EXPECT_TRUE(Driver.IsVisible(std::string(Delivery) + "GetButton"));
    ASSERT_TRUE(Driver.Tap(std::string(Delivery) + "GetButton")) << Driver.LastError();
    // Only the delivery window's own closing, started by the button above, completes the routine
    // and clears the controller's open state.
    ASSERT_TRUE(StepUntil([&] { return *done; }));
    EXPECT_FALSE(Controller().IsDeliveryWindowOpen());
}

} // namespace
} // namespace QuarvelTest
