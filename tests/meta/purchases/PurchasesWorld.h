/*
 * Sets up purchases for tests: configured offers, a simulated store, the adapter between store and
 * controller, and a journal of purchase events as text. SetUp makes the offers and the
 * subscriptions once; each Run then makes a store, publishes it, starts the state and lets frames
 * pass until the store has answered. Starting the state calls the registration from AddRows, which
 * builds the adapter and controller anew, so references from an earlier Run must not be used
 * afterwards. What survives between runs is the transactions file and the save text handed over.
 */
#pragma once

#include "../MetaWorld.h"
#include "engine/store/SimulatedStore.h"
#include "events/PurchaseEvents.h"
#include "meta/purchases/ConfiguredOffers.h"
#include "meta/purchases/PurchasesAdapter_StoreIAP.h"
#include "meta/purchases/PurchasesController.h"

#include <nlohmann/json.hpp>

namespace QuarvelTest {

// The meta-game core with a purchases controller over a simulated store whose transactions are
// kept in the test's data folder, and the purchase events in the journal.
class PurchasesWorld : public MetaWorld {
protected:
    using PurchasesController = Quarvel::Core::State::PurchasesController;
    using SimulatedStore = Engine::Store::SimulatedStore;

    static constexpr const char* Small = "quarvel.crystals.55";
    static constexpr const char* Big = "quarvel.helper_pack";

    // The base is set up first. The offers have to exist before the state starts, because the
    // registration in AddRows passes them to both the adapter and the controller.
    void SetUp() override {
        MetaWorld::SetUp();
        namespace E = Quarvel::Events;
        using Ostrel::Events::EventManager;
        // Each handler writes the event's name and then its fields, parted by spaces. The tests
        // compare these lines literally, so a change of the format here changes their
        // expectations.
        EventManager::Subscribe<E::Purchase_Started>(nullptr,
                                                     EventManager::Action<E::Purchase_Started>::FromCallable([this](const E::Purchase_Started& e) {
                                                         Log.push_back("Purchase_Started " + e.OfferId + " " + e.Source + " " + e.Window);
                                                     }));
        EventManager::Subscribe<E::PurchasingError>(nullptr,
                                                    EventManager::Action<E::PurchasingError>::FromCallable([this](const E::PurchasingError& e) {
                                                        Log.push_back("PurchasingError " + e.Status + " " + e.Message);
                                                    }));
        EventManager::Subscribe<E::Purchase_Complete>(nullptr,
                                                      EventManager::Action<E::Purchase_Complete>::FromCallable([this](const E::Purchase_Complete& e) {
                                                          Log.push_back("Purchase_Complete " + e.OfferId);
                                                      }));
        EventManager::Subscribe<E::Purchase_Done>(
            nullptr, EventManager::Action<E::Purchase_Done>::FromCallable([this](const E::Purchase_Done&) { Log.push_back("Purchase_Done"); }));
        // Two offers are also sold by the store below. The third is configured only, and the store
        // in turn sells one product that is not in this list, which gives the tests a mismatch in
        // either direction.
        Offers = std::make_shared<Quarvel::Core::State::ConfiguredOffers>(Quarvel::Core::State::Offer::ListFromJson(nlohmann::json::parse(R"([
            {"OfferId": "quarvel.crystals.55", "OfferType": "SmallBankOffer", "CanBeShownInBank": true, "Reward": {"items": {"HARD_CURRENCY": 55}}},
            {"OfferId": "quarvel.helper_pack", "OfferType": "BigBankOffer", "CanBeShownInBank": true,
             "Reward": {"items": {"HARD_CURRENCY": 300, "SuperStaff": 3}}},
            {"OfferId": "not.in.store", "OfferType": "SmallBankOffer", "CanBeShownInBank": true, "Reward": {"items": {"HARD_CURRENCY": 1}}}])")));
    }

    // A fresh store over the data folder, as a new run of the game would have.
    std::shared_ptr<SimulatedStore> NewStore() {
        // The file's path is the same for each new store, so a transaction that the previous store
        // kept is known to the next one.
        Store = std::make_shared<SimulatedStore>(SimulatedStore::CatalogueFromJson(nlohmann::json::parse(R"({"products": [
            {"id": "quarvel.crystals.55", "price": "0.99", "currency": "USD"},
            {"id": "quarvel.helper_pack", "price": "4.99", "currency": "USD"},
            {"id": "not.in.config", "price": "2.00", "currency": "USD"}]})")),
                                                 App().DataPath / SimulatedStore::TransactionsFileName);
        // The adapter is built without being handed a store, so the new one is published through
        // the service before the state starts.
        Engine::Store::StoreService::Set(Store);
        return Store;
    }

    void AddRows(GameState::Registrations& rows) override {
        // Runs when a state is built, not when the row is added. The objects are also kept in the
        // fixture so that tests can reach them, the adapter first because the controller takes it.
        rows.push_back({"purchases", [this](GameState& owner) {
                            Adapter = std::make_shared<Quarvel::Core::State::PurchasesAdapter_StoreIAP>(Offers);
                            Controller = std::make_shared<PurchasesController>(
                                owner, std::make_shared<Quarvel::Core::State::PurchasesStateProvider>(), Offers, Adapter, nullptr);
                            return Controller;
                        }});
    }

    // A run: a new store, the state over `save`, and the store's start-up answered.
    PurchasesController& Run(const std::string& save = "", bool newStore = true) {
        // Pass false to keep a store that was scripted beforehand.
        if (newStore) NewStore();
        // Lets go of the fixture's hold on the previous run's controller before a new state is
        // built; Start fills the pointer again, so the dereference at the end is valid.
        Controller.reset();
        Start(save);
        // Enough frames for the store's start-up to be answered and for kept transactions to be
        // delivered, as tests look at the balance right after Run.
        Frames(2);
        return *Controller;
    }

    Quarvel::Core::State::OfferPtr OfferOf(const std::string& id) const { return Offers->GetOfferById(id); }
    std::vector<std::string> PurchaseEvents() const {
        std::vector<std::string> events;
        for (const auto& entry : Log) {
            // The short prefix is deliberate: "Purchase_..." and "PurchasingError" share only
            // these seven letters. Other journal entries, such as those for boosters, are left
            // out.
            if (entry.rfind("Purchas", 0) == 0) events.push_back(entry);
        }
        return events;
    }

    std::shared_ptr<Quarvel::Core::State::ConfiguredOffers> Offers;
    std::shared_ptr<Quarvel::Core::State::PurchasesAdapter_StoreIAP> Adapter;
    std::shared_ptr<PurchasesController> Controller;
    // Replaced by NewStore, so its list of answers begins empty and index 0 is the first answer of
    // the current run.
    std::shared_ptr<SimulatedStore> Store;
};

} // namespace QuarvelTest
