/*
 * Builds the world that the ads tests run in: a game state with upgrades, lives, network watch,
 * analytics and ads on top of a simulated network and a recording analytics service. SetUp
 * prepares what outlives a single run, AddRows tells the game state how to build the controllers,
 * and Run starts a new game or loads a save. A test calls Run before it touches Ads or Net, since
 * both are set there. The helpers at the end read results from the journal, the analytics record
 * and the controller's state.
 */
#pragma once

#include "engine/ads/SimulatedAdNetwork.h"
#include "engine/net/Reachability.h"
#include "events/AdsEvents.h"
#include "meta/LivesController.h"
#include "meta/ads/AdsController.h"
#include "meta/upgrades/UpgradesTestSupport.h"
#include "services/NetworkController.h"
#include "services/RecordingAnalytics.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/AnalyticsServices.h"

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

namespace QuarvelTest {

// The meta-game with upgrades, lives, the network watch, analytics and the ads controller over
// a simulated ad network whose videos refill at once; the ad events go to the journal.
class AdsWorld : public UpgradesFakes::UpgradesWorld {
protected:
    using AdsController = Quarvel::Core::State::AdsController;
    using AdTypes = Quarvel::Core::State::AdTypes;
    using Network = Engine::Ads::SimulatedAdNetwork;
    using Outcome = Network::ShowOutcome;

    void SetUp() override {
        UpgradesWorld::SetUp();
        Analytics = std::make_shared<RecordingAnalytics>();
        Services = std::make_shared<Quarvel::Services::AnalyticsServices>(Quarvel::Services::AnalyticsServices::ServiceList{Analytics});
        // The source is a callback that reads the member, so a test changes the network by
        // assigning Reachable, without registering again.
        Engine::Net::Reachability::SetSource([this] { return Reachable; });
        using namespace Quarvel::Events;
        // The listeners copy this helper, because they are called long after SetUp has returned.
        auto name = [](AdTypes type) { return std::string(Quarvel::Core::Utils::EnumTraits<AdTypes>::ToString(type)); };
        Listen<Ads_Opened>([name](const auto& e) { return "Ads_Opened " + name(e.Type); });
        Listen<Ads_Closed>([name](const auto& e) { return "Ads_Closed " + name(e.Type); });
        Listen<Ads_RewardedEvent>([name](const auto& e) { return "Ads_RewardedEvent " + name(e.Type); });
        Listen<Ads_FailedToShow>([](const auto&) { return std::string("Ads_FailedToShow"); });
        Listen<Ads_AvailabilityChanged>([](const auto& e) { return fmt::format("Ads_AvailabilityChanged {}", e.IsAvailable); });
    }

    void AddRows(GameState::Registrations& rows) override {
        UpgradesWorld::AddRows(rows);
        rows.push_back(GameState::Constructed<Quarvel::Core::State::LivesController>("lives"));
        rows.push_back(GameState::Constructed<Quarvel::State::NetworkController>("network"));
        auto services = Services;
        // This row must come before the ads row, which passes on the pointer that is set here. In
        // the other order the ads controller would be built with an empty or outdated one.
        rows.push_back({"analytics", [this, services](GameState& owner) {
                            AnalyticsControllerPtr = std::make_shared<Quarvel::Core::State::AnalyticsController>(owner, services);
                            return std::static_pointer_cast<Quarvel::Core::IStateController>(AnalyticsControllerPtr);
                        }});
        rows.push_back({"ads_controller", [this](GameState& owner) {
                            Ads = std::make_shared<AdsController>(owner, AnalyticsControllerPtr);
                            return std::static_pointer_cast<Quarvel::Core::IStateController>(Ads);
                        }});
    }

    // A run over `save` with a fresh network whose first video is ready.
    AdsController& Run(const std::string& save = "") {
        Net = std::make_shared<Network>();
        // Without a delay the next video is ready soon after a show, so tests can ask again after
        // a few frames.
        Net->SetRefillDelay(0.0);
        // The network is set before Start, which builds the controllers that use it.
        Engine::Ads::AdNetworkService::Set(Net);
        // The state shares ownership of its controllers, so it goes first. Resetting the two
        // pointers then lets go of the old objects before new ones are built.
        State.reset();
        Ads.reset();
        AnalyticsControllerPtr.reset();
        Start(save);
        // These frames bring the first video in. What they and the start have recorded is cleared
        // below, so tests see only their own effects.
        Frames(2);
        Log.clear();
        Analytics->Events.clear();
        Storage->Writes = 0;
        // The reference is good until the next Run, which replaces the controller.
        return *Ads;
    }

    // The ad events of the journal, in order.
    std::vector<std::string> AdEvents() const {
        std::vector<std::string> events;
        for (const auto& entry : Log) {
            // A search with rfind at position 0 is a prefix test. Availability changes are left
            // out because refills cause them between the events of a show.
            if (entry.rfind("Ads_", 0) == 0 && entry.rfind("Ads_Availability", 0) != 0) events.push_back(entry);
        }
        return events;
    }
    // The analytics events' names, in order.
    std::vector<std::string> Sent() const {
        std::vector<std::string> names;
        for (const auto& event : Analytics->Events) names.push_back(event.Name);
        return names;
    }
    int Count(AdTypes type) const {
        const auto* record = Ads->State().AdsStates.Find(std::string(Quarvel::Core::Utils::EnumTraits<AdTypes>::ToString(type)));
        // A kind that was not rewarded yet has no record, and that reads the same as a count of 0.
        return record ? record->Count : 0;
    }

    Engine::Net::NetworkReachability Reachable = Engine::Net::NetworkReachability::ReachableViaLocalAreaNetwork;
    // The recorder lives through several runs of one test, so Run clears its events and doesn't
    // make a new one.
    std::shared_ptr<RecordingAnalytics> Analytics;
    std::shared_ptr<Quarvel::Services::AnalyticsServices> Services;
    std::shared_ptr<Quarvel::Core::State::AnalyticsController> AnalyticsControllerPtr;
    std::shared_ptr<AdsController> Ads;
    std::shared_ptr<Network> Net;
};

} // namespace QuarvelTest
