/*
 * Checks the lobby's lives and balance counters, the icons that fly towards them, and the
 * arithmetic of those flights. Two plain tests call the static helpers that split an amount into
 * shares and find a flight's angle. The fixture tests change the game state, by dropping a life or
 * adding to the balance, and then read what the widgets' labels show. They call Start for the
 * state first and Build second, because Build creates the counters and fills the pointers that the
 * checks go through.
 */
#include "meta/MetaWorld.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "events/SettingsEvents.h"
#include "meta/LivesController.h"
#include "ui/widgets/BalanceWidget.h"
#include "ui/widgets/LivesWidget.h"
#include "ui/widgets/LobbyCounters.h"
#include "ui/widgets/PrettyTimer.h"
#include "ui/widgets/ResourceFlyingController.h"
#include "ui/widgets/StoreReadiness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <numbers>

namespace QuarvelTest {
namespace {

using Quarvel::Core::State::LivesController;
using Quarvel::UI::FlyingResourceType;
using Quarvel::UI::ResourceFlyingController;
using namespace std::chrono_literals;

TEST(FlyingShares, EveryIconCarriesItsShareAndTheLastTheRest) {
    // The whole-number share of 25 over ten icons is 2: nine icons take 18 and the last takes the
    // remaining 7, so the sum stays exact.
    EXPECT_EQ(ResourceFlyingController::Shares(25), (std::vector<int>{2, 2, 2, 2, 2, 2, 2, 2, 2, 7}));
    // An amount below ten gets one icon per unit, so that no icon flies with nothing.
    EXPECT_EQ(ResourceFlyingController::Shares(3), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(ResourceFlyingController::Shares(1), (std::vector<int>{1}));
    // Zero and negative amounts give an empty list, which means no icons at all.
    EXPECT_TRUE(ResourceFlyingController::Shares(0).empty());
    EXPECT_TRUE(ResourceFlyingController::Shares(-4).empty());
}

TEST(FlyingAngle, TheSlopesArctangentAndVerticalFlights) {
    constexpr float Pi = std::numbers::pi_v<float>;
    // Rise and run are both 10, so the slope is 1 and its arctangent is a quarter of Pi.
    EXPECT_FLOAT_EQ(ResourceFlyingController::FlightAngle({0, 0}, {10, 10}), Pi / 4);
    EXPECT_FLOAT_EQ(ResourceFlyingController::FlightAngle({10, 10}, {0, 0}), Pi / 4); // the slope, not the direction
    // With equal x there is no finite slope, so the sign comes from y alone: going up by 300 gives
    // Pi / 2, going down by 300 gives -Pi / 2.
    EXPECT_FLOAT_EQ(ResourceFlyingController::FlightAngle({5, 0}, {5, 300}), Pi / 2);
    EXPECT_FLOAT_EQ(ResourceFlyingController::FlightAngle({5, 300}, {5, 0}), -Pi / 2);
    // With no distance at all, the result is still a defined angle and not the NaN of zero divided
    // by zero.
    EXPECT_FLOAT_EQ(ResourceFlyingController::FlightAngle({5, 5}, {5, 5}), Pi / 2);
}

// The lobby's counters over a game state with the balance and the lives.
class LobbyCountersTest : public MetaWorld {
protected:
    // Pins the language, since the tests compare translated words such as "Full".
    void SetUp() override {
        MetaWorld::SetUp();
        Engine::LocalizationManager::Instance().SetCurrentLanguage("English");
    }
    // The tests reach the lives through LivesController::Instance(), so the controller has to be
    // one of the state's rows.
    void AddRows(GameState::Registrations& rows) override { rows.push_back(GameState::Constructed<LivesController>("lives")); }
    void Build() {
        Canvas = Quarvel::UI::LobbyCounters::Create();
        Frames(1);
        Lives = Canvas->GetComponentInChildren<Quarvel::UI::LivesWidget>(true);
        Coins = Canvas->GetComponentInChildren<Quarvel::UI::BalanceCoinsWidget>(true);
        Crystals = Canvas->GetComponentInChildren<Quarvel::UI::BalanceCrystalWidget>(true);
        Flying = ResourceFlyingController::Instance();
        // The tests use these pointers without further checks, so a widget that is not found has
        // to fail here.
        ASSERT_TRUE(Lives && Coins && Crystals && Flying);
    }
    // The text the lives timer shows: its long text, or minutes and seconds.
    std::string TimerText() const {
        const auto& timer = *Lives->livesTimer;
        // The cast is there because CentralLabel is called on a non-const timer; only its text is
        // read.
        const std::string central = const_cast<Quarvel::UI::PrettyTimer&>(timer).CentralLabel()->GetText();
        // A hidden minutes label marks the long form, where the central label holds the whole
        // text, such as "Full". Otherwise the central label is just the separator, and "20", ":"
        // and "00" are joined to "20:00".
        if (!timer.minutesLabel->GetGameObject()->ActiveSelf()) return central;
        return timer.minutesLabel->GetText() + central + timer.secondsLabel->GetText();
    }
    // One frame of the lobby: the game state's update, then the engine's.
    void LobbyFrame() {
        // The state goes first, so that the widgets' frame works with lives and times already
        // brought up to the clock.
        State->Update();
        Frames(1);
    }

    std::shared_ptr<Engine::GameObject> Canvas;
    std::shared_ptr<Quarvel::UI::LivesWidget> Lives;
    std::shared_ptr<Quarvel::UI::BalanceCoinsWidget> Coins;
    std::shared_ptr<Quarvel::UI::BalanceCrystalWidget> Crystals;
    std::shared_ptr<ResourceFlyingController> Flying;
};

TEST_F(LobbyCountersTest, TheLivesCounterFollowsALifeUsedAndReturned) {
    Start();
    Build();
    LobbyFrame();
    EXPECT_EQ(Lives->livesCounter->GetText(), "5");
    EXPECT_EQ(TimerText(), "Full");

    // Going from five lives to four starts a countdown of 20 minutes.
    LivesController::Instance()->DropLive();
    LobbyFrame();
    EXPECT_EQ(Lives->livesCounter->GetText(), "4");
    EXPECT_EQ(TimerText(), "20:00");
    // 20:00 less 61 seconds is 18:59.
    Clock->Advance(61s);
    LobbyFrame();
    EXPECT_EQ(TimerText(), "18:59");

    // While the lives are short the language switch leaves the running time alone.
    Engine::LocalizationManager::Instance().SetCurrentLanguage("German");
    Ostrel::Events::EventManager::Fire(Quarvel::Events::Settings_LanguageChange());
    EXPECT_EQ(TimerText(), "18:59");

    // Together with the 61 seconds above this makes 20:01, just past the 20 minutes, so the life
    // is back.
    Clock->Advance(19min);
    LobbyFrame();
    EXPECT_EQ(Lives->livesCounter->GetText(), "5");
    EXPECT_EQ(TimerText(), "Voll");
    // With full lives the label shows a translated word, so here the language event does change
    // it, without a lobby frame in between.
    Engine::LocalizationManager::Instance().SetCurrentLanguage("English");
    Ostrel::Events::EventManager::Fire(Quarvel::Events::Settings_LanguageChange());
    EXPECT_EQ(TimerText(), "Full");

    // Unlimited: the counter gives way to the unlimited look and its time.
    LivesController::Instance()->AddUnlimitedTime(90);
    LobbyFrame();
    EXPECT_TRUE(Lives->immortalIco->ActiveSelf());
    EXPECT_FALSE(Lives->livesCounter->GetGameObject()->ActiveSelf());
    // The 90 counts as minutes: one hour and thirty minutes, long enough for the hour form in the
    // central label.
    EXPECT_EQ(Lives->immortalTimer->CentralLabel()->GetText(), "01:30:00");
}

TEST_F(LobbyCountersTest, TappingTheLivesOffersALifeOnlyWhenNoneIsLeft) {
    Start();
    Build();
    int offers = 0;
    // A counter takes the place of the real offer, so a tap's effect can be read as a number.
    Quarvel::UI::OneLifeOffer::Set([&offers] { ++offers; });
    Lives->Tap();
    EXPECT_EQ(offers, 0);
    // Five drops use up the full set of lives. No frame runs before the tap, so the offer cannot
    // depend on a later redraw.
    for (int i = 0; i < 5; ++i) LivesController::Instance()->DropLive();
    Lives->Tap();
    EXPECT_EQ(offers, 1);
}

TEST_F(LobbyCountersTest, FlyingCoinsLandShareByShareAndEndAtTheBalance) {
    Start(); // the start balance: 500 coins, 20 crystals
    Build();
    EXPECT_EQ(Coins->balanceText->GetText(), "500");
    EXPECT_EQ(Crystals->balanceText->GetText(), "20");
    EXPECT_FALSE(Crystals->plusGo->ActiveSelf()); // no store yet

    Balance().AddBalance({25, 0}, "win");
    // The balance is already 525 here. The counter shows the balance less what is retained for the
    // flight, so 525 - 25 still reads 500.
    Flying->Launch({100, 100, 0}, Coins, FlyingResourceType::Gold, 25, true);
    EXPECT_EQ(Coins->balanceText->GetText(), "500");
    EXPECT_EQ(Flying->FlyingCount(), 10);

    std::vector<int> shown;
    Engine::Time::SetTimeScale(0.0F); // a paused game: the icons fly on unscaled time
    // The limit of 200 frames keeps a flight that never lands from hanging the test.
    for (int frame = 0; frame < 200 && Flying->FlyingCount() > 0; ++frame) {
        Frames(1);
        const int value = std::stoi(Coins->balanceText->GetText());
        // Only changes are recorded, so frames in which no icon lands add nothing to the list.
        if (shown.empty() || shown.back() != value) shown.push_back(value);
    }
    // Nine shares of 2, then the last of 7; each counted once.
    EXPECT_EQ(shown, (std::vector<int>{500, 502, 504, 506, 508, 510, 512, 514, 516, 518, 525}));
    // The time scale is global; it goes back to normal before the second flight is run.
    Engine::Time::SetTimeScale(1.0F);
    EXPECT_EQ(Coins->RetainedBalance(), 0);
    EXPECT_EQ(Flying->PooledCount(), 10);

    // The next flight takes its icons from the pool: nothing piles up.
    const auto icons = Flying->GetGameObject()->GetComponentsInChildren<Quarvel::UI::FlyingResource>(true).size();
    Balance().AddBalance({3, 0}, "win");
    Flying->Launch({100, 100, 0}, Coins, FlyingResourceType::Gold, 3, true);
    // Three coins need three icons, which leaves seven of the ten in the pool.
    EXPECT_EQ(Flying->PooledCount(), 7);
    Engine::Application::Instance().RunSeconds(2.0);
    EXPECT_EQ(Coins->balanceText->GetText(), "528");
    EXPECT_EQ(Flying->GetGameObject()->GetComponentsInChildren<Quarvel::UI::FlyingResource>(true).size(), icons);
}

TEST_F(LobbyCountersTest, AFlightCutShortStillDeliversAndTheCounterNeverGoesNegative) {
    Start();
    Build();
    // Retaining 900 out of 500 would come to -400; the counter stops at 0 instead.
    Coins->Retain(900);
    EXPECT_EQ(Coins->balanceText->GetText(), "0");
    Coins->ClearRetained();
    Balance().AddBalance({0, 6}, "purchase");
    Flying->Launch({0, 0, 0}, Crystals, FlyingResourceType::Crystals, 6, true);
    EXPECT_EQ(Crystals->balanceText->GetText(), "20");
    Frames(3);
    Flying->GetGameObject()->SetActive(false); // the counters' screen goes away mid-flight
    // No frame runs after the deactivation, so the six retained crystals must be released by the
    // deactivation itself: 20 becomes 26 at once.
    EXPECT_EQ(Crystals->RetainedBalance(), 0);
    EXPECT_EQ(Crystals->balanceText->GetText(), "26");
    // A value that matches no resource is refused with an exception instead of being flown.
    EXPECT_THROW(Flying->Launch({0, 0, 0}, Crystals, static_cast<FlyingResourceType>(7), 2, false), std::runtime_error);
}

} // namespace
} // namespace QuarvelTest
