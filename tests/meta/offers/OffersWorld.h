/*
 * Sets up a game with progress and an offers controller that reads its catalogue from JSON text.
 * The provider is chosen first, Start then builds the controller through the row added here, and
 * the helpers ask that controller what it holds or presents. A test can put in its own provider,
 * but has to call Start again for it to take effect. Purchase results go to the shared journal as
 * text, so tests can compare them as lists.
 */
#pragma once

#include "../MetaWorld.h"
#include "core/config/IapConfig.h"
#include "engine/Log.h"
#include "events/OfferEvents.h"
#include "events/PurchaseEvents.h"
#include "meta/ProgressController.h"
#include "meta/offers/OffersController.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <memory>
#include <string>

namespace QuarvelTest {

// A configuration handed to the offers controller as JSON, as the asset would give it.
class JsonOffersProvider final : public Quarvel::Core::State::OffersController::DataProvider {
public:
    // The text is parsed once, when the provider is made, and text that is not valid JSON throws
    // here rather than in the controller. The shared pointer keeps the data alive after the
    // configuration object is gone.
    explicit JsonOffersProvider(const std::string& text) {
        const auto json = nlohmann::json::parse(text);
        _data = Quarvel::Configs::IapConfig::FromJson(json, "Configs/IapConfig")->GetConfigData();
    }
    // Repeated calls return the same object, so controllers built over one provider share its
    // data.
    std::shared_ptr<Quarvel::Configs::OffersConfigData> GetConfigData() override { return _data; }

private:
    std::shared_ptr<Quarvel::Configs::OffersConfigData> _data;
};

// The meta-game core with progress and an offers controller over a small catalogue: a closed
// cyclic chain c1 -> c2 -> c1 (by expiry) and c1 -> c3 (by purchase), a little lot that shares
// c1's id, two win offers on level 3 and one on level 4, and a lose offer.
class OffersWorld : public MetaWorld {
protected:
    using OffersController = Quarvel::Core::State::OffersController;
    using OfferType = Quarvel::Core::State::OfferType;

    // Times are in minutes. c1 lives for 60 and waits 30 more, so c2 follows after 90. The first
    // cyclic row serves as the starter, which makes the order of the rows matter. LoseOffer is not
    // in the enabled list although l1 is in the data, and BigBankOffer is enabled without a row;
    // tests use both cases.
    static constexpr const char* Catalogue = R"({"offers": {
        "enabledOffers": ["CyclicOffer", "SmallBankOffer", "BigBankOffer", "WinOffer"],
        "Data": [
            {"OfferId": "c1", "OfferType": "CyclicOffer", "Lifetime": 60, "timeToSwitch_onExpiration": 30, "timeToSwitch_onBuy": 30,
             "nextOffer_onBuy": "c3", "nextOffer_onExpiration": "c2", "Reward": {"items": {"HARD_CURRENCY": 10}}},
            {"OfferId": "c2", "OfferType": "CyclicOffer", "Lifetime": 60, "timeToSwitch_onExpiration": 30, "timeToSwitch_onBuy": 30,
             "nextOffer_onBuy": "c1", "nextOffer_onExpiration": "c1", "Reward": {"items": {"HARD_CURRENCY": 20}}},
            {"OfferId": "c3", "OfferType": "CyclicOffer", "Lifetime": 60, "timeToSwitch_onExpiration": 30, "timeToSwitch_onBuy": 30,
             "nextOffer_onBuy": "c1", "nextOffer_onExpiration": "c1", "Reward": {"items": {"HARD_CURRENCY": 30}}},
            {"OfferId": "c1", "OfferType": "SmallBankOffer", "CanBeShownInBank": true, "Reward": {"items": {"HARD_CURRENCY": 10}}},
            {"OfferId": "s2", "OfferType": "SmallBankOffer", "CanBeShownInBank": true, "Reward": {"items": {"HARD_CURRENCY": 5}}},
            {"OfferId": "w1", "OfferType": "WinOffer", "forceShowOnLevel": "0-0-3", "Reward": {"items": {"HARD_CURRENCY": 1}}},
            {"OfferId": "w2", "OfferType": "WinOffer", "forceShowOnLevel": "0-0-3", "Reward": {"items": {"HARD_CURRENCY": 2}}},
            {"OfferId": "w3", "OfferType": "WinOffer", "forceShowOnLevel": "0-0-4", "Reward": {"items": {"HARD_CURRENCY": 3}}},
            {"OfferId": "l1", "OfferType": "LoseOffer", "Lifetime": 60, "Reward": {"items": {"HARD_CURRENCY": 4}}}
        ]}})";

    void SetUp() override {
        MetaWorld::SetUp();
        // Tests that need other rows replace this default before they call Start.
        Provider = std::make_shared<JsonOffersProvider>(Catalogue);
        namespace E = Quarvel::Events;
        using Ostrel::Events::EventManager;
        // The status and the message are joined with spaces after the event's name, and tests
        // compare the whole line.
        EventManager::Subscribe<E::PurchasingError>(nullptr,
                                                    EventManager::Action<E::PurchasingError>::FromCallable([this](const E::PurchasingError& e) {
                                                        Log.push_back("PurchasingError " + e.Status + " " + e.Message);
                                                    }));
        EventManager::Subscribe<E::Purchase_Complete>(nullptr,
                                                      EventManager::Action<E::Purchase_Complete>::FromCallable([this](const E::Purchase_Complete& e) {
                                                          Log.push_back("Purchase_Complete " + e.OfferId);
                                                      }));
    }

    void AddRows(GameState::Registrations& rows) override {
        rows.push_back(GameState::Constructed<Quarvel::Core::State::ProgressController>("progress"));
        rows.push_back({"offers", [this](GameState& owner) {
                            // A container single is the same object on every registration.
                            if (ReuseController && Controller) {
                                // The kept object has to make itself the current instance again,
                                // since no constructor runs on this path.
                                Controller->ReclaimInstance();
                            } else {
                                // The provider is read at this moment, so a test that changes it
                                // sees the new rows from the next start on.
                                Controller = std::make_shared<OffersController>(owner, nullptr, Provider);
                            }
                            // The fixture keeps its own pointer to the object it returns, so
                            // Offers() reaches the same controller that the game state runs.
                            return Controller;
                        }});
    }

    // A save whose current level is `level` (0-based) of the first location.
    static std::string SaveAt(int level, const std::string& offers = "") {
        // The level is written into the progress, its region and its location, so the three agree.
        // SaveAt(3) gives the place that the catalogue calls 0-0-3. Text passed as offers is put
        // in as it is, just before the root closes.
        return fmt::format(R"(<root version="4"><balance start_balance_applied="True"/><progress region="0" location="0" level="{0}">)"
                           R"(<region name="City" region="0" location="0" level="{0}"><location name="Downtown" region="0" location="0" level="{0}">)"
                           R"(</location></region></progress>{1}</root>)",
                           level, offers);
    }

    // Valid after the first Start. Before that there is no controller behind the pointer.
    OffersController& Offers() { return *Controller; }
    // Reads the stored slot and changes nothing, so it also shows an empty or outdated id that
    // GetOffer might replace.
    std::string CyclicId() { return Offers().State().CyclicOffer.Id; }
    // The id presented by the cyclic step now; empty when nothing is presented.
    std::string PresentCyclic() {
        // The activity is thrown away without being run, so no window opens. The call alone has
        // already filled the slot and marked it as seen, which is why asking twice gives an id and
        // then nothing.
        Engine::Routine activity;
        if (!Offers().TryGetCyclicOfferActivity(activity)) return "";
        return CyclicId();
    }
    std::string PresentWin() {
        Engine::Routine activity;
        if (!Offers().TryGetWinOfferActivity(activity)) return "";
        // The slot is read after the call, because it is the call that picks the next win offer of
        // the level.
        return Offers().State().WinOffer.Id;
    }
    std::string Current(OfferType type) {
        // This asks the controller and not the slot, so on a new game it already gives the starter
        // while CyclicId is still empty.
        const auto offer = Offers().GetOffer(type);
        return offer ? offer->OfferId : "";
    }
    Quarvel::Core::State::OfferPtr Row(const std::string& id, OfferType type) {
        for (const auto& offer : Offers().GetAllInApps()) {
            // Both id and type are compared because the catalogue has two rows named c1. If
            // nothing matches, the result is null, which PurchaseOffer answers with an error
            // event.
            if (offer->OfferId == id && offer->OfferType == type) return offer;
        }
        return nullptr;
    }

    std::shared_ptr<OffersController::DataProvider> Provider;
    // Empty until the row runs for the first time. After that it holds the controller of the
    // latest start.
    std::shared_ptr<OffersController> Controller;
    // Off by default, so a start builds a new controller and nothing can carry over in memory. Set
    // it to test a reload over the same object.
    bool ReuseController = false;
};

} // namespace QuarvelTest
