/*
 * Sells a catalogue read from JSON and answers the listener through tasks posted to the main
 * thread. The listener gets a controller from Initialize, and a purchase started there passes the
 * checks in StartPurchase, takes its outcome from a script, the decider or the default, and ends
 * in Finish. Successful and deferred purchases enter the kept list, which is written to disk
 * before the listener is told. An entry leaves that list when its delivery is answered Complete or
 * when it is confirmed later. Initialize has to come before a purchase, since until then nothing
 * is offered.
 */
#include "engine/store/SimulatedStore.h"

#include "engine/Application.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "engine/resources/Resources.h"
#include "engine/text/JsonText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <random>
#include <stdexcept>

namespace Engine::Store {

// Forwards the listener's calls to the store. The plain reference is enough because the store owns
// its controller, so the controller cannot outlive it.
class SimulatedStore::Controller final : public IStoreController {
public:
    explicit Controller(SimulatedStore& store) : _store(store) {}
    const ProductCollection& products() const override { return _store._offered; }
    void InitiatePurchase(const std::string& productId) override { _store.StartPurchase(productId); }
    // Only the transaction id is used, so the listener has to pass back the record it was
    // delivered, not a product from the collection.
    void ConfirmPendingPurchase(const Product& product) override { _store.Confirm(product.transactionID); }

private:
    SimulatedStore& _store;
};

SimulatedStore::SimulatedStore(std::vector<Product> catalogue, std::filesystem::path transactionsFile)
    : _catalogue(std::move(catalogue)), _file(std::move(transactionsFile)), _controller(std::make_unique<Controller>(*this)),
      _alive(std::make_shared<bool>(true)) {
    // Needs _file, which the initialiser list has already set. The entries wait in memory until
    // Initialize delivers them, as there is no listener yet.
    LoadKept();
}

SimulatedStore::~SimulatedStore() { *_alive = false; }

std::shared_ptr<SimulatedStore> SimulatedStore::CreateDefault() {
    std::vector<Product> catalogue;
    try {
        if (auto json = Resources::LoadJson(CatalogueResourcePath)) {
            catalogue = CatalogueFromJson(*json);
        } else {
            Log::Error("SimulatedStore.CreateDefault() no catalogue at '{0}'", CatalogueResourcePath);
        }
    } catch (const std::exception& e) {
        // A bad catalogue is logged and leaves the list empty, so a store is still made; unless
        // scripted otherwise, its Initialize then answers NoProductsAvailable.
        Log::Error("SimulatedStore.CreateDefault() the catalogue '{0}' is unusable: {1}", CatalogueResourcePath, e.what());
    }
    std::filesystem::path file;
    // Without an application or a data folder the path stays empty, and LoadKept and SaveKept then
    // do nothing.
    if (Application::Exists() && !Application::Instance().DataPath.empty()) file = Application::Instance().DataPath / TransactionsFileName;
    return std::make_shared<SimulatedStore>(std::move(catalogue), std::move(file));
}

std::vector<Product> SimulatedStore::CatalogueFromJson(const nlohmann::json& json) {
    const auto rows = json.find("products");
    // A document that is not an object also ends here, because find() gives end() for it.
    if (rows == json.end() || !rows->is_array()) throw std::invalid_argument("the catalogue has no list \"products\"");
    std::vector<Product> catalogue;
    for (std::size_t i = 0; i < rows->size(); ++i) {
        const auto& row = (*rows)[i];
        const std::string where = "products[" + std::to_string(i) + "]";
        if (!row.is_object() || !row.contains("id") || !row["id"].is_string() || row["id"].get<std::string>().empty())
            throw std::invalid_argument(where + " has no id");
        Product product;
        product.id = row["id"].get<std::string>();
        // The price has to be text: a JSON number would pass through binary floating point before
        // Decimal saw it.
        if (!row.contains("price") || !row["price"].is_string()) throw std::invalid_argument(where + " has no decimal price text");
        const auto price = Decimal::Parse(row["price"].get<std::string>());
        if (!price || price->Units() < 0)
            throw std::invalid_argument(where + " price '" + row["price"].get<std::string>() + "' is no decimal of at least 0");
        product.metadata.localizedPrice = *price;
        product.metadata.isoCurrencyCode = row.value("currency", std::string());
        // A price of "4.99" with currency "EUR" shows as "4.99 EUR"; with no currency it is just
        // "4.99".
        product.metadata.localizedPriceString =
            price->ToString() + (product.metadata.isoCurrencyCode.empty() ? "" : " " + product.metadata.isoCurrencyCode);
        product.metadata.localizedTitle = row.value("title", product.id);
        product.availableToPurchase = row.value("available", true);
        // Ids have to be unique, since lookups by id stop at the first match and would hide a
        // second row.
        if (std::any_of(catalogue.begin(), catalogue.end(), [&](const Product& p) { return p.id == product.id; }))
            throw std::invalid_argument(where + " repeats the id '" + product.id + "'");
        catalogue.push_back(std::move(product));
    }
    return catalogue;
}

void SimulatedStore::Post(std::function<void(IStoreListener&)> call) {
    // Weak pointers let a queued answer outlive both the store and the listener without keeping
    // either alive. The listener is taken at posting time, so a later Initialize with another one
    // does not redirect answers already queued.
    std::weak_ptr<bool> alive = _alive;
    std::weak_ptr<IStoreListener> listener = _listener;
    Application::Instance().MainThread().Post([alive, listener, call = std::move(call)] {
        if (alive.expired()) return;
        if (auto target = listener.lock()) call(*target);
    });
}

void SimulatedStore::Initialize(const std::vector<std::string>& consumableIds, std::weak_ptr<IStoreListener> listener) {
    _listener = std::move(listener);
    // Each call uses up one script, in the order they were added; with none left, the default
    // script means success.
    const InitScript script = _initScripts.empty() ? InitScript{} : _initScripts.front();
    if (!_initScripts.empty()) _initScripts.pop_front();
    std::vector<Product> offered;
    for (const auto& product : _catalogue) {
        // Requested ids that the catalogue lacks are dropped silently, and the offer keeps the
        // catalogue's order whatever the order of the request.
        if (std::find(consumableIds.begin(), consumableIds.end(), product.id) != consumableIds.end()) offered.push_back(product);
    }
    switch (script.Outcome) {
    case InitOutcome::NoAnswer:
        return;
    case InitOutcome::Fail:
        Post([reason = script.Reason](IStoreListener& l) { l.OnInitializeFailed(reason); });
        return;
    case InitOutcome::NullController:
        Post([](IStoreListener& l) { l.OnInitialized(nullptr); });
        return;
    case InitOutcome::Success:
        break;
    }
    // Reached only for a successful script, so a scripted failure or null controller is answered
    // even when nothing matches.
    if (offered.empty()) {
        Post([](IStoreListener& l) { l.OnInitializeFailed(InitializationFailureReason::NoProductsAvailable); });
        return;
    }
    _offered = ProductCollection(std::move(offered));
    // Queued ahead of the deliveries below, so the listener has its controller before the first
    // ProcessPurchase.
    Post([this](IStoreListener& l) { l.OnInitialized(_controller.get()); });
    // What an earlier run left unconsumed, and what was approved meanwhile, comes after.
    for (auto& kept : _kept) kept.Deferred = false;
    SaveKept();
    RedeliverKept();
}

void SimulatedStore::StartPurchase(const std::string& productId) {
    // Tested before the product and the scripts, so a refused purchase does not use up a script
    // meant for the next one.
    if (_inFlight) {
        Post([record = RecordOf(productId, {})](IStoreListener& l) { l.OnPurchaseFailed(record, PurchaseFailureReason::ExistingPurchasePending); });
        return;
    }
    const Product* product = _offered.WithID(productId);
    if (!product || !product->availableToPurchase) {
        Post([record = RecordOf(productId, {})](IStoreListener& l) { l.OnPurchaseFailed(record, PurchaseFailureReason::ProductUnavailable); });
        return;
    }
    // Stays set until Finish gets an outcome other than NoAnswer. While a decider has not
    // answered, each further purchase is refused with ExistingPurchasePending.
    _inFlight = true;
    if (!_purchaseScripts.empty()) {
        const PurchaseScript script = _purchaseScripts.front();
        _purchaseScripts.pop_front();
        Finish(productId, script);
        return;
    }
    if (!_decider) {
        Finish(productId, PurchaseScript{});
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    // The answer may come long after this call, so the id is captured by value and the alive token
    // is tested before the store is touched.
    _decider(*product, [this, alive, productId](PurchaseScript script) {
        if (alive.expired()) return;
        Finish(productId, script);
    });
}

void SimulatedStore::Finish(const std::string& productId, PurchaseScript script) {
    switch (script.Outcome) {
    // _inFlight is left set on purpose of the outcome: later purchases on this store fail with
    // ExistingPurchasePending.
    case PurchaseOutcome::NoAnswer:
        // The purchase hangs: the store never answers it.
        return;
    case PurchaseOutcome::Fail:
        // Cleared before the failure is posted, so the listener can start another purchase from
        // inside its callback.
        _inFlight = false;
        Post([record = RecordOf(productId, {}), reason = script.Reason](IStoreListener& l) { l.OnPurchaseFailed(record, reason); });
        return;
    case PurchaseOutcome::Deferred: {
        _inFlight = false;
        const std::string id = NewTransactionId();
        // The true marks it as waiting: RedeliverKept and Confirm pass over it until
        // ApproveDeferred or the next Initialize clears the mark.
        _kept.push_back({id, productId, true});
        SaveKept();
        Post([record = RecordOf(productId, id)](IStoreListener& l) { l.OnPurchaseDeferred(record); });
        return;
    }
    case PurchaseOutcome::Success:
        break;
    }
    _inFlight = false;
    const std::string id = NewTransactionId();
    // Kept on disk before the game hears of it: a run that ends now gets it at its next start.
    _kept.push_back({id, productId, false});
    SaveKept();
    PostDelivery(RecordOf(productId, id));
}

// Does not go through Post because it needs the listener's return value and has to touch the store
// afterwards.
void SimulatedStore::PostDelivery(Product record) {
    std::weak_ptr<bool> alive = _alive;
    std::weak_ptr<IStoreListener> listener = _listener;
    Application::Instance().MainThread().Post([this, alive, listener, record = std::move(record)] {
        if (alive.expired()) return;
        auto target = listener.lock();
        if (!target) return;
        const PurchaseProcessingResult result = target->ProcessPurchase(record);
        // Tested a second time because the listener may have released the store inside
        // ProcessPurchase; the members used below would then be gone.
        if (alive.expired()) return;
        _answers.push_back({record.transactionID, record.id, result});
        // A Pending answer leaves the entry in the kept list, to be confirmed through the
        // controller or delivered again.
        if (result == PurchaseProcessingResult::Complete) Confirm(record.transactionID);
    });
}

void SimulatedStore::Confirm(const std::string& transactionID) {
    const auto before = _kept.size();
    // Entries awaiting approval are not consumed even if the id matches. An unknown or already
    // confirmed id removes nothing, and the file is then not rewritten.
    std::erase_if(_kept, [&](const Kept& k) { return k.TransactionID == transactionID && !k.Deferred; });
    if (_kept.size() != before) SaveKept();
}

void SimulatedStore::ApproveDeferred() {
    for (auto& kept : _kept) {
        if (!kept.Deferred) continue;
        kept.Deferred = false;
        SaveKept();
        // Delivery is only queued here. Were it run at once, a Complete answer would erase from
        // _kept while this loop walks it.
        PostDelivery(RecordOf(kept.ProductId, kept.TransactionID));
    }
}

void SimulatedStore::RedeliverKept() {
    for (const auto& kept : _kept) {
        if (!kept.Deferred) PostDelivery(RecordOf(kept.ProductId, kept.TransactionID));
    }
}

// Adds nothing to the kept list, so unless the id is already there, a Complete answer has nothing
// to erase and a Pending one is not delivered again.
void SimulatedStore::Deliver(const std::string& productId, const std::string& transactionID) { PostDelivery(RecordOf(productId, transactionID)); }

std::vector<std::string> SimulatedStore::KeptTransactions() const {
    std::vector<std::string> ids;
    for (const auto& kept : _kept) ids.push_back(kept.TransactionID);
    return ids;
}

Product SimulatedStore::RecordOf(const std::string& productId, const std::string& transactionID) const {
    Product record;
    const auto found = std::find_if(_catalogue.begin(), _catalogue.end(), [&](const Product& p) { return p.id == productId; });
    // Looks in the whole catalogue, not just the offer. An id found in neither still gives a
    // record, with default metadata and the id set below.
    if (found != _catalogue.end()) record = *found;
    record.id = productId;
    record.transactionID = transactionID;
    // Failure records are made with an empty transaction id and so carry no receipt.
    if (!transactionID.empty()) record.receipt = R"({"Store":"SimulatedStore","TransactionID":")" + transactionID + "\"}";
    return record;
}

std::string SimulatedStore::NewTransactionId() {
    static std::random_device device;
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    // The counter alone keeps ids apart within one store; the time and the random part separate
    // them from ids kept by earlier runs.
    return "sim-" + std::to_string(now) + "-" + std::to_string(device() % 1000000u) + "-" + std::to_string(++_sequence);
}

void SimulatedStore::LoadKept() {
    if (_file.empty()) return;
    const auto read = FileSystem::ReadAll(_file);
    if (!read) {
        // A missing file is normal on a first run and is not logged; other read failures are.
        if (!read.Missing) Log::Error("SimulatedStore.LoadKept() cannot read '{0}': {1}", _file.string(), read.Error);
        return;
    }
    try {
        const auto json = nlohmann::json::parse(read.Bytes);
        // A missing key or a wrong type throws and rejects the whole file, whereas a row with an
        // empty id is only skipped.
        for (const auto& row : json.at("transactions")) {
            Kept kept{row.at("transactionID").get<std::string>(), row.at("productId").get<std::string>(), row.value("deferred", false)};
            if (kept.TransactionID.empty() || kept.ProductId.empty()) continue;
            _kept.push_back(std::move(kept));
        }
    } catch (const std::exception& e) {
        // Kept aside so that no transaction of it is lost by the next write.
        std::string error;
        FileSystem::MoveAside(_file, ".bad", error);
        Log::Error("SimulatedStore.LoadKept() '{0}' is unusable and was moved aside: {1}", _file.string(), e.what());
        // Rows read before the bad one are already in the list, so they are dropped along with the
        // file.
        _kept.clear();
    }
}

// Writes the whole list each time, so callers change _kept first and then call this. A failed
// write is logged and the list in memory stays as it is.
void SimulatedStore::SaveKept() const {
    if (_file.empty()) return;
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& kept : _kept)
        rows.push_back({{"transactionID", kept.TransactionID}, {"productId", kept.ProductId}, {"deferred", kept.Deferred}});
    const nlohmann::json json = {{"transactions", rows}};
    if (const auto written = FileSystem::ReplaceAtomically(_file, JsonText(json, 2)); !written) {
        Log::Error("SimulatedStore.SaveKept() cannot write '{0}': {1}", _file.string(), written.Error);
    }
}

} // namespace Engine::Store
