/*
 * Drives the shop, its price buttons and the exchange window against a simulated store, from a tap
 * to the window that follows it. ShopWorld adds rewards, balance and network to the state that
 * StoreWindowWorld builds, and keeps the offers that the purchases are made over. Start has to run
 * first in a test, because it creates the store, the save storage and the controllers the checks
 * read. Windows and store answers take frames to arrive, so the tests poll with StepUntil before
 * they look at the results.
 */
#include "StoreWindowWorld.h"

#include "engine/net/Reachability.h"
#include "engine/store/SimulatedStore.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "events/PurchaseEvents.h"
#include "meta/BalanceController.h"
#include "meta/MetaGateways.h"
#include "meta/RewardsController.h"
#include "meta/purchases/ConfiguredOffers.h"
#include "meta/purchases/PurchasesController.h"
#include "services/NetworkController.h"
#include "ui/widgets/LobbyCounters.h"
#include "ui/widgets/PurchaseButton.h"
#include "ui/widgets/ShopView.h"
#include "ui/windows/ExchangeWindow.h"
#include "ui/windows/PurchaseFailedWindow.h"
#include "ui/windows/PurchaseSuccessWindow.h"
#include "ui/windows/ShopWindow.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace QuarvelTest {
namespace {

namespace S = Quarvel::Core::State;
using Quarvel::UI::ShopWindow;
using O = Engine::Store::SimulatedStore::PurchaseOutcome;

// The shop with the balance and the rewards over configured offers.
class ShopWorld : public StoreWindowWorld {
protected:
    // By default the shop runs on the built-in offers and the default catalogue. A test that
    // brings its own offers passes a catalogue as well, because offers and products are matched by
    // id.
    void Start(std::shared_ptr<S::ConfiguredOffers> offers = std::make_shared<S::ConfiguredOffers>(), const char* catalogue = nullptr,
               bool storeAnswers = true) {
        // The lambda at the end reads this member, not the parameter, and it runs when the
        // purchases row is made, so the member has to be set before StartOn.
        Offers = std::move(offers);
        auto products = catalogue ? Engine::Store::SimulatedStore::CatalogueFromJson(nlohmann::json::parse(catalogue))
                                  : Engine::Store::SimulatedStore::CreateDefault()->Catalogue();
        auto store = std::make_shared<Engine::Store::SimulatedStore>(products, "");
        // The silent start-up has to be scripted before StartOn, which installs the store and
        // loads the state that starts it.
        if (!storeAnswers) store->ScriptInitialization({Engine::Store::SimulatedStore::InitOutcome::NoAnswer, {}});
        // StartOn puts these rows after the definitions, time and pause and before the purchases,
        // so the purchases are made when rewards, balance and network already exist.
        StartOn(store,
                {
                    GameState::Constructed<S::RewardsController>("rewards"),
                    GameState::Constructed<S::BalanceController>("balance"),
                    GameState::Constructed<Quarvel::State::NetworkController>("network"),
                },
                [this] { return Offers; });
    }

    static S::BalanceController& Balance() { return *S::BalanceController::Instance(); }
    // The two extra frames let the shop fill its lots before a test looks up labels and buttons.
    // The string is the source that the price buttons carry on.
    std::shared_ptr<ShopWindow> OpenShop() {
        auto shop = Open<ShopWindow>([](ShopWindow& w) { w.Show("lobby_to_bank"); });
        Driver.StepFrames(2);
        return shop;
    }
    // A missing label gives "?", which matches no amount, so the comparison fails with a readable
    // value.
    std::string CrystalCounter() const { return Driver.LabelText("LobbyCanvas/LobbyCounters/Crystals/Amount").value_or("?"); }

    std::shared_ptr<S::ConfiguredOffers> Offers;
};

// Also serves as a prefix, as the price and currency labels are children of this button.
constexpr const char* FirstLotButton = "UICanvas/ShopWindow/Panel/LittlePage/Content/Slot/Lot/PriceButton";

TEST_F(ShopWorld, ABoughtLotClosesTheShopShowsTheSuccessAndTheCounterCountsTheCrystalsIn) {
    Start();
    // Taken before the purchase, so the test checks a gain of 55 and does not depend on the start
    // balance.
    const int before = Balance().GetHardCurrency();
    auto shop = OpenShop();
    ASSERT_TRUE(shop);
    EXPECT_EQ(Driver.LabelText(std::string(FirstLotButton) + "/Price"), "0.99");
    EXPECT_EQ(Driver.LabelText(std::string(FirstLotButton) + "/Currency"), "USD");
    ASSERT_TRUE(Driver.Tap(FirstLotButton)) << Driver.LastError();
    // There may be no current window between the shop's closing and the next one's opening, so the
    // pointer is tested before its type is read. The other waits on a window type do the same.
    ASSERT_TRUE(StepUntil([] {
        return WindowManager::Existing()->CurrentWindow() &&
               WindowManager::Existing()->CurrentWindow()->Type == Quarvel::UI::WindowType::PurchaseSuccessWindow;
    }));
    // The balance has the 55 crystals as soon as the success window is up. The lobby's counter
    // trails behind while the icons are in the air, which is why it is polled below and not
    // compared at once.
    EXPECT_EQ(Balance().GetHardCurrency(), before + 55);
    EXPECT_FALSE(WindowManager::Instance().ContainWindow(Quarvel::UI::WindowType::ShopWindow));
    // The crystals fly in; the counter ends at the new balance.
    ASSERT_TRUE(StepUntil([&] { return CrystalCounter() == std::to_string(before + 55); }, 600)) << CrystalCounter();
    EXPECT_TRUE(Store->KeptTransactions().empty());
    // The product id in the stored text shows that the purchase reached the save and not just
    // memory.
    EXPECT_NE(Storage->Text.find("quarvel.crystals.55"), std::string::npos);
}

TEST_F(ShopWorld, TheCrystalCountersPlusOpensTheShopFromTheLobby) {
    Start();
    // StartOn has registered the shop's openers and the store has answered, so the plus is there
    // to be tapped.
    ASSERT_TRUE(Driver.Find("LobbyCanvas/LobbyCounters/Crystals/Plus")->ActiveInHierarchy());
    ASSERT_TRUE(Driver.Tap("LobbyCanvas/LobbyCounters/Crystals/Plus")) << Driver.LastError();
    ASSERT_TRUE(StepUntil([] { return WindowManager::Instance().ContainWindow(Quarvel::UI::WindowType::ShopWindow); }));
    Driver.StepFrames(2);
    // Opening the shop initiates no purchase, so the controller has no source yet; the lot's
    // button holds it.
    EXPECT_EQ(S::PurchasesController::Instance()->InitiatedSource(), "");
    auto button = Driver.Find(FirstLotButton)->GetComponent<Quarvel::UI::PurchaseButton>();
    EXPECT_EQ(button->source, "lobby_to_bank");
}

TEST_F(ShopWorld, APriceButtonWithoutNetworkOpensTheNoInternetWindowAndStartsNothing) {
    Start();
    auto shop = OpenShop();
    ASSERT_TRUE(shop);
    // The network goes away after the shop has opened. The state's update is what makes the
    // network controller notice; without it the value seen in StartOn would still stand.
    Engine::Net::Reachability::SetSource([] { return Engine::Net::NetworkReachability::NotReachable; });
    State->Update();
    int started = 0;
    // Counting this event shows whether the tap was stopped before a purchase began or only after.
    Ostrel::Events::EventManager::Subscribe<Quarvel::Events::Purchase_Started>(
        nullptr, Ostrel::Events::EventManager::Action<Quarvel::Events::Purchase_Started>::FromCallable(
                     [&](const Quarvel::Events::Purchase_Started&) { ++started; }));
    ASSERT_TRUE(Driver.Tap(FirstLotButton)) << Driver.LastError();
    ASSERT_TRUE(StepUntil([] {
        return WindowManager::Existing()->CurrentWindow() &&
               WindowManager::Existing()->CurrentWindow()->Type == Quarvel::UI::WindowType::NoInternetWindow;
    }));
    EXPECT_EQ(started, 0);
    // A button left blocked could not be used again once the network is back.
    EXPECT_FALSE(Driver.Find(FirstLotButton)->GetComponent<Quarvel::UI::PurchaseButton>()->Blocked());
    EXPECT_TRUE(Store->Answers().empty());
}

TEST_F(ShopWorld, ACancelledPurchaseChangesNothingAndFreesTheButtons) {
    Start();
    const auto before = Balance().GetBalance();
    auto shop = OpenShop();
    ASSERT_TRUE(shop);
    // The outcome is scripted before the tap, since the store takes it up when the purchase
    // reaches it.
    Store->ScriptPurchase({O::Fail, Engine::Store::PurchaseFailureReason::UserCancelled});
    // Read after the shop is open, so that saves made during start-up and opening are not counted
    // against the cancelled purchase.
    const int writes = Storage->Writes;
    ASSERT_TRUE(Driver.Tap(FirstLotButton)) << Driver.LastError();
    ASSERT_TRUE(StepUntil([] {
        return WindowManager::Existing()->CurrentWindow() &&
               WindowManager::Existing()->CurrentWindow()->Type == Quarvel::UI::WindowType::PurchaseFailedWindow;
    }));
    EXPECT_EQ(Balance().GetBalance(), before);
    EXPECT_EQ(Storage->Writes, writes);
    // The failure window comes on top and the shop stays in the window system, so the player
    // returns to it.
    EXPECT_TRUE(WindowManager::Instance().ContainWindow(Quarvel::UI::WindowType::ShopWindow));
    auto button = Driver.Find(FirstLotButton)->GetComponent<Quarvel::UI::PurchaseButton>();
    EXPECT_FALSE(button->Blocked());
}

TEST_F(ShopWorld, AStoreThatNeverStartsClosesTheShopIntoTheNoInternetWindow) {
    Start(std::make_shared<S::ConfiguredOffers>(), nullptr, false);
    ASSERT_FALSE(S::PurchasesController::Instance()->StoreIsReady());
    WindowManager::ShowWindow<ShopWindow>([](ShopWindow& w) { w.Show("lobby_to_bank"); });
    // The shop first waits a while for the store and only then gives way to the other window, so
    // this wait has its own limit of 400.
    ASSERT_TRUE(StepUntil(
        [] {
            return WindowManager::Existing()->CurrentWindow() &&
                   WindowManager::Existing()->CurrentWindow()->Type == Quarvel::UI::WindowType::NoInternetWindow;
        },
        400));
    EXPECT_FALSE(WindowManager::Instance().ContainWindow(Quarvel::UI::WindowType::ShopWindow));
}

TEST_F(ShopWorld, TheBackKeyHidesTheShopAndLeavesNothingBehind) {
    struct Case {
        const char* Name;
        bool StoreAnswers;
    };
    const std::vector<Case> cases = {{"ready store", true}, {"store still starting", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Start assigns a new GameState, and an assignment constructs the new object before it
        // destroys the old one. The reset makes sure that two states never exist together.
        State.reset();
        Start(std::make_shared<S::ConfiguredOffers>(), nullptr, c.StoreAnswers);
        WindowManager::ShowWindow<ShopWindow>([](ShopWindow& w) { w.Show("lobby_to_bank"); });
        // Both cases need this wait: the shop becomes visible even while the store has not
        // answered, and only then is the back command asked for.
        ASSERT_TRUE(StepUntil([] { return WindowManager::Instance().CurrentWindow() && WindowManager::Instance().CurrentWindow()->IsVisible(); }));
        auto shop = WindowManager::Instance().CurrentWindow();
        ASSERT_EQ(shop->Type, Quarvel::UI::WindowType::ShopWindow);
        // The window supplies its own back command, so calling it takes the path of the back key
        // without simulating a key press.
        auto back = shop->CommandCreator()->CreateCommand();
        ASSERT_TRUE(back);
        back();
        ASSERT_TRUE(StepUntil([] { return !WindowManager::Instance().ContainWindow(Quarvel::UI::WindowType::ShopWindow); }));
        // The store wait ends with the window: no no-internet window follows later.
        Driver.StepFrames(240);
        // With the shop gone and no other window opened, nothing is current in either case.
        EXPECT_EQ(WindowManager::Instance().CurrentWindow(), nullptr);
    }
}

TEST_F(ShopWorld, LotsPackTwoLittleOrALittleAndABigPerSlotAndNeverThree) {
    // The list is mixed on purpose: "b1" counts as a big lot although its type is the same as that
    // of the little ones, "hidden" is kept out by CanBeShownInBank, and "big" has the type that
    // belongs on the other page.
    const auto offers = std::make_shared<S::ConfiguredOffers>(S::Offer::ListFromJson(nlohmann::json::parse(R"([
        {"OfferId": "l1", "OfferType": "SmallBankOffer", "CanBeShownInBank": true, "Reward": {"items": {"HARD_CURRENCY": 1}}},
        {"OfferId": "b1", "OfferType": "SmallBankOffer", "CanBeShownInBank": true, "Reward": {"items": {"HARD_CURRENCY": 1, "SuperStaff": 1}}},
        {"OfferId": "l2", "OfferType": "SmallBankOffer", "CanBeShownInBank": true, "Reward": {"items": {"HARD_CURRENCY": 2}}},
        {"OfferId": "hidden", "OfferType": "SmallBankOffer", "CanBeShownInBank": false, "Reward": {"items": {"HARD_CURRENCY": 2}}},
        {"OfferId": "l3", "OfferType": "SmallBankOffer", "CanBeShownInBank": true, "Reward": {"items": {"HARD_CURRENCY": 3}}},
        {"OfferId": "free", "OfferType": "SmallBankOffer", "CanBeShownInBank": true, "Reward": {"items": {"HARD_CURRENCY": 4}}},
        {"OfferId": "big", "OfferType": "BigBankOffer", "CanBeShownInBank": true, "Reward": {"items": {"HARD_CURRENCY": 9, "Drone": 1}}}])")));
    // Products are tied to the offers by id. "hidden" has no product here, and "free" has one with
    // a price of 0.
    Start(offers, R"({"products": [{"id": "l1", "price": "1"}, {"id": "b1", "price": "2"}, {"id": "l2", "price": "1"},
        {"id": "l3", "price": "1"}, {"id": "free", "price": "0"}, {"id": "big", "price": "5"}]})");
    auto shop = OpenShop();
    ASSERT_TRUE(shop);
    // A slot's child count is the number of lots in it. 2 + 1 + 2 makes five, so of the seven
    // offers "hidden" and "big" take no place on this page.
    std::vector<std::size_t> sizes;
    for (const auto& slot : shop->LittleShopView->Slots()) sizes.push_back(slot->ChildCount());
    // l1+b1 | l2 (after a big lot) | l3+free
    EXPECT_EQ(sizes, (std::vector<std::size_t>{2, 1, 2}));
    EXPECT_EQ(shop->LittleShopView->BigSlotsCount(), 1);
    EXPECT_EQ(shop->ExpensiveBig()->OfferId, "big");
    // A product without a store price cannot be bought.
    std::shared_ptr<Quarvel::UI::PurchaseButton> priceless;
    // The lot is picked by its offer id, not by position. If it is not laid out, the pointer stays
    // null and the assertion below stops the test before it is used.
    for (const auto& lot : shop->LittleShopView->Lots()) {
        auto button = lot->Find("PriceButton")->GetComponent<Quarvel::UI::PurchaseButton>();
        if (button->Offer()->OfferId == "free") priceless = button;
    }
    ASSERT_TRUE(priceless);
    EXPECT_FALSE(priceless->GetComponent<Engine::UI::Button>()->Interactable());
    // The more-lots button slides in the big lots, once.
    ASSERT_TRUE(Driver.Tap("UICanvas/ShopWindow/Panel/LittlePage/Content/MoreLots")) << Driver.LastError();
    // Both views are checked, because the tap has to swap the pages and not lay one over the
    // other.
    EXPECT_TRUE(shop->BigShopView->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(shop->LittleShopView->GetGameObject()->ActiveInHierarchy());
}

TEST_F(ShopWorld, TheExchangeWindowBuysExactlyWhatIsMissingOrSendsToTheShop) {
    Start();
    // The first number is coins, the second crystals. A price of 100 against 30 coins leaves 70 to
    // buy.
    Balance().SetBalance({30, 10});
    int bought = 0;
    // Stands for the purchase the player wanted; it is handed over now and runs after the missing
    // coins have been bought.
    auto buy = [&] {
        ++bought;
        Balance().SubBalance(S::PriceInfo::FromSoftCurrency(100), "upgrade");
    };
    ASSERT_TRUE(Balance().TryExchangeCurrency(buy, S::PriceInfo::FromSoftCurrency(100)));
    ASSERT_TRUE(StepUntil([] {
        return WindowManager::Existing()->CurrentWindow() &&
               WindowManager::Existing()->CurrentWindow()->Type == Quarvel::UI::WindowType::ExchangeWindow;
    }));
    EXPECT_EQ(Driver.LabelText("UICanvas/ExchangeWindow/Panel/Lacking/Amount"), "70");
    EXPECT_EQ(Driver.LabelText("UICanvas/ExchangeWindow/Panel/Paid/Amount"), "30");
    EXPECT_EQ(Driver.LabelText("UICanvas/ExchangeWindow/Panel/BuyButton/Crystals"), "2");
    ASSERT_TRUE(Driver.Tap("UICanvas/ExchangeWindow/Panel/BuyButton")) << Driver.LastError();
    EXPECT_EQ(bought, 1);
    // 30 coins plus the 70 bought less the price of 100 is 0, and 10 crystals less the 2 paid is
    // 8. Any surplus from the exchange would show up here.
    EXPECT_EQ(Balance().GetBalance(), (S::PriceInfo{0, 8}));

    // Without the crystals the buy button opens the shop and the window stays.
    Driver.StepFrames(60);
    // Now all 100 coins are missing. As 70 already cost 2 crystals, a single crystal cannot cover
    // them.
    Balance().SetBalance({0, 1});
    ASSERT_TRUE(Balance().TryExchangeCurrency(buy, S::PriceInfo::FromSoftCurrency(100)));
    ASSERT_TRUE(StepUntil([] {
        return WindowManager::Existing()->CurrentWindow() &&
               WindowManager::Existing()->CurrentWindow()->Type == Quarvel::UI::WindowType::ExchangeWindow;
    }));
    ASSERT_TRUE(Driver.Tap("UICanvas/ExchangeWindow/Panel/BuyButton")) << Driver.LastError();
    ASSERT_TRUE(StepUntil([] { return WindowManager::Instance().ContainWindow(Quarvel::UI::WindowType::ShopWindow); }));
    EXPECT_TRUE(WindowManager::Instance().ContainWindow(Quarvel::UI::WindowType::ExchangeWindow));
    // Still 1 from the first round: the wanted purchase must not run when the exchange could not
    // be paid.
    EXPECT_EQ(bought, 1);
}

} // namespace
} // namespace QuarvelTest
