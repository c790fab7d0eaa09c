/*
 * Checks the offers controller: which offer a slot holds, when the lobby may present it, what a
 * purchase changes and when the state is saved. Tests start a game over a small JSON catalogue,
 * move the fake clock, and then ask through PresentCyclic or PresentWin as the lobby would.
 * Presenting is not a plain query, since it marks the offer as seen, so the order of the questions
 * matters. Periodic behaviour is driven by firing time ticks and lobby events by hand. Where
 * saving matters, the storage's write counter shows that steps without a change write nothing.
 */
#include "OffersWorld.h"

#include "events/LevelEvents.h"
#include "events/TimeEvents.h"
#include "meta/LockId.h"
#include "meta/offers/OffersControllerTickable.h"

#include <gtest/gtest.h>

namespace QuarvelTest {
namespace {

using namespace std::chrono_literals;
using Quarvel::Core::State::LockId;
using Quarvel::Core::State::OfferType;

class OffersControllerTest : public OffersWorld {};

// One step of the cyclic chain on the game clock: minutes passed since the previous step,
// what happens, then the offer the chain holds and the one the lobby presents ("" = none).
struct ChainStep {
    int Minutes;
    enum Action { Check, Buy } What;
    const char* Current;
    const char* Presented;
};

TEST_F(OffersControllerTest, TheCyclicChainFollowsLifetimeSwitchPauseAndPurchaseCooldown) {
    Start();
    // The minutes are relative, so the rows add up to 61, 89 and 91 since c1 appeared. Its
    // lifetime of 60 plus the pause of 30 puts the switch at 90, between the last two. The
    // purchase starts a new count, with 29 minutes too early and 31 enough.
    const std::vector<ChainStep> steps = {
        {0, ChainStep::Check, "c1", "c1"}, // the starter, presented once
        {0, ChainStep::Check, "c1", ""},   // already seen
        {61, ChainStep::Check, "c1", ""},  // its lifetime is over, the pause still runs
        {28, ChainStep::Check, "c1", ""},  // 89 minutes: 60 + 30 not reached
        {2, ChainStep::Check, "c2", "c2"}, // the next by expiry, new and unseen
        {5, ChainStep::Buy, "", ""},       // a purchase: 30 minutes of cooldown
        {29, ChainStep::Check, "", ""},    // nothing while it runs
        {2, ChainStep::Check, "c1", "c1"}, // c2's next by purchase
    };
    int index = 0;
    for (const auto& step : steps) {
        Clock->Advance(std::chrono::minutes(step.Minutes));
        // This is the step that moves the chain on. It takes the row of the offer now in the slot,
        // so c2's own next offer and cooldown apply.
        if (step.What == ChainStep::Buy) Offers().ChangePlayerTierOnPurchase(Row(CyclicId(), OfferType::CyclicOffer));
        // The presentation asks first: it is what the lobby does.
        EXPECT_EQ(PresentCyclic(), step.Presented) << "step " << index;
        // During the pause the slot still holds the expired offer although nothing is presented.
        // After a purchase it is empty until the cooldown ends.
        EXPECT_EQ(Current(OfferType::CyclicOffer), step.Current) << "step " << index;
        ++index;
    }
}

TEST_F(OffersControllerTest, ASlotKeepsItsTimeAcrossARestartAndMovesOnWhileTheGameIsClosed) {
    Start();
    ASSERT_EQ(PresentCyclic(), "c1");
    const std::string save = Storage->Text;
    Clock->Advance(40min);
    Start(save);
    EXPECT_EQ(PresentCyclic(), "") << "seen before the restart";
    const auto* timer = Offers().GetActiveTimer(OfferType::CyclicOffer);
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->IsTicking());
    // The offer lives 60 minutes and 40 have passed, partly before the restart was loaded, so 20
    // minutes are left.
    EXPECT_EQ(timer->TimeLeft().MsLong(), 20 * 60 * 1000);
    const std::string later = Storage->Text;
    // Together with the 40 minutes before, 160 have passed, well beyond the switch at 90. The
    // expiry has to be worked out from the saved times at the next question.
    Clock->Advance(2h);
    Start(later);
    EXPECT_EQ(PresentCyclic(), "c2");
}

TEST_F(OffersControllerTest, TheSameControllerOverASaveWithoutOffersStartsWithEmptySlots) {
    // With this flag the reload gets the same controller object back, so a slot left in its memory
    // would show up as a wrong result.
    ReuseController = true;
    Start();
    ASSERT_EQ(PresentCyclic(), "c1");
    // The game state reloads itself, as the project's single does, over a save without offers.
    Storage->Text = SaveAt(0);
    State->Reload(false);
    // The id is read straight from the slot before anything is presented, which proves that the
    // old value was dropped by the reload itself.
    EXPECT_EQ(CyclicId(), "");
    EXPECT_EQ(PresentCyclic(), "c1") << "a new game presents the starter again";
}

TEST_F(OffersControllerTest, TheStateIsWrittenOnlyWhenASlotChanges) {
    Start();
    // The publisher has to exist before State_Loaded is fired, because that event is what starts
    // it.
    Quarvel::Core::State::OffersControllerTickable tickable;
    Ostrel::Events::EventManager::Fire(Quarvel::Events::State_Loaded{});
    ASSERT_EQ(PresentCyclic(), "c1");
    // Filling the slot, starting its timer and marking it as seen are saved together.
    EXPECT_EQ(Storage->Writes, 1);
    Ostrel::Events::EventManager::Fire(Quarvel::Events::Lobby_DidStart{});
    // A minute of clock ticks (six periodic checks) and frames of timer publication.
    for (int i = 0; i < 60; ++i) {
        Ostrel::Events::EventManager::Fire(Quarvel::Events::UnscaledTimeTick(1s));
        tickable.Tick();
        State->Update();
    }
    EXPECT_EQ(Current(OfferType::CyclicOffer), "c1");
    EXPECT_EQ(Storage->Writes, 1) << "no check or publication that finds nothing new writes";
    Offers().LookAtOffer(); // the lose slot's flag is new
    // The flag is already set by the first call, so the second one changes nothing and the counter
    // grows by one for the pair.
    Offers().LookAtOffer();
    EXPECT_EQ(Storage->Writes, 2);
    // The switch is due: the next check sets c2 and presents it, in one write.
    Clock->Advance(91min);
    // Ten ticks of one second make up one period. The sixty before ended on a full period, so the
    // check falls on the tenth tick here.
    for (int i = 0; i < 10; ++i) Ostrel::Events::EventManager::Fire(Quarvel::Events::UnscaledTimeTick(1s));
    EXPECT_EQ(CyclicId(), "c2");
    EXPECT_TRUE(Offers().State().CyclicOffer.HasBeenSeen);
    EXPECT_EQ(Storage->Writes, 3);
}

TEST_F(OffersControllerTest, ThePeriodicCheckStartsAtTheFirstLobbyAndPresentsThroughTheOfferWindow) {
    Start();
    std::vector<std::string> shown;
    // The opener stands in for the offer window. It records what it was asked to show and ends at
    // once.
    OffersController::SetWindowOpener([&shown](Quarvel::Core::State::OfferPtr offer, std::string source) -> Engine::Routine {
        shown.push_back(offer->OfferId + " " + source);
        co_return;
    });
    // Twenty ticks would be enough for two checks, so an empty list shows that ticks before the
    // lobby start have no effect.
    for (int i = 0; i < 20; ++i) Ostrel::Events::EventManager::Fire(Quarvel::Events::UnscaledTimeTick(1s));
    Frames(1);
    EXPECT_TRUE(shown.empty()) << "no check before the lobby has started";
    Ostrel::Events::EventManager::Fire(Quarvel::Events::Lobby_DidStart{});
    // If this second start subscribed again, nine ticks would count as eighteen and the offer
    // would be shown too early. The empty list after the nine ticks rules that out.
    Ostrel::Events::EventManager::Fire(Quarvel::Events::Lobby_DidStart{}); // the same subscription
    for (int i = 0; i < 9; ++i) Ostrel::Events::EventManager::Fire(Quarvel::Events::UnscaledTimeTick(1s));
    Frames(1);
    EXPECT_TRUE(shown.empty());
    Ostrel::Events::EventManager::Fire(Quarvel::Events::UnscaledTimeTick(1s));
    Frames(1);
    EXPECT_EQ(shown, (std::vector<std::string>{"c1 auto_show"}));
    // These are three more checks. The offer has been seen by now, so the window must not open
    // again.
    for (int i = 0; i < 30; ++i) Ostrel::Events::EventManager::Fire(Quarvel::Events::UnscaledTimeTick(1s));
    Frames(1);
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(OffersControllerTest, NothingIsPresentedWhileTheFeatureIsLockedOrDisabled) {
    Gateways->Locked.insert(LockId::CyclicOfferEntryLevel);
    Start();
    EXPECT_EQ(PresentCyclic(), "");
    EXPECT_EQ(CyclicId(), "");
    EXPECT_EQ(Storage->Writes, 0);
    Gateways->Locked.clear();
    // The game isn't restarted after the lock opens, so the lock has to be asked for at each
    // presentation.
    EXPECT_EQ(PresentCyclic(), "c1");

    // The rows exist, but their types are not in enabledOffers, and that alone has to keep them
    // from being presented.
    Provider = std::make_shared<JsonOffersProvider>(R"({"offers": {"enabledOffers": ["SmallBankOffer"], "Data": [
        {"OfferId": "c1", "OfferType": "CyclicOffer", "Reward": {"items": {"HARD_CURRENCY": 1}}},
        {"OfferId": "w1", "OfferType": "WinOffer", "forceShowOnLevel": "0-0-0", "Reward": {"items": {"HARD_CURRENCY": 1}}}]}})");
    Start();
    EXPECT_EQ(PresentCyclic(), "");
    EXPECT_EQ(PresentWin(), "");
    EXPECT_EQ(Offers().GetActiveOffer(OfferType::CyclicOffer), nullptr);
}

TEST_F(OffersControllerTest, WinOffersOfALevelTakeTurnsAndASingleOneIsPresentedOnce) {
    // Level 3 has two win offers, and the turn passes from one to the other with each question,
    // coming back to w1 at the third. Level 4 has w3 alone, which has been seen by the second
    // question. Level 5 has no row.
    Start(SaveAt(3));
    EXPECT_EQ(PresentWin(), "w1");
    EXPECT_EQ(PresentWin(), "w2");
    EXPECT_EQ(PresentWin(), "w1");
    Start(SaveAt(4));
    EXPECT_EQ(PresentWin(), "w3");
    EXPECT_EQ(PresentWin(), "");
    Start(SaveAt(5));
    EXPECT_EQ(PresentWin(), "");
}

TEST_F(OffersControllerTest, APurchaseClearsTheSlotItsIdHoldsAndReportsCompletion) {
    struct Case {
        const char* Id;
        OfferType Type;
        bool ClearsCyclic;
    };
    const std::vector<Case> cases = {
        {"c1", OfferType::CyclicOffer, true},
        {"c1", OfferType::SmallBankOffer, true}, // a little lot with the active offer's id
        {"s2", OfferType::SmallBankOffer, false},
        {"w1", OfferType::WinOffer, false},
    };
    for (const auto& c : cases) {
        Start();
        // A new game has an empty slot. Asking for the current offer puts c1 in place, so the
        // purchase below has something to match.
        ASSERT_EQ(Current(OfferType::CyclicOffer), "c1");
        Log.clear();
        Offers().PurchaseOffer(Row(c.Id, c.Type));
        const auto& slot = Offers().State().CyclicOffer;
        // A cleared slot has a stopped timer and the seen flag set, which keeps the offer from
        // being presented again. Its id stays.
        EXPECT_EQ(!slot.Timer.IsActive() && slot.HasBeenSeen, c.ClearsCyclic) << c.Id;
        EXPECT_EQ(Offers().GetActiveOffer(OfferType::CyclicOffer) != nullptr, true) << "the slot still names c1";
        EXPECT_EQ(Log, (Journal{std::string("Purchase_Complete ") + c.Id})) << c.Id;
    }
    Log.clear();
    // Without a row there is nothing to credit, so an error event is expected in place of
    // Purchase_Complete.
    Offers().PurchaseOffer(nullptr);
    EXPECT_EQ(Log, (Journal{"PurchasingError error PayoutCreditingOfferIsNull"}));
}

TEST_F(OffersControllerTest, BankListsLookupsAndTheActiveOffersBankFlag) {
    Start();
    const auto ids = [](const std::vector<Quarvel::Core::State::OfferPtr>& list) {
        std::vector<std::string> out;
        for (const auto& offer : list) out.push_back(offer->OfferId);
        return out;
    };
    EXPECT_EQ(ids(Offers().GetOffers(OfferType::SmallBankOffer)), (std::vector<std::string>{"c1", "s2"}));
    Engine::ScopedLogCapture log;
    // This type is enabled but has no rows, which is logged. LivesOffer below has no controller at
    // all and gives an empty list too.
    EXPECT_TRUE(Offers().GetOffers(OfferType::BigBankOffer).empty());
    EXPECT_TRUE(log->Contains("BigBankOffer are empty"));
    EXPECT_TRUE(Offers().GetOffers(OfferType::LivesOffer).empty()) << "a type without a controller";
    EXPECT_TRUE(Offers().IsContain(OfferType::CyclicOffer, "c2"));
    EXPECT_FALSE(Offers().IsContain(OfferType::SmallBankOffer, "c2"));
    // The id c1 belongs to a cyclic row and a little lot. The cyclic one comes first in the
    // catalogue, so code that needs the other must search by type as well.
    EXPECT_EQ(Offers().GetOfferById("c1")->OfferType, OfferType::CyclicOffer) << "the first row of the id";
    EXPECT_EQ(Offers().GetActiveOffer(OfferType::LoseOffer), nullptr);
    ASSERT_EQ(PresentCyclic(), "c1");
    // Dropped and looked up again: c1 has a little lot, so it shows in the bank.
    Offers().PurchaseOffer(Row("s2", OfferType::SmallBankOffer));
    Start(Storage->Text);
    const auto active = Offers().GetActiveOffer(OfferType::CyclicOffer);
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->OfferId, "c1");
    // The cyclic row for c1 doesn't set this flag in the catalogue. It comes from the little lot
    // with the same id.
    EXPECT_TRUE(active->CanBeShownInBank);
}

TEST_F(OffersControllerTest, TheTimerPublicationStartsWithTheLoadedStateAndCarriesEachSlot) {
    Start();
    std::vector<std::string> events;
    namespace E = Quarvel::Events;
    using Ostrel::Events::EventManager;
    EventManager::Subscribe<E::Offer_CyclicTimerChange>(
        nullptr, EventManager::Action<E::Offer_CyclicTimerChange>::FromCallable([&](const E::Offer_CyclicTimerChange& e) {
            // A dash stands for a slot without an offer, and the suffix appears only when a timer
            // is present and running.
            events.push_back(std::string("cyclic ") + (e.Offer ? e.Offer->OfferId : "-") + (e.Timer && e.Timer->IsTicking() ? " ticking" : ""));
        }));
    EventManager::Subscribe<E::Offer_LoseTimerChange>(
        nullptr, EventManager::Action<E::Offer_LoseTimerChange>::FromCallable(
                     [&](const E::Offer_LoseTimerChange& e) { events.push_back(std::string("lose ") + (e.Offer ? e.Offer->OfferId : "-")); }));
    Quarvel::Core::State::OffersControllerTickable tickable;
    tickable.Tick();
    EXPECT_TRUE(events.empty());
    EventManager::Fire(E::State_Loaded{});
    tickable.Tick();
    // Empty slots are published too, so a listener hears that there is no offer to count down.
    EXPECT_EQ(events, (std::vector<std::string>{"cyclic -", "lose -"}));
    PresentCyclic();
    events.clear();
    tickable.Tick();
    EXPECT_EQ(events, (std::vector<std::string>{"cyclic c1 ticking", "lose -"}));
}

TEST_F(OffersControllerTest, BadRowsAreLoggedAndLeftOutWhileTheOthersServe) {
    // Five of the seven rows are broken, each in its own way: an unknown reward kind, no id, text
    // for a number, an unknown type, and a value that is not an object.
    Provider = std::make_shared<JsonOffersProvider>(R"({"offers": {"enabledOffers": ["CyclicOffer", "SmallBankOffer"], "Data": [
        {"OfferId": "bad.kind", "OfferType": "SmallBankOffer", "Reward": {"items": {"DIAMONDS": 5}}},
        {"OfferType": "SmallBankOffer", "Reward": {"items": {"HARD_CURRENCY": 5}}},
        {"OfferId": "bad.type", "OfferType": "SmallBankOffer", "Lifetime": "long"},
        {"OfferId": "bad.enum", "OfferType": "HugeOffer"},
        "not a row",
        {"OfferId": "good", "OfferType": "SmallBankOffer", "Reward": {"items": {"HARD_CURRENCY": 5}}},
        {"OfferId": "c1", "OfferType": "CyclicOffer", "Reward": {"items": {"HARD_CURRENCY": 1}}}]}})");
    // The provider has already been built from the JSON at this point, so the errors counted here
    // come from Start, one for each broken row.
    Engine::ScopedLogCapture log;
    Start();
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 5u);
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Error, "offer row 0 \"bad.kind\""));
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Error, "offer row 1 (no id)"));
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Error, "\"Lifetime\""));
    // Seven rows less five leave two, and they keep their order, so the good one comes first.
    ASSERT_EQ(Offers().GetAllInApps().size(), 2u);
    EXPECT_EQ(Offers().GetAllInApps()[0]->OfferId, "good");
    EXPECT_EQ(PresentCyclic(), "c1");
}

TEST_F(OffersControllerTest, AChainNamingAMissingRowPresentsNothingAndIsLogged) {
    Provider = std::make_shared<JsonOffersProvider>(R"({"offers": {"enabledOffers": ["CyclicOffer"], "Data": [
        {"OfferId": "c1", "OfferType": "CyclicOffer", "Lifetime": 10, "nextOffer_onExpiration": "gone", "Reward": {"items": {"HARD_CURRENCY": 1}}}]}})");
    Start();
    ASSERT_EQ(PresentCyclic(), "c1");
    // The row gives a lifetime of 10 minutes and no pause, so 11 minutes are enough for the switch
    // to be due.
    Clock->Advance(11min);
    Engine::ScopedLogCapture log;
    EXPECT_EQ(PresentCyclic(), "");
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Error, "OffersController.TryGetActivity() CyclicOffer: the configuration has no offer 'gone'"));
    // A failed switch must leave the slot as it was, so c1 is still named there.
    EXPECT_EQ(CyclicId(), "c1");

    Provider = std::make_shared<JsonOffersProvider>(R"({"offers": {"enabledOffers": ["CyclicOffer"], "Data": []}})");
    Start();
    EXPECT_EQ(PresentCyclic(), "") << "no starter row";
}

} // namespace
} // namespace QuarvelTest
