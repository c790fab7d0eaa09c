/*
 * Runs the offer windows and the lobby's offer column in a simulated game, from a JSON offer table
 * to the labels, taps and balance that result. SetUp builds a store and an offers controller whose
 * ids match, so an offer shown in a window can also be bought. Tests look an offer up with Row,
 * show it with OpenOffer and step frames until the window manager reports the expected state,
 * because windows come and go over several frames. Timer changes are fed in as events through the
 * global event manager, so a test can present any remaining time without waiting for it.
 */
#include "../StoreWindowWorld.h"

#include "core/config/IapConfig.h"
#include "engine/net/Reachability.h"
#include "engine/store/SimulatedStore.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/OfferEvents.h"
#include "meta/BalanceController.h"
#include "meta/OffTimer.h"
#include "meta/ProgressController.h"
#include "meta/RewardsController.h"
#include "meta/offers/OffersController.h"
#include "meta/purchases/PurchasesController.h"
#include "services/NetworkController.h"
#include "ui/widgets/LobbyCounters.h"
#include "ui/widgets/LobbyRightWidgetScript.h"
#include "ui/widgets/PurchaseButton.h"
#include "ui/windows/ShopWindow.h"
#include "ui/windows/offers/OfferLayoutFitter.h"
#include "ui/windows/offers/OfferPayoutItem.h"
#include "ui/windows/offers/OfferView.h"
#include "ui/windows/offers/OfferWindow.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace QuarvelTest {
namespace {

namespace S = Quarvel::Core::State;
using namespace std::chrono_literals;
using Quarvel::UI::OfferView;
using Quarvel::UI::OfferWindow;
using Quarvel::UI::WindowType;
using S::OfferType;

class JsonProvider final : public S::OffersController::DataProvider {
public:
    // The text is parsed once here, so GetConfigData hands out the same shared table on every
    // call. Malformed JSON makes nlohmann::json::parse throw while the fixture is still being set
    // up.
    explicit JsonProvider(const char* text)
        : _data(Quarvel::Configs::IapConfig::FromJson(nlohmann::json::parse(text), "Configs/IapConfig")->GetConfigData()) {}
    std::shared_ptr<Quarvel::Configs::OffersConfigData> GetConfigData() override { return _data; }

private:
    std::shared_ptr<Quarvel::Configs::OffersConfigData> _data;
};

// Each row exists for a property the tests rely on. c1 has a Lifetime but no Window key, w1 has a
// Window but no Lifetime, many carries seven reward items, and l1 belongs to a type that is not in
// enabledOffers and serves as the offer of a foreign slot.
constexpr const char* Catalogue = R"({"offers": {
    "enabledOffers": ["CyclicOffer", "SmallBankOffer", "WinOffer"],
    "Data": [
        {"OfferId": "c1", "OfferType": "CyclicOffer", "Lifetime": 180, "timeToSwitch_onExpiration": 30, "timeToSwitch_onBuy": 30,
         "nextOffer_onBuy": "c1", "nextOffer_onExpiration": "c1", "Stickers": ["Profit"], "Discount": 25,
         "Reward": {"items": {"HARD_CURRENCY": 10, "SuperStaff": 2}}},
        {"OfferId": "w1", "OfferType": "WinOffer", "Window": "default", "forceShowOnLevel": "0-0-0", "Reward": {"items": {"HARD_CURRENCY": 3}}},
        {"OfferId": "many", "OfferType": "SmallBankOffer", "Window": "default", "Reward": {"items": {"HARD_CURRENCY": 1, "SuperStaff": 1,
         "DoubleIncome": 1, "SuperStation": 1, "Sale": 1, "Drone": 1, "LIVE_MIN": 30}}},
        {"OfferId": "l1", "OfferType": "LoseOffer", "Lifetime": 60, "Reward": {"items": {"HARD_CURRENCY": 4}}}
    ]}})";

// The ids repeat the OfferIds of the catalogue. A new offer row needs a product here as well if a
// test is to check its price or buy it.
constexpr const char* Products = R"({"products": [{"id": "c1", "price": "1.99", "currency": "USD"}, {"id": "w1", "price": "0.99", "currency": "USD"},
    {"id": "many", "price": "9.99", "currency": "USD"}, {"id": "l1", "price": "0.99", "currency": "USD"}]})";

constexpr const char* ViewPath = "UICanvas/OfferWindow/Content/OfferView";

// The offer windows with the balance, progress and the offers controller that the purchases
// serve, and the lobby's offer column.
class OfferWindowTest : public StoreWindowWorld {
protected:
    // The base world is set up first, then started with the store and the list of state parts. The
    // last argument is a lambda and not the pointer itself, because Offers is still null when
    // StartOn is called and is filled when the "offers" factory runs.
    void SetUp() override {
        StoreWindowWorld::SetUp();
        StartOn(
            std::make_shared<Engine::Store::SimulatedStore>(Engine::Store::SimulatedStore::CatalogueFromJson(nlohmann::json::parse(Products)), ""),
            {
                GameState::Constructed<S::RewardsController>("rewards"),
                GameState::Constructed<Quarvel::State::NetworkController>("network"),
                GameState::Constructed<S::BalanceController>("balance"),
                GameState::Constructed<S::ProgressController>("progress"),
                {"offers",
                 [this](GameState& owner) {
                     // The controller is kept in the fixture as well as returned to its owner, so
                     // tests can question it directly.
                     Offers = std::make_shared<S::OffersController>(owner, nullptr, std::make_shared<JsonProvider>(Catalogue));
                     return Offers;
                 }},
            },
            [this] { return Offers; });
    }

    void SetReachable(bool reachable) {
        // The flag is captured by value, since the source is called long after this function has
        // returned.
        Engine::Net::Reachability::SetSource([reachable] {
            return reachable ? Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork : Engine::Net::NetworkReachability::NotReachable;
        });
        // Updating the state lets it notice the change at once. The two checks allow a call while
        // no state or balance controller exists.
        if (State && S::BalanceController::Instance()) State->Update();
    }

    // Searches the whole offer table and not the running slots, so it also finds offers that no
    // slot holds at the moment. Id and type must both match; without a match the result is null.
    S::OfferPtr Row(const std::string& id, OfferType type) {
        for (const auto& offer : Offers->GetAllInApps()) {
            if (offer->OfferId == id && offer->OfferType == type) return offer;
        }
        return nullptr;
    }
    // The lambda keeps its own copies of the offer and the source, so it does not depend on the
    // caller's arguments when it runs. The source ends up on the price button, where tests can
    // read who opened the window.
    std::shared_ptr<OfferWindow> OpenOffer(const S::OfferPtr& offer, const std::string& source = "test") {
        auto window = Open<OfferWindow>([offer, source](OfferWindow& w) { w.Show(offer, source); });
        Driver.StepFrames(1);
        return window;
    }
    // True as soon as the manager holds the window, which can be before it is visible. Tests that
    // go on to tap inside a window therefore wait for IsVisible too.
    bool Up(WindowType type) const { return WindowManager::Instance().ContainWindow(type); }
    template <typename E>
    static void Fire(const S::OfferPtr& offer, const S::OffTimer* timer) {
        // The event gets raw pointers, so offer and timer must outlive the call. A null offer is
        // allowed and gives an event that belongs to no offer.
        Ostrel::Events::EventManager::Fire(E(offer.get(), timer));
    }
    // Stickers that are switched off are found as well, which is why the tests look at ActiveSelf
    // and not at whether the object exists.
    std::shared_ptr<Engine::GameObject> Sticker(const std::string& name) const { return Driver.Find(std::string(ViewPath) + "/Stickers/" + name); }

    // Null until the factory in SetUp has run.
    std::shared_ptr<S::OffersController> Offers;
};

TEST_F(OfferWindowTest, AnAutomaticOfferOpensItsViewAndBuysItThroughTheStore) {
    Engine::Routine activity;
    // The controller itself decides that an offer is due and returns the routine that shows it.
    // Run starts that routine and gives back a flag that turns true when it has ended.
    ASSERT_TRUE(Offers->TryGetCyclicOfferActivity(activity));
    const auto done = Run(std::move(activity));
    // The view is awaited separately from the window, because the window can be registered before
    // its content has been created.
    ASSERT_TRUE(StepUntil([&] { return Up(WindowType::OfferWindow) && Driver.Find(ViewPath); }));
    Driver.StepFrames(2);
    const std::string price = std::string(ViewPath) + "/PriceButton";
    EXPECT_EQ(Driver.LabelText(price + "/Price"), "1.99");
    EXPECT_EQ(Driver.Find(price)->GetComponent<Quarvel::UI::PurchaseButton>()->Offer()->OfferId, "c1");
    EXPECT_EQ(Driver.LabelTerm(std::string(ViewPath) + "/Title"), "Monetization/Title/c1");
    EXPECT_TRUE(Sticker("Profit")->ActiveSelf());
    EXPECT_FALSE(Sticker("BestPrice")->ActiveSelf());
    EXPECT_EQ(Driver.LabelTerm(std::string(ViewPath) + "/Stickers/Profit/Label"), "Windows/Offers/Profit");
    EXPECT_EQ(Driver.LabelText(std::string(ViewPath) + "/Sale"), "-25%");
    // Slot0 holds the 10 crystals as a bare number, while the two SuperStaff in Slot1 are written
    // with an x.
    EXPECT_EQ(Driver.LabelText(std::string(ViewPath) + "/Payouts/Slot0/PayoutSample/Amount"), "10");
    EXPECT_EQ(Driver.LabelText(std::string(ViewPath) + "/Payouts/Slot1/PayoutSample/Amount"), "x2");
    EXPECT_EQ(Driver.Find(price)->GetComponent<Quarvel::UI::PurchaseButton>()->source, "auto_show");
    // Read before the purchase, so the check below compares a difference and does not depend on
    // the starting balance.
    const int crystals = S::BalanceController::Instance()->GetHardCurrency();
    ASSERT_TRUE(Driver.Tap(price)) << Driver.LastError();
    ASSERT_TRUE(StepUntil([&] { return *done; }, 300)) << "the routine ends once the window has hidden";
    EXPECT_FALSE(Up(WindowType::OfferWindow));
    EXPECT_EQ(S::BalanceController::Instance()->GetHardCurrency(), crystals + 10);
    // The bought offer left its slot and the cooldown runs.
    EXPECT_FALSE(Offers->State().CyclicOffer.Timer.IsActive());
    EXPECT_TRUE(Offers->State().CyclicOffer.GlobalCooldown.IsTicking());
}

TEST_F(OfferWindowTest, TheViewFollowsOnlyItsOwnOffersTimer) {
    // Makes sure the cyclic slot holds c1, the offer that the events below are fired for.
    ASSERT_EQ(Offers->GetOffer(OfferType::CyclicOffer)->OfferId, "c1");
    auto window = OpenOffer(Row("c1", OfferType::CyclicOffer));
    ASSERT_TRUE(window);
    auto view = window->View();
    ASSERT_TRUE(view && view->Counting());
    const auto lose = Row("l1", OfferType::LoseOffer);
    // A default constructed timer counts as not running, so sending it means that the slot has
    // expired.
    const S::OffTimer stopped;
    // Another slot's expiry and an event without an offer leave this view alone.
    Fire<Quarvel::Events::Offer_LoseTimerChange>(lose, &stopped);
    Fire<Quarvel::Events::Offer_CyclicTimerChange>(nullptr, &stopped);
    Driver.StepFrames(2);
    EXPECT_TRUE(Up(WindowType::OfferWindow));
    EXPECT_TRUE(view->Counting());
    // Its own slot: 2 h 30 min left, no hurry; then 1 h 59 min, hurry.
    const S::OffTimer running(S::OffTimer::CurrentTime() - S::OffTimer::TimeDelta::FromMin(30), S::OffTimer::TimeDelta::FromMin(180));
    Fire<Quarvel::Events::Offer_CyclicTimerChange>(Row("c1", OfferType::CyclicOffer), &running);
    EXPECT_FALSE(Sticker("Hurry")->ActiveSelf());
    const std::string timerPath = std::string(ViewPath) + "/TimerBack/Timer";
    // The text at 2 h 30 min is kept to prove later that the late timer really changed the label.
    const auto shown = Driver.LabelText(timerPath);
    // 61 * 60 + 1 = 3661 of the 10800 seconds are gone, which leaves 7139 seconds, or 1 h 58 min
    // 59 s. That lies just below two hours, where the Hurry sticker is expected.
    const S::OffTimer late(S::OffTimer::CurrentTime() - S::OffTimer::TimeDelta::FromSec(61 * 60 + 1), S::OffTimer::TimeDelta::FromMin(180));
    // The same late timer is sent for the wrong slot first. Only the offer and event type differ
    // from the next call, so a sticker that appears here would show that the view ignores whose
    // event it is.
    Fire<Quarvel::Events::Offer_LoseTimerChange>(lose, &late);
    EXPECT_FALSE(Sticker("Hurry")->ActiveSelf()) << "the lose slot's time is not this offer's";
    Fire<Quarvel::Events::Offer_CyclicTimerChange>(Row("c1", OfferType::CyclicOffer), &late);
    EXPECT_TRUE(Sticker("Hurry")->ActiveSelf());
    EXPECT_NE(Driver.LabelText(timerPath), shown);
    // Its own expiry: red countdown, no purchase, the window hides.
    Fire<Quarvel::Events::Offer_CyclicTimerChange>(Row("c1", OfferType::CyclicOffer), &stopped);
    // Counting and the button change within the event itself, so no frame is stepped before these
    // checks. Hiding takes frames and is awaited.
    EXPECT_FALSE(view->Counting());
    EXPECT_FALSE(view->purchaseButton->GetComponent<Engine::UI::Button>()->Interactable());
    ASSERT_TRUE(StepUntil([&] { return !Up(WindowType::OfferWindow); }));
}

TEST_F(OfferWindowTest, AnOfferWithoutAWindowKeyOpensTheDefaultViewWithAWarning) {
    Engine::ScopedLogCapture log;
    auto window = OpenOffer(Row("c1", OfferType::CyclicOffer));
    ASSERT_TRUE(window);
    EXPECT_TRUE(log->Contains(Engine::LogLevel::Warning, "Offer c1 - bad window name"));
    EXPECT_TRUE(Driver.Find(ViewPath));
    // The warning from c1 is dropped, otherwise the final check would find it again and fail for
    // w1.
    log.Sink().Clear();
    window->controller()->Hide();
    ASSERT_TRUE(StepUntil([&] { return !Up(WindowType::OfferWindow); }));
    ASSERT_TRUE(OpenOffer(Row("w1", OfferType::WinOffer)));
    EXPECT_FALSE(log->Contains("bad window name"));
}

TEST_F(OfferWindowTest, ClosingAnOfferWithoutCountdownAsksFirstAndNoKeepsItOpen) {
    ASSERT_TRUE(OpenOffer(Row("w1", OfferType::WinOffer)));
    // w1 has no Lifetime, so there is no timer to show, and this is the case in which closing asks
    // first.
    EXPECT_FALSE(Driver.Find(std::string(ViewPath) + "/TimerBack")->ActiveSelf());
    const std::string close = std::string(ViewPath) + "/CloseButton";
    ASSERT_TRUE(Driver.Tap(close)) << Driver.LastError();
    ASSERT_TRUE(StepUntil([&] { return Up(WindowType::OfferRejectWindow) && WindowManager::Instance().CurrentWindow()->IsVisible(); }));
    ASSERT_TRUE(Driver.Tap("UICanvas/OfferRejectWindow/Panel/NoButton")) << Driver.LastError();
    ASSERT_TRUE(StepUntil([&] { return !Up(WindowType::OfferRejectWindow); }));
    EXPECT_TRUE(Up(WindowType::OfferWindow));
    Driver.StepFrames(10);
    // Closing a second time shows that the answer No left the offer window usable and that the
    // question can be asked again.
    ASSERT_TRUE(Driver.Tap(close)) << Driver.LastError();
    ASSERT_TRUE(StepUntil([&] { return Up(WindowType::OfferRejectWindow) && WindowManager::Instance().CurrentWindow()->IsVisible(); }));
    ASSERT_TRUE(Driver.Tap("UICanvas/OfferRejectWindow/Panel/YesButton")) << Driver.LastError();
    // Yes takes down both the question and the offer beneath it.
    ASSERT_TRUE(StepUntil([&] { return !Up(WindowType::OfferRejectWindow) && !Up(WindowType::OfferWindow); }));
}

TEST_F(OfferWindowTest, ClosingAnOfferWithACountdownHidesAtOnce) {
    // c1 has a Lifetime of 180 and therefore a countdown, in contrast to w1 in the test above.
    ASSERT_TRUE(OpenOffer(Row("c1", OfferType::CyclicOffer)));
    ASSERT_TRUE(Driver.Tap(std::string(ViewPath) + "/CloseButton")) << Driver.LastError();
    ASSERT_TRUE(StepUntil([&] { return !Up(WindowType::OfferWindow); }));
    EXPECT_FALSE(Up(WindowType::OfferRejectWindow));
}

TEST_F(OfferWindowTest, TheBackKeyHidesTheTopOfferWindowWithoutAsking) {
    // Asks the current window for its back command and runs it. The lambda returns nothing, as
    // ASSERT_TRUE requires, and a failed assertion leaves just the lambda, not the test.
    const auto pressBack = [] {
        auto command = WindowManager::Instance().CurrentWindow()->CommandCreator()->CreateCommand();
        ASSERT_TRUE(command);
        command();
    };
    ASSERT_TRUE(OpenOffer(Row("w1", OfferType::WinOffer)));
    ASSERT_TRUE(Driver.Tap(std::string(ViewPath) + "/CloseButton")) << Driver.LastError();
    ASSERT_TRUE(StepUntil([&] { return Up(WindowType::OfferRejectWindow) && WindowManager::Instance().CurrentWindow()->IsVisible(); }));
    pressBack();
    ASSERT_TRUE(StepUntil([&] { return !Up(WindowType::OfferRejectWindow); }));
    ASSERT_TRUE(Up(WindowType::OfferWindow)) << "only the top window hides";
    // The offer window has to be current and visible again before the second press, otherwise the
    // press could reach it in the middle of the change.
    ASSERT_TRUE(StepUntil([] { return WindowManager::Instance().CurrentWindow()->IsVisible(); }));
    pressBack();
    ASSERT_TRUE(StepUntil([&] { return !Up(WindowType::OfferWindow); }));
    // The extra frames give a wrongly opened question time to appear; without them the check below
    // would prove little.
    Driver.StepFrames(10);
    EXPECT_FALSE(Up(WindowType::OfferRejectWindow)) << "the back key does not ask first";
}

TEST_F(OfferWindowTest, PayoutsBeyondTheLayoutSlotsAreNotPlaced) {
    auto window = OpenOffer(Row("many", OfferType::SmallBankOffer));
    ASSERT_TRUE(window);
    auto fitter = Driver.Find(ViewPath)->GetComponent<Quarvel::UI::OfferLayoutFitter1>();
    // The layout offers five places for the seven payouts of this offer.
    EXPECT_EQ(fitter->InsertsCount(), 5);
    std::vector<std::string> placed;
    for (const auto& slot : fitter->layoutsOrder) {
        ASSERT_TRUE(slot->ActiveSelf());
        ASSERT_EQ(slot->ChildCount(), 1u);
        // The tooltip term identifies the payout that landed in the slot.
        placed.push_back(slot->Child(0)->GetComponent<Quarvel::UI::OfferPayoutItem>()->tooltipTerm);
    }
    // nlohmann::json sorts object keys, so DoubleIncome comes before HARD_CURRENCY after parsing.
    // Crystals in the first slot therefore do not follow from the order in the JSON text.
    EXPECT_EQ(placed.front(), "Tooltips/Crystals");
    // Seven payouts: the two left over stay active where the pool made them.
    int unplaced = 0;
    auto root = Driver.Find(ViewPath);
    // Looks at direct children of the view only. Placed payouts hang under their slots and are not
    // counted, so 7 - 5 = 2 remain.
    for (std::size_t i = 0; i < root->ChildCount(); ++i) {
        if (root->Child(i)->GetComponent<Quarvel::UI::OfferPayoutItem>() && root->Child(i)->ActiveSelf()) ++unplaced;
    }
    EXPECT_EQ(unplaced, 2);
}

TEST_F(OfferWindowTest, TheLobbyColumnKeepsAWidgetPerTickingSlotAndOpensItsOffer) {
    const std::string content = "LobbyCanvas/LobbyCounters/Offers/Viewport/Content";
    const auto cyclic = Offers->GetOffer(OfferType::CyclicOffer);
    ASSERT_TRUE(cyclic);
    Driver.StepFrames(1);
    Ostrel::Events::EventManager::Fire(Quarvel::Events::Offer_CyclicTimerChange(cyclic.get(), Offers->GetActiveTimer(OfferType::CyclicOffer)));
    // The repeated event must update the existing widget and not add a second one, hence the child
    // count of 1 below.
    Ostrel::Events::EventManager::Fire(Quarvel::Events::Offer_CyclicTimerChange(cyclic.get(), Offers->GetActiveTimer(OfferType::CyclicOffer)));
    Driver.StepFrames(2);
    ASSERT_EQ(Driver.Find(content)->ChildCount(), 1u);
    // A missing label is turned into an empty string, so it fails the check in the same way as an
    // empty timer.
    EXPECT_FALSE(Driver.LabelText(content + "/OfferWidget/Timer").value_or("").empty());
    // Without a network the tap explains why nothing opens.
    SetReachable(false);
    ASSERT_TRUE(Driver.Tap(content + "/OfferWidget")) << Driver.LastError();
    ASSERT_TRUE(StepUntil([&] { return Up(WindowType::NoInternetWindow); }));
    EXPECT_FALSE(Up(WindowType::OfferWindow));
    ASSERT_TRUE(StepUntil([&] { return WindowManager::Instance().CurrentWindow()->IsVisible(); }));
    ASSERT_TRUE(Driver.Tap("UICanvas/NoInternetWindow/Panel/OkButton")) << Driver.LastError();
    ASSERT_TRUE(StepUntil([&] { return !Up(WindowType::NoInternetWindow); }));
    Driver.StepFrames(30); // the background fades out
    SetReachable(true);
    ASSERT_TRUE(Driver.Tap(content + "/OfferWidget")) << Driver.LastError();
    ASSERT_TRUE(StepUntil([&] { return Up(WindowType::OfferWindow) && Driver.Find(ViewPath); }));
    Driver.StepFrames(2);
    // The source tells this path from the automatic one, which reports "auto_show".
    EXPECT_EQ(Driver.Find(std::string(ViewPath) + "/PriceButton")->GetComponent<Quarvel::UI::PurchaseButton>()->source, "offer_widget");
    EXPECT_EQ(Driver.Find(std::string(ViewPath) + "/PriceButton")->GetComponent<Quarvel::UI::PurchaseButton>()->Offer()->OfferId, "c1");
    // The slot's timer stops: the widget goes.
    const S::OffTimer stopped;
    Ostrel::Events::EventManager::Fire(Quarvel::Events::Offer_CyclicTimerChange(cyclic.get(), &stopped));
    Driver.StepFrames(2);
    EXPECT_EQ(Driver.Find(content)->ChildCount(), 0u);
}

} // namespace
} // namespace QuarvelTest
