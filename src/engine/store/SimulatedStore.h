#pragma once

#include "engine/store/Store.h"

#include <nlohmann/json_fwd.hpp>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Store {

// A store that sells a local catalogue and reaches every answer a real one gives: scripted in
// tests, decided by a person at the desktop (a dialog per purchase). Transactions it delivered
// and that were not answered Complete, and purchases waiting for approval, are kept in a file of
// the data folder and delivered again at the next initialisation.
class SimulatedStore final : public IStore {
public:
    static constexpr const char* CatalogueResourcePath = "Configs/StoreCatalogue";
    static constexpr const char* TransactionsFileName = "store_transactions.json";

    enum class InitOutcome { Success, Fail, NullController, NoAnswer };
    struct InitScript {
        InitOutcome Outcome = InitOutcome::Success;
        InitializationFailureReason Reason = InitializationFailureReason::PurchasingUnavailable;
    };

    enum class PurchaseOutcome { Success, Fail, NoAnswer, Deferred };
    struct PurchaseScript {
        PurchaseOutcome Outcome = PurchaseOutcome::Success;
        PurchaseFailureReason Reason = PurchaseFailureReason::Unknown;
    };

    // Asked for each purchase with no script left; it answers through the callback, at any
    // later time. Without one, a purchase succeeds.
    using Decider = std::function<void(const Product& product, std::function<void(PurchaseScript)> answer)>;

    // One answer the game gave for a delivered purchase.
    struct Answer {
        std::string TransactionID;
        std::string ProductId;
        PurchaseProcessingResult Result;
    };

    // `transactionsFile` empty: transactions are kept in memory only.
    SimulatedStore(std::vector<Product> catalogue, std::filesystem::path transactionsFile);
    ~SimulatedStore() override;

    // The shipped catalogue, with the transactions file in the data folder (when one is set).
    static std::shared_ptr<SimulatedStore> CreateDefault();
    // {"products": [{"id", "price" (decimal text), "currency", "title", "available"}]}; a bad
    // row throws std::invalid_argument naming it.
    static std::vector<Product> CatalogueFromJson(const nlohmann::json& json);

    void Initialize(const std::vector<std::string>& consumableIds, std::weak_ptr<IStoreListener> listener) override;

    void ScriptInitialization(InitScript script) { _initScripts.push_back(script); }
    void ScriptPurchase(PurchaseScript script) { _purchaseScripts.push_back(script); }
    void SetDecider(Decider decider) { _decider = std::move(decider); }

    // Approves the purchases waiting for approval: each is delivered.
    void ApproveDeferred();
    // Delivers every kept transaction again (as a restart would).
    void RedeliverKept();
    // Delivers a purchase record as the store would, whatever the catalogue says (repeated or
    // foreign transactions in tests).
    void Deliver(const std::string& productId, const std::string& transactionID);

    const std::vector<Answer>& Answers() const { return _answers; }
    // Transactions delivered and not yet consumed, and purchases waiting for approval.
    std::vector<std::string> KeptTransactions() const;
    bool PurchaseInFlight() const { return _inFlight; }
    const std::vector<Product>& Catalogue() const { return _catalogue; }

private:
    class Controller;
    struct Kept {
        std::string TransactionID;
        std::string ProductId;
        bool Deferred = false;
    };

    void StartPurchase(const std::string& productId);
    void Finish(const std::string& productId, PurchaseScript script);
    void Post(std::function<void(IStoreListener&)> call);
    void PostDelivery(Product record);
    void Confirm(const std::string& transactionID);
    Product RecordOf(const std::string& productId, const std::string& transactionID) const;
    std::string NewTransactionId();
    void LoadKept();
    void SaveKept() const;

    std::vector<Product> _catalogue;
    ProductCollection _offered;
    std::filesystem::path _file;
    std::weak_ptr<IStoreListener> _listener;
    std::unique_ptr<Controller> _controller;
    std::shared_ptr<bool> _alive;
    std::deque<InitScript> _initScripts;
    std::deque<PurchaseScript> _purchaseScripts;
    Decider _decider;
    std::vector<Kept> _kept;
    std::vector<Answer> _answers;
    bool _inFlight = false;
    std::uint64_t _sequence = 0;
};

} // namespace Engine::Store
