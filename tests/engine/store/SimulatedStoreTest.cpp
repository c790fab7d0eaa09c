/*
 * Runs the simulated store against a stub listener, from initialization through purchase to the
 * transactions left on disk. A test builds a store over one shared file path, initializes it with
 * product ids and a listener, then steps frames, because answers arrive on a later frame and not
 * inside the call that asks for them. A purchase goes out through the controller given to the
 * listener, and the listener's return value decides whether the transaction is kept or finished.
 * Scripts choose the outcome in most tests, while the last one lets a dialog decide. Catalogue
 * parsing and decimal prices are covered separately, without frames or files.
 */
#include "engine/store/SimulatedStore.h"

#include "support/TempDir.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>

namespace {

using namespace Engine::Store;

// Answers each delivery as told and writes down every call.
class ListenerStub final : public IStoreListener {
public:
    void OnInitialized(IStoreController* controller) override {
        Controller = controller;
        // A null controller gets its own text, so the NullController outcome cannot be mistaken
        // for a normal start.
        Calls.push_back(controller ? "initialized" : "initialized without controller");
    }
    void OnInitializeFailed(InitializationFailureReason reason) override { Calls.push_back(std::string("init failed ") + ToString(reason)); }
    PurchaseProcessingResult ProcessPurchase(const Product& purchase) override {
        Calls.push_back("process " + purchase.id);
        Delivered.push_back(purchase);
        return Answer;
    }
    void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override {
        Calls.push_back("failed " + product.id + " " + ToString(reason));
    }
    void OnPurchaseDeferred(const Product& product) override { Calls.push_back("deferred " + product.id); }

    // Stays null until OnInitialized arrives, so a test must step a frame before it buys anything
    // through this pointer.
    IStoreController* Controller = nullptr;
    // Read at the moment of delivery, so a test that wants Pending must set it before the frame
    // that delivers the purchase.
    PurchaseProcessingResult Answer = PurchaseProcessingResult::Complete;
    std::vector<std::string> Calls;
    std::vector<Product> Delivered;
};

// Two products: "a" can be bought, while "b" is listed but not available. Prices are strings
// because a JSON number is refused as a price.
std::vector<Product> Catalogue() {
    return SimulatedStore::CatalogueFromJson(nlohmann::json::parse(R"({"products": [
        {"id": "a", "price": "0.99", "currency": "EUR"},
        {"id": "b", "price": "4.99", "currency": "EUR", "available": false}]})"));
}

class SimulatedStoreTest : public QuarvelTest::TestWorld {
protected:
    std::filesystem::path File() const { return Folder.Path() / SimulatedStore::TransactionsFileName; }
    // Each call builds a separate store over the same file, so a second call within one test
    // behaves like a restart of the program.
    std::shared_ptr<SimulatedStore> Make() { return std::make_shared<SimulatedStore>(Catalogue(), File()); }
    QuarvelTest::TempDir Folder;
    std::shared_ptr<ListenerStub> Listener = std::make_shared<ListenerStub>();
};

TEST_F(SimulatedStoreTest, AnswersComeOnALaterFrameNeverInsideTheCall) {
    auto store = Make();
    // "unknown" is not in the catalogue. It is left out of the offer without making the whole
    // initialization fail.
    store->Initialize({"a", "b", "unknown"}, Listener);
    // Checked before a frame has run: a store that called back from inside Initialize would fail
    // here.
    EXPECT_TRUE(Listener->Calls.empty());
    Frames(1);
    ASSERT_EQ(Listener->Calls, (std::vector<std::string>{"initialized"}));
    ASSERT_NE(Listener->Controller, nullptr);
    // Only registered ids are offered; the price keeps its digits.
    EXPECT_EQ(Listener->Controller->products().all().size(), 2u);
    EXPECT_EQ(Listener->Controller->products().WithID("unknown"), nullptr);
    EXPECT_EQ(Listener->Controller->products().WithID("a")->metadata.localizedPrice.ToString(), "0.99");

    Listener->Controller->InitiatePurchase("a");
    // Still just the "initialized" entry, so the purchase was not answered inside the call.
    EXPECT_EQ(Listener->Calls.size(), 1u);
    Frames(1);
    ASSERT_EQ(Listener->Calls.back(), "process a");
    EXPECT_FALSE(Listener->Delivered.back().transactionID.empty());
    // The stub answered Complete, so the transaction is finished and nothing is kept for another
    // delivery.
    EXPECT_TRUE(store->KeptTransactions().empty());
}

// Each row gives a script, the product to buy and the calls expected after the purchase. The last
// two rows script Success yet expect a failure: the product's own state wins over the script.
TEST_F(SimulatedStoreTest, EveryScriptedOutcomeReachesTheListener) {
    struct Case {
        const char* Name;
        SimulatedStore::PurchaseScript Script;
        const char* Product;
        std::vector<std::string> Expected;
    };
    using O = SimulatedStore::PurchaseOutcome;
    const std::vector<Case> cases = {
        {"success", {O::Success, {}}, "a", {"process a"}},
        {"cancelled", {O::Fail, PurchaseFailureReason::UserCancelled}, "a", {"failed a UserCancelled"}},
        {"declined", {O::Fail, PurchaseFailureReason::PaymentDeclined}, "a", {"failed a PaymentDeclined"}},
        {"no answer", {O::NoAnswer, {}}, "a", {}},
        {"deferred", {O::Deferred, {}}, "a", {"deferred a"}},
        {"not for sale", {O::Success, {}}, "b", {"failed b ProductUnavailable"}},
        {"unknown product", {O::Success, {}}, "zzz", {"failed zzz ProductUnavailable"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The cases share one path, so a transaction kept by an earlier case, such as the deferred
        // one, would otherwise be loaded by the next store. Removing a file that does not exist is
        // no error here.
        std::filesystem::remove(File());
        auto listener = std::make_shared<ListenerStub>();
        auto store = Make();
        store->Initialize({"a", "b"}, listener);
        Frames(1);
        // Drops the "initialized" entry, so Expected holds nothing but the result of the purchase.
        listener->Calls.clear();
        store->ScriptPurchase(c.Script);
        listener->Controller->InitiatePurchase(c.Product);
        // One frame is enough for an answer. The second gives a repeated or unwanted call time to
        // show up, which matters most for the "no answer" row.
        Frames(2);
        EXPECT_EQ(listener->Calls, c.Expected);
    }
}

TEST_F(SimulatedStoreTest, InitialisationOutcomes) {
    using O = SimulatedStore::InitOutcome;
    const std::vector<std::pair<SimulatedStore::InitScript, std::vector<std::string>>> cases = {
        {{O::Fail, InitializationFailureReason::PurchasingUnavailable}, {"init failed PurchasingUnavailable"}},
        {{O::NullController, {}}, {"initialized without controller"}},
        {{O::NoAnswer, {}}, {}},
    };
    for (const auto& [script, expected] : cases) {
        auto listener = std::make_shared<ListenerStub>();
        auto store = Make();
        // The script has to be in place before Initialize, which is the call it decides about.
        store->ScriptInitialization(script);
        store->Initialize({"a"}, listener);
        Frames(2);
        EXPECT_EQ(listener->Calls, expected);
    }
    // Nothing of the configuration in the catalogue: no products to sell.
    auto listener = std::make_shared<ListenerStub>();
    auto store = Make();
    // "zzz" alone leaves nothing to sell, which fails with NoProductsAvailable. One known id among
    // unknown ones is enough to succeed, as the first test shows.
    store->Initialize({"zzz"}, listener);
    Frames(1);
    EXPECT_EQ(listener->Calls, (std::vector<std::string>{"init failed NoProductsAvailable"}));
}

TEST_F(SimulatedStoreTest, APendingAnswerIsKeptOnDiskAndDeliveredAgainAfterARestart) {
    std::string transaction;
    {
        // The inner block destroys this store before the next one is made, so the transaction can
        // reach the second run through the file alone.
        auto store = Make();
        Listener->Answer = PurchaseProcessingResult::Pending;
        store->Initialize({"a"}, Listener);
        Frames(1);
        Listener->Controller->InitiatePurchase("a");
        Frames(1);
        ASSERT_EQ(Listener->Delivered.size(), 1u);
        transaction = Listener->Delivered[0].transactionID;
        // A Pending answer keeps the transaction under the same id that the listener was given.
        EXPECT_EQ(store->KeptTransactions(), std::vector<std::string>{transaction});
    }
    // A new run over the same data folder.
    auto listener = std::make_shared<ListenerStub>();
    auto store = Make();
    store->Initialize({"a"}, listener);
    Frames(1);
    // The kept purchase comes back in the same frame as "initialized" and after it, without a new
    // InitiatePurchase.
    ASSERT_EQ(listener->Calls, (std::vector<std::string>{"initialized", "process a"}));
    EXPECT_EQ(listener->Delivered[0].transactionID, transaction);
    // The new listener answers Complete by default, which ends the transaction the first run left
    // open.
    EXPECT_TRUE(store->KeptTransactions().empty());
    // A third store reads the file afresh, which proves that the transaction was removed on disk
    // and not just in memory.
    EXPECT_TRUE(Make()->KeptTransactions().empty());
}

TEST_F(SimulatedStoreTest, ADeferredPurchaseIsDeliveredOnceApproved) {
    auto store = Make();
    store->Initialize({"a"}, Listener);
    Frames(1);
    store->ScriptPurchase({SimulatedStore::PurchaseOutcome::Deferred, {}});
    Listener->Controller->InitiatePurchase("a");
    Frames(1);
    EXPECT_EQ(Listener->Calls.back(), "deferred a");
    // A fresh store already sees the deferred purchase, so it is written to disk before it is
    // approved and would survive a restart.
    EXPECT_EQ(Make()->KeptTransactions().size(), 1u);
    // Approval does not deliver at once. The listener gets ProcessPurchase on the following frame,
    // and its Complete answer clears the kept entry.
    store->ApproveDeferred();
    Frames(1);
    EXPECT_EQ(Listener->Calls.back(), "process a");
    EXPECT_TRUE(store->KeptTransactions().empty());
}

TEST_F(SimulatedStoreTest, AnUnreadableTransactionsFileIsMovedAsideNotOverwritten) {
    // An ofstream does not create missing folders, so the folder must exist before the broken file
    // is written.
    std::filesystem::create_directories(Folder.Path());
    { std::ofstream(File()) << "{ not json"; }
    auto store = Make();
    EXPECT_TRUE(store->KeptTransactions().empty());
    // The broken content is kept beside the original path with ".bad" added, while the store
    // itself starts empty.
    EXPECT_TRUE(std::filesystem::exists(File().string() + ".bad"));
}

TEST(StoreCatalogueTest, BadRowsAreRefusedByName) {
    // In order: no product list, a row without an id, a price given as a number, a negative price
    // and a repeated id. All are valid JSON, so the exception must come from the catalogue check.
    // The JSON library's own exceptions do not derive from std::invalid_argument and would fail
    // the test.
    for (const char* text :
         {R"({})", R"({"products": [{"price": "1"}]})", R"({"products": [{"id": "a", "price": 1.5}]})",
          R"({"products": [{"id": "a", "price": "-1"}]})", R"({"products": [{"id": "a", "price": "1"}, {"id": "a", "price": "2"}]})"}) {
        EXPECT_THROW(SimulatedStore::CatalogueFromJson(nlohmann::json::parse(text)), std::invalid_argument) << text;
    }
}

TEST(StoreDecimalTest, ParsesAndPrintsTheStatedDigits) {
    EXPECT_EQ(Decimal::Parse("0.99")->ToString(), "0.99");
    EXPECT_EQ(Decimal::Parse("12")->ToString(), "12");
    EXPECT_EQ(Decimal::Parse("0.05")->ToString(), "0.05");
    EXPECT_FLOAT_EQ(Decimal::Parse("4.99")->ToFloat(), 4.99f);
    // Equality goes by value and not by the digits written, so a trailing zero makes no
    // difference.
    EXPECT_TRUE(*Decimal::Parse("1.10") == *Decimal::Parse("1.1"));
    EXPECT_TRUE(*Decimal::Parse("9.99") > *Decimal::Parse("4.99"));
    // A point needs digits after it, a second point is refused, and a comma is not accepted as a
    // decimal separator.
    for (const char* bad : {"", ".", "1.", "1.2.3", "abc", "1,5"}) EXPECT_FALSE(Decimal::Parse(bad)) << bad;
}

} // namespace

#include "engine/store/SimulatedStoreDialog.h"
#include "engine/ui/UITestDriver.h"

namespace {

TEST_F(SimulatedStoreTest, TheDesktopDialogAnswersWithThePersonsChoice) {
    auto store = Make();
    // With a decider set, the outcome comes from a button in the dialog instead of a script.
    store->SetDecider(Engine::Store::SimulatedStoreDialog::Decider());
    store->Initialize({"a"}, Listener);
    Frames(1);
    Listener->Controller->InitiatePurchase("a");
    Engine::UI::UITestDriver driver;
    driver.StepFrames(1);
    EXPECT_EQ(driver.LabelText("SimulatedStoreDialog/Panel/Product/Label"), "a - 0.99 EUR");
    // A second purchase while the dialog is up is refused by the store.
    Listener->Controller->InitiatePurchase("a");
    driver.StepFrames(1);
    // The refusal reaches the listener while the first purchase is still open, and the dialog
    // stays up for that one.
    EXPECT_EQ(Listener->Calls.back(), "failed a ExistingPurchasePending");
    ASSERT_TRUE(driver.Tap("SimulatedStoreDialog/Panel/Decline")) << driver.LastError();
    driver.StepFrames(2);
    EXPECT_EQ(Listener->Calls.back(), "failed a PaymentDeclined");
    EXPECT_FALSE(driver.Find("SimulatedStoreDialog"));
    // The same product can be bought again after the decline, so the refused and declined attempts
    // leave no purchase pending.
    Listener->Controller->InitiatePurchase("a");
    driver.StepFrames(1);
    ASSERT_TRUE(driver.Tap("SimulatedStoreDialog/Panel/Buy")) << driver.LastError();
    driver.StepFrames(2);
    EXPECT_EQ(Listener->Calls.back(), "process a");
}

} // namespace
