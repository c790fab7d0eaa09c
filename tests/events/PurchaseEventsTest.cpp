/*
 * Checks what the purchase events store and that they reach a listener through the bus. Window
 * types and error codes are enum values at construction but are kept as the names of their
 * members, so listeners read plain text. The last case subscribes one listener to four event types
 * and compares the order and payloads it heard.
 */
#include "events/PurchaseEvents.h"
#include "events/AdsEvents.h"
#include "events/EventManager.h"

#include "core/utils/EnumTraits.h"
#include "engine/Application.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Quarvel::Events;
using Codes = Quarvel::Purchasing::Analytics::PurchasingAnalyticsParameters::PurchasingErrorCodes;
using Quarvel::UI::WindowType;

TEST(PurchaseEventsTest, StartedStoresTheWindowMemberName) {
    const Purchase_Started fromButton("crystals_10", "from_button", WindowType::ShopWindow);
    EXPECT_EQ(fromButton.OfferId, "crystals_10");
    EXPECT_EQ(fromButton.Source, "from_button");
    EXPECT_EQ(fromButton.Window, "ShopWindow");
    EXPECT_EQ(Purchase_Started("x", "from_restore", WindowType::None).Window, "None");
}

// The second argument selects the constructor: a code is stored as its member name, while a text
// is stored unchanged.
TEST(PurchaseEventsTest, ErrorTakesACodeNameOrAText) {
    struct Case {
        Codes Code;
        const char* Name;
    };
    for (const Case& c :
         {Case{Codes::ButtonOfferIsNull, "ButtonOfferIsNull"}, Case{Codes::StoreIsNoReady, "StoreIsNoReady"},
          Case{Codes::NotAvailableProduct, "NotAvailableProduct"}, Case{Codes::PurchaseSuccessException, "PurchaseSuccessException"},
          Case{Codes::PayoutCreditingOfferIsNull, "PayoutCreditingOfferIsNull"}, Case{Codes::PayoutCreditingException, "PayoutCreditingException"}}) {
        const PurchasingError error("error", c.Code);
        EXPECT_EQ(error.Status, "error");
        EXPECT_EQ(error.Message, c.Name);
        // Parsing the name must give the same code back, so renaming a member breaks this case.
        EXPECT_EQ(Quarvel::Core::Utils::EnumTraits<Codes>::Parse(c.Name), c.Code);
    }
    const PurchasingError failed("failed", "UserCancelled");
    EXPECT_EQ(failed.Status, "failed");
    EXPECT_EQ(failed.Message, "UserCancelled");
}

// Writes the events into one list, so the order across different event types can be compared.
class PurchaseListener {
public:
    std::vector<std::string> Heard;
    void OnStarted(const Purchase_Started& e) { Heard.push_back("started " + e.Window); }
    void OnError(const PurchasingError& e) { Heard.push_back(e.Status + " " + e.Message); }
    void OnDone(const Purchase_Done&) { Heard.push_back("done"); }
    void OnTv(const Ads_TVTimerChange& e) { Heard.push_back("tv " + std::to_string(e.Timer.MsLong())); }
};

TEST(PurchaseEventsTest, PurchaseCourseTravelsThroughTheBus) {
    PurchaseListener listener;
    using Ostrel::Events::EventManager;
    // The event type is deduced from the parameter of the method, so it need not be named here.
    EventManager::Subscribe(&listener, &PurchaseListener::OnStarted);
    EventManager::Subscribe(&listener, &PurchaseListener::OnError);
    EventManager::Subscribe(&listener, &PurchaseListener::OnDone);
    EventManager::Subscribe(&listener, &PurchaseListener::OnTv);

    EventManager::Fire(Purchase_Started("offer", "from_restore", WindowType::None));
    EventManager::Fire(PurchasingError("error", Codes::PayoutCreditingOfferIsNull));
    EventManager::Fire<Purchase_Done>();
    // 90 seconds are read back as milliseconds, hence "tv 90000" in the log.
    EventManager::Fire(Ads_TVTimerChange(true, Ostrel::State::Common::TimeDelta::FromSec(90)));

    EXPECT_EQ(listener.Heard, (std::vector<std::string>{"started None", "error PayoutCreditingOfferIsNull", "done", "tv 90000"}));
    // These cases have no fixture to end the application. Without this call the subscriptions,
    // which point at the local listener, would outlast it.
    Engine::Application::Shutdown();
}

} // namespace
