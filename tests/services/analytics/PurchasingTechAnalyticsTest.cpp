/*
 * Follows a purchase from its start event to the one "purchasing_audit" event that reports it. The
 * tests fire purchase, focus and window events through EventManager, move a manual clock between
 * them, and read what reached a RecordingAnalytics. The controller also writes the open purchase
 * to a data file, so stopping it and starting another over the same file plays an application that
 * was killed and launched again. Start() brings up the game state, and StartController() comes
 * after it.
 */
#include "meta/MetaWorld.h"
#include "services/RecordingAnalytics.h"

#include "core/ProjectInstaller.h"
#include "core/persistence/Migrator.h"
#include "core/persistence/PersistentDataSaver.h"
#include "engine/WorkerPool.h"
#include "engine/di/ProjectContext.h"
#include "events/EventManager.h"
#include "events/PurchaseEvents.h"
#include "events/StateEvents.h"
#include "events/WindowEvents.h"
#include "meta/ProgressController.h"
#include "meta/purchases/PurchaseGateways.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/AnalyticsServices.h"
#include "services/analytics/PurchasingTechAnalyticsController.h"
#include "ui/WindowController.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace QuarvelTest {
namespace {

using Ostrel::Events::EventManager;
using Quarvel::Purchasing::Analytics::PurchasingTechAnalyticsController;
using Quarvel::Purchasing::Analytics::TechAnalyticsPersistentDataProvider;
using Quarvel::UI::WindowType;
using Lines = std::vector<std::string>;
using namespace std::chrono_literals;

// Recorder is the sole back-end of Services, which both the state's AnalyticsController and the
// separately built PurchasingTechAnalyticsController send through, so the events of both end up in
// one list.
class PurchasingTechAnalyticsTest : public MetaWorld {
protected:
    void SetUp() override {
        MetaWorld::SetUp();
        Quarvel::Core::ProjectInstaller::Configure();
        Recorder = std::make_shared<RecordingAnalytics>();
        Services = std::make_shared<Quarvel::Services::AnalyticsServices>(Quarvel::Services::AnalyticsServices::ServiceList{Recorder});
    }
    void TearDown() override {
        // The controller and its pending writes must end while the world they use still stands.
        StopController();
        MetaWorld::TearDown();
    }
    void AddRows(GameState::Registrations& rows) override {
        // The row's factory holds its own shared pointer instead of capturing the fixture, so it
        // stays valid however long the state keeps the row.
        auto services = Services;
        rows.push_back({"analytics", [services](GameState& owner) {
                            return std::static_pointer_cast<Quarvel::Core::IStateController>(
                                std::make_shared<Quarvel::Core::State::AnalyticsController>(owner, services));
                        }});
        rows.push_back(GameState::Constructed<Quarvel::Core::State::ProgressController>("progress"));
    }
    // A controller over the data file, as a new start of the application makes it.
    void StartController() {
        auto& container = Engine::DI::ProjectContext::Instance();
        auto provider = std::make_shared<TechAnalyticsPersistentDataProvider>(container.Resolve<Quarvel::Core::DataSaverFactory>(),
                                                                              container.Resolve<Quarvel::Core::IMigratorFactory>());
        // The new controller is built before the assignment would release an old one. A restart
        // therefore needs StopController() first, or two controllers would be alive at once over
        // the same file.
        Controller = std::make_unique<PurchasingTechAnalyticsController>(Services, nullptr, provider);
    }
    // The writes hop between the workers and the main thread: a few rounds of both let them end.
    void StopController() {
        Controller.reset();
        for (int i = 0; i < 20; ++i) {
            Engine::WorkerPool::Shared()->WaitIdle();
            Frames(1);
        }
    }
    // Takes the recorded lines and empties the recorder, so a call returns what was sent since the
    // previous one. A call whose result is dropped just discards earlier events.
    Lines Sent() {
        Lines lines = Recorder->Trace();
        Recorder->Events.clear();
        return lines;
    }
    // Binary mode keeps the bytes as written; a file that does not exist gives an empty string.
    std::string DataFile() {
        std::ifstream in(App().DataPath / "PersistentData" / "PurchasingTechAnalytics.dat", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void Hide(WindowType type) {
        // The window lives on the stack and the event carries its address, so the pointer is good
        // only until Hide() returns.
        Quarvel::UI::WindowController window;
        window.Type = type;
        EventManager::Fire(Quarvel::Events::Window_Hide(&window));
    }

    std::shared_ptr<RecordingAnalytics> Recorder;
    std::shared_ptr<Quarvel::Services::AnalyticsServices> Services;
    std::unique_ptr<PurchasingTechAnalyticsController> Controller;
};

TEST_F(PurchasingTechAnalyticsTest, APurchaseFromTheShopIsFollowedToItsEnd) {
    Start();
    StartController();
    Sent();
    EventManager::Fire(Quarvel::Events::Purchase_Started("quarvel.crystals.55", "from_button", WindowType::ShopWindow));
    Clock->Advance(2s);
    EventManager::Fire(Quarvel::Events::State_AppFocus(false)); // the store's dialog
    Clock->Advance(3s);
    EventManager::Fire(Quarvel::Events::State_AppFocus(true));
    Clock->Advance(1500ms);
    EventManager::Fire(Quarvel::Events::Purchase_Complete("quarvel.crystals.55"));
    EventManager::Fire(Quarvel::Events::Purchase_Done{});
    // Times are milliseconds since the start event: focus is lost at 2000, regained at 2000 + 3000
    // = 5000, and the purchase ends at 5000 + 1500 = 6500.
    EXPECT_EQ(Sent(),
              (Lines{"purchasing_audit: level=1-1-001, offer_id=quarvel.crystals.55, source=from_button, window=ShopWindow, payout_status=True, "
                     "transaction_status=success, is_timeout=False, time_spent=6500, app_focus_loose=2000, app_focus_restore=5000"}));

    Hide(WindowType::ShopWindow);
    EXPECT_TRUE(Sent().empty()) << "after a success, closing the shop sends nothing more";
}

TEST_F(PurchasingTechAnalyticsTest, EachEndSendsOnceWithWhatWasRecorded) {
    struct Case {
        const char* Name;
        std::function<void()> End;
        Lines Expected;
    };
    // No case loses focus, so the expected lines carry no focus times, and none of these ends adds
    // time_spent or payout_status. The window case has no transaction_status either, since the
    // store gave no result.
    const Case cases[] = {
        {"a store failure carries the store's reason",
         [] { EventManager::Fire(Quarvel::Events::PurchasingError("failed", "UserCancelled")); },
         {"purchasing_audit: level=1-1-001, offer_id=offer, source=from_button, window=OfferWindow, transaction_status=failed, "
          "error_message=UserCancelled"}},
        {"an error code names itself",
         [] {
             // The code is turned into its enumerator's name, which becomes the error_message
             // text.
             EventManager::Fire(Quarvel::Events::PurchasingError("error", Quarvel::Events::PurchasingError::PurchasingErrorCodes::StoreIsNoReady));
         },
         {"purchasing_audit: level=1-1-001, offer_id=offer, source=from_button, window=OfferWindow, transaction_status=error, "
          "error_message=StoreIsNoReady"}},
        {"closing the offer window ends it",
         [] { Hide(WindowType::OfferWindow); },
         {"purchasing_audit: level=1-1-001, offer_id=offer, source=from_button, window=OfferWindow"}},
        {"another window does not", [] { Hide(WindowType::SettingsWindow); }, {}},
    };
    Start();
    StartController();
    for (const auto& c : cases) {
        // Drops what the previous case's closing window sent. After the SettingsWindow case the
        // purchase is still open, so Hide(OfferWindow) reports it and that line must not count for
        // a later case.
        Sent();
        EventManager::Fire(Quarvel::Events::Purchase_Started("offer", "from_button", WindowType::OfferWindow));
        c.End();
        EXPECT_EQ(Sent(), c.Expected) << c.Name;
        Hide(WindowType::OfferWindow); // whatever is left goes, so the next case starts empty
    }
}

TEST_F(PurchasingTechAnalyticsTest, FocusChangesOutsideAPurchaseAreNeverSent) {
    Start();
    StartController();
    Sent();
    EventManager::Fire(Quarvel::Events::State_AppFocus(false));
    EventManager::Fire(Quarvel::Events::State_AppFocus(true));
    Hide(WindowType::ShopWindow);
    // The restart shows that the focus changes were not saved either: a stored record would be
    // sent by the new controller.
    StopController();
    StartController();
    EXPECT_EQ(Sent(), Lines{});
}

TEST_F(PurchasingTechAnalyticsTest, AnApplicationKilledInTheStoreDialogSendsAtTheNextStart) {
    Start();
    StartController();
    Sent();
    EventManager::Fire(Quarvel::Events::Purchase_Started("quarvel.best_set", "from_restore", WindowType::None));
    Clock->Advance(1s);
    EventManager::Fire(Quarvel::Events::State_AppFocus(false));
    StopController(); // killed: nothing ends the purchase
    // The open purchase must already be on disk, keyed by its event name. The file holds
    // start_time, which the reported line leaves out: it is bookkeeping for the durations.
    EXPECT_NE(
        DataFile().find(R"("techEventSerializableParamsDict":{"m_keys":["purchasing_audit"],"m_values":[{"m_keys":["level","offer_id","start_time")"),
        std::string::npos)
        << DataFile();
    EXPECT_TRUE(Sent().empty());

    // The hour away must not turn up as time_spent in the line sent at the next start.
    Clock->Advance(1h);
    StartController();
    // No regain of focus: sent without the durations, the end taken at this start.
    EXPECT_EQ(Sent(), (Lines{"purchasing_audit: level=1-1-001, offer_id=quarvel.best_set, source=from_restore, window=None"}));
    // Another restart over the same file: the record must have been removed from disk once it was
    // sent, or it would be reported at each start.
    StopController();
    StartController();
    EXPECT_TRUE(Sent().empty()) << "sent once";
}

// The store's ids are outside input: whatever their text, a purchase in flight is kept on disk
// and reported at the next start.
TEST_F(PurchasingTechAnalyticsTest, AwkwardIdsOfAPurchaseInFlightSurviveTheNextStart) {
    struct Case {
        const char* Name;
        std::string Offer;
        std::string Reported;
    };
    // Offer goes in and Reported comes back after a round trip through the file. The byte FF can
    // never occur in UTF-8, so it returns as EF BF BD, the replacement character U+FFFD, while
    // valid text returns byte for byte.
    const Case cases[] = {
        {"quotes and a newline", "best \"set\"\n2", "best \"set\"\n2"},
        {"non-ASCII", "\xD0\xBD\xD0\xB0\xD0\xB1\xD0\xBE\xD1\x80 \xF0\x9F\x8D\x94", "\xD0\xBD\xD0\xB0\xD0\xB1\xD0\xBE\xD1\x80 \xF0\x9F\x8D\x94"},
        {"broken UTF-8 is replaced", "set\xFF", "set\xEF\xBF\xBD"},
    };
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        StartController();
        // Discards anything sent at this start, so the later check sees the line of this case's
        // purchase and nothing older.
        Sent();
        EventManager::Fire(Quarvel::Events::Purchase_Started(c.Offer, "from_button", WindowType::ShopWindow));
        StopController(); // killed in the store's dialog
        StartController();
        EXPECT_EQ(Sent(), (Lines{"purchasing_audit: level=1-1-001, offer_id=" + c.Reported + ", source=from_button, window=ShopWindow"}));
        // Stops the controller before the next round starts its own, and lets the removal of the
        // sent record reach the disk.
        StopController();
    }
}

TEST_F(PurchasingTechAnalyticsTest, TheStoresPurchaseEventsGoThroughTheAnalyticsController) {
    Start();
    Sent();
    // No StartController() here: the gateway is served by the AnalyticsController that AddRows put
    // into the state.
    auto* gateway = Quarvel::Core::State::PurchaseGateways::Analytics();
    ASSERT_NE(gateway, nullptr);
    Quarvel::Services::AnalyticsParams parameters;
    parameters.Set("product_id", Quarvel::Services::AnalyticsValue(std::string("quarvel.crystals.55")));
    gateway->FirstPurchaseEvent(parameters);
    gateway->PurchaseEvent(parameters);
    // The controller adds level after the caller's own parameters and does so on its own set,
    // which is why the caller's still has one entry afterwards.
    EXPECT_EQ(Sent(), (Lines{"first_purchase: product_id=quarvel.crystals.55, level=1-1-001",
                             "real_purchase: product_id=quarvel.crystals.55, level=1-1-001"}));
    EXPECT_EQ(parameters.Size(), 1u) << "the caller's parameters stay as they were";

    // The gateway is reached through a static accessor, so the controller must withdraw itself
    // when the state goes, or callers would be left with a dangling pointer.
    State.reset();
    EXPECT_EQ(Quarvel::Core::State::PurchaseGateways::Analytics(), nullptr) << "a reset takes the controller out";
}

} // namespace
} // namespace QuarvelTest
