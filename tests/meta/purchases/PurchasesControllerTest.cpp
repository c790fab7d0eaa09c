/*
 * Drives the purchases controller against a simulated store and checks balance, events, save and
 * the answer the store gets. A delivery is paid, recorded under its transaction id and answered
 * Complete once the record is saved; otherwise the answer is Pending and the store keeps the
 * transaction for the next run. The tests play through kills, failed writes, repeated ids and
 * unknown products by starting again over the same transactions file. Journal and balance are
 * compared with values taken after the start-up, so Run comes first in each test.
 */
#include "PurchasesWorld.h"

#include "events/ServiceEvents.h"

#include <gtest/gtest.h>

namespace QuarvelTest {
namespace {

using Engine::Store::PurchaseFailureReason;
using Engine::Store::PurchaseProcessingResult;
using O = Engine::Store::SimulatedStore::PurchaseOutcome;

class PurchasesControllerTest : public PurchasesWorld {};

TEST_F(PurchasesControllerTest, EachStoreOutcomeLeadsToItsBalanceSaveEventsAndAnswer) {
    // One row of the table. Crystals is the gain over the starting balance, Events the exact
    // purchase entries in their order, Answers the number of replies the store received, and Saved
    // tells whether the transaction must be found in the save.
    struct Case {
        const char* Name;
        Engine::Store::SimulatedStore::PurchaseScript Script;
        std::int32_t Crystals;
        std::vector<std::string> Events;
        std::size_t Answers;
        bool Saved;
    };
    // Only the success row has an answer, because the controller replies to deliveries and the
    // other outcomes deliver nothing. A deferred purchase is reported as pending through the error
    // event and pays nothing yet.
    const std::vector<Case> cases = {
        {"success", {O::Success, {}}, 55, {"Purchase_Complete quarvel.crystals.55", "Purchase_Done"}, 1, true},
        {"cancelled", {O::Fail, PurchaseFailureReason::UserCancelled}, 0, {"PurchasingError failed UserCancelled"}, 0, false},
        {"declined", {O::Fail, PurchaseFailureReason::PaymentDeclined}, 0, {"PurchasingError failed PaymentDeclined"}, 0, false},
        {"duplicate", {O::Fail, PurchaseFailureReason::DuplicateTransaction}, 0, {"PurchasingError failed DuplicateTransaction"}, 0, false},
        {"unknown", {O::Fail, PurchaseFailureReason::Unknown}, 0, {"PurchasingError failed Unknown"}, 0, false},
        {"no answer", {O::NoAnswer, {}}, 0, {}, 0, false},
        {"deferred", {O::Deferred, {}}, 0, {"PurchasingError pending PurchaseDeferred"}, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case starts without kept transactions; one left over from an earlier case would be
        // delivered during Run and change the balance and the answers.
        std::filesystem::remove(App().DataPath / SimulatedStore::TransactionsFileName);
        auto& purchases = Run();
        const std::int32_t start = Balance().GetHardCurrency();
        ASSERT_TRUE(purchases.StoreIsReady());
        // Cleared after the start-up, so the comparison below sees only what this purchase caused.
        Log.clear();
        // The script has to be in place before the purchase is initiated, as it decides how the
        // store responds to it.
        Store->ScriptPurchase(c.Script);
        purchases.InitiatePurchase(OfferOf(Small), "lobby_to_bank");
        Frames(3);
        EXPECT_EQ(PurchaseEvents(), c.Events);
        EXPECT_EQ(Balance().GetHardCurrency() - start, c.Crystals);
        // An ASSERT, since the first answer is indexed right below.
        ASSERT_EQ(Store->Answers().size(), c.Answers);
        if (c.Answers) {
            EXPECT_EQ(Store->Answers()[0].Result, PurchaseProcessingResult::Complete);
        }
        EXPECT_EQ(SavedElement("purchases").find("transaction_id") != std::string::npos, c.Saved) << SavedElement("purchases");
        // A paid purchase costs exactly one write, so the reward and its transaction record have
        // to reach the disk together. With two writes, a kill between them could leave one without
        // the other.
        EXPECT_EQ(Storage->Writes, c.Saved ? 1 : 0);
        // The purchase is over either way, except when the store never answers.
        if (c.Script.Outcome != O::NoAnswer) {
            EXPECT_EQ(purchases.InitiatedOffer(), nullptr);
        }
    }
}

TEST_F(PurchasesControllerTest, AKillBetweenPayoutAndAnswerPaysExactlyOnce) {
    // The answer cannot go out while an outer group holds the write back: it stays pending.
    auto& purchases = Run();
    const std::int32_t start = Balance().GetHardCurrency();
    // Held in an optional so that the group can be ended in the middle of the test by reset, not
    // only at the end of the scope.
    std::optional<GameState::UnsaveGroup> outer(State->BeginUnsaveGroup());
    purchases.InitiatePurchase(OfferOf(Small), "lobby_to_bank");
    Frames(2);
    ASSERT_EQ(Store->Answers().size(), 1u);
    EXPECT_EQ(Store->Answers()[0].Result, PurchaseProcessingResult::Pending);
    outer.reset(); // the write reaches the disk, the game dies before answering again
    // Copied after the group has ended, so this text already holds the payout and the transaction
    // id. Taken earlier, it would describe the case of the next test, where the payout is lost.
    const std::string save = Storage->Text;
    // Pending was the last word the store heard, so it still keeps the transaction even though the
    // save now has it.
    EXPECT_EQ(Store->KeptTransactions().size(), 1u);

    // The next run: the store delivers it again and hears "complete"; nothing is paid twice.
    Log.clear();
    // Run makes a new store over the same transactions file, and its two frames are enough for the
    // kept transaction to be delivered again.
    Run(save);
    EXPECT_EQ(Balance().GetHardCurrency(), start + 55);
    ASSERT_EQ(Store->Answers().size(), 1u);
    EXPECT_EQ(Store->Answers()[0].Result, PurchaseProcessingResult::Complete);
    EXPECT_TRUE(Store->KeptTransactions().empty());
    // The saved transaction id is recognised: the balance stays at start + 55 rather than start +
    // 110, and the count does not grow.
    EXPECT_EQ(Controller->State().Count, 1);
    EXPECT_TRUE(PurchaseEvents().empty());
}

TEST_F(PurchasesControllerTest, APayoutThatNeverReachedTheDiskIsPaidAtTheNextRun) {
    auto& purchases = Run();
    const std::int32_t start = Balance().GetHardCurrency();
    // The save as it was before the purchase, which is all the disk would hold after a run whose
    // writes failed.
    const std::string before = Storage->Text;
    Storage->FailWrites = true;
    purchases.InitiatePurchase(OfferOf(Small), "lobby_to_bank");
    Frames(2);
    ASSERT_EQ(Store->Answers().size(), 1u);
    EXPECT_EQ(Store->Answers()[0].Result, PurchaseProcessingResult::Pending);
    Storage->FailWrites = false;

    // The 55 crystals of the first run existed in memory only. The new run begins at the old
    // balance and the repeated delivery adds them, which gives start + 55 again, with one recorded
    // purchase.
    Run(before);
    EXPECT_EQ(Balance().GetHardCurrency(), start + 55);
    EXPECT_EQ(Controller->State().Count, 1);
    EXPECT_TRUE(Store->KeptTransactions().empty());
}

TEST_F(PurchasesControllerTest, BadDeliveriesPayNothingTwiceAndLoseNothing) {
    auto& purchases = Run();
    const std::int32_t start = Balance().GetHardCurrency();
    Store->Deliver(Small, "T-1");
    Frames(1);
    EXPECT_EQ(Balance().GetHardCurrency(), start + 55);
    // The same transaction again, also under another product: already paid, only confirmed.
    Store->Deliver(Small, "T-1");
    // The transaction id alone decides whether something was paid. If the product counted as well,
    // this delivery would add the 300 crystals of the bigger offer.
    Store->Deliver(Big, "T-1");
    Frames(1);
    EXPECT_EQ(Balance().GetHardCurrency(), start + 55);
    EXPECT_EQ(purchases.State().Count, 1);
    // One answer for each of the three deliveries: a repeated one must be confirmed too, or the
    // store would go on keeping it.
    ASSERT_EQ(Store->Answers().size(), 3u);
    for (const auto& answer : Store->Answers()) EXPECT_EQ(answer.Result, PurchaseProcessingResult::Complete);

    // A product the configuration does not hold: the payout fails and the store keeps it.
    Log.clear();
    // The store's catalogue has this product but the configured offers do not, so there is no
    // reward to credit.
    Store->Deliver("not.in.config", "T-2");
    Frames(1);
    EXPECT_EQ(Store->Answers().back().Result, PurchaseProcessingResult::Pending);
    EXPECT_EQ(Balance().GetHardCurrency(), start + 55);
    ASSERT_FALSE(PurchaseEvents().empty());
    // Searching backwards from position 0 is a test for a prefix; the exception's own text after
    // it is left open.
    EXPECT_EQ(PurchaseEvents().back().rfind("PurchasingError exception PurchaseSuccessException. ", 0), 0u) << PurchaseEvents().back();
    EXPECT_TRUE(purchases.InitiatedSource().empty());

    // A configured offer the store does not sell.
    Log.clear();
    // The mirror case: the offer is configured, but the store's catalogue lacks it. The refusal is
    // the only purchase event.
    purchases.InitiatePurchase(OfferOf("not.in.store"), "lobby_to_bank");
    Frames(1);
    EXPECT_EQ(PurchaseEvents(), std::vector<std::string>{"PurchasingError error NotAvailableProduct"});
}

TEST_F(PurchasesControllerTest, ARestoredPurchasePaysAndThenReportsTheMissingOffer) {
    Run();
    const std::int32_t start = Balance().GetHardCurrency();
    Log.clear();
    // Delivered without a preceding InitiatePurchase, which is how a restored purchase reaches the
    // controller.
    Store->Deliver(Big, "T-9");
    Frames(1);
    // With no initiated offer, the source is reported as from_restore and the window as None. The
    // error stands where Purchase_Complete would be, yet the rewards below are still credited.
    EXPECT_EQ(PurchaseEvents(), (std::vector<std::string>{"Purchase_Started quarvel.helper_pack from_restore None",
                                                          "PurchasingError error PayoutCreditingOfferIsNull", "Purchase_Done"}));
    EXPECT_EQ(Balance().GetHardCurrency(), start + 300);
    EXPECT_NE(std::find(Log.begin(), Log.end(), "booster SuperStaff 3 'purchase' ''"), Log.end());
}

TEST_F(PurchasesControllerTest, TheDeliveredProductDecidesTheRewardsAndTheCompletion) {
    auto& purchases = Run();
    const std::int32_t start = Balance().GetHardCurrency();
    // The store hands over another product than the one the player asked for.
    Store->ScriptPurchase({O::NoAnswer, {}});
    purchases.InitiatePurchase(OfferOf(Small), "lobby_to_bank");
    Store->Deliver(Big, "T-3");
    Frames(1);
    EXPECT_EQ(Balance().GetHardCurrency(), start + 300);
    ASSERT_FALSE(PurchaseEvents().empty());
    EXPECT_EQ(PurchaseEvents()[0], "Purchase_Complete quarvel.helper_pack");
}

TEST_F(PurchasesControllerTest, AStoreNotReadyRefusesAndTriesAgainOnTheNextConnectionChange) {
    NewStore();
    // The failure is scripted on the store that Run will use. Run is therefore told not to make a
    // new one, which would lose the script.
    Store->ScriptInitialization({SimulatedStore::InitOutcome::Fail, Engine::Store::InitializationFailureReason::PurchasingUnavailable});
    auto& purchases = Run("", false);
    EXPECT_FALSE(purchases.StoreIsReady());
    Log.clear();
    purchases.InitiatePurchase(OfferOf(Small), "lobby_to_bank");
    // No frame has passed since the call: the refusal is immediate and does not wait for the
    // store.
    EXPECT_EQ(PurchaseEvents(), std::vector<std::string>{"PurchasingError error StoreIsNoReady"});
    Ostrel::Events::EventManager::Fire(Quarvel::Events::Network_ConnectionStatusChanged(true));
    // A second change while the start-up runs starts nothing more.
    Ostrel::Events::EventManager::Fire(Quarvel::Events::Network_ConnectionStatusChanged(true));
    EXPECT_TRUE(Quarvel::Core::State::PurchasesAdapter_StoreIAP::InitializationInProgress());
    Frames(1);
    EXPECT_TRUE(purchases.StoreIsReady());
}

TEST_F(PurchasesControllerTest, TheHistoryKeepsTheNewestHundredAndTheCountAll) {
    auto& purchases = Run();
    // The ids run from H-0 to H-100, all different, so each delivery counts as a purchase of its
    // own.
    for (int i = 0; i < 101; ++i) Store->Deliver(Small, "H-" + std::to_string(i));
    Frames(1);
    EXPECT_EQ(purchases.State().Count, 101);
    EXPECT_EQ(purchases.State().PurchasesInfos.size(), 100u);
    // The newest entry stands at the front. With 101 purchases and room for 100, it is H-0 that
    // has fallen out, while the count still says 101.
    EXPECT_EQ(purchases.State().PurchasesInfos.front().TransactionId, "H-100");
    EXPECT_TRUE(purchases.IsPayingUser());
    EXPECT_TRUE(purchases.IsPurchased(OfferOf(Small)));
    EXPECT_FALSE(purchases.IsPurchased(OfferOf(Big)));
}

} // namespace
} // namespace QuarvelTest
