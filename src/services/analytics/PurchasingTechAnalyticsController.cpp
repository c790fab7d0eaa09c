/*
 * Gathers the facts of one purchase into a single text record and sends them as one event. The bus
 * handlers write values through SetValue(), which reaches the record through Record(), and save
 * the file while a purchase is running. A finished purchase, an error or a hidden shop or offer
 * window leads to Send(), which works out the durations, drops the working values, sends the rest
 * and empties the record. The constructor calls Send() before it subscribes, so a leftover record
 * goes out before a new purchase can overwrite it.
 */
#include "services/analytics/PurchasingTechAnalyticsController.h"

#include "core/ProcessExit.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/text/Utf8.h"
#include "events/EventManager.h"
#include "events/PurchaseEvents.h"
#include "events/StateEvents.h"
#include "events/WindowEvents.h"
#include "meta/ProgressController.h"
#include "services/PurchasingAnalyticsParameters.h"
#include "ui/WindowController.h"

#include <charconv>
#include <filesystem>
#include <optional>

namespace Quarvel::Purchasing::Analytics {

namespace {

using Ostrel::Events::EventManager;
using P = PurchasingAnalyticsParameters;

// Gives a number only when the whole text is one: a missing key, "", "12x" and a value beyond 64
// bits all give nullopt, so Send() can test each time before using it.
std::optional<std::int64_t> ReadInt64(const Utils::Analytics::SerializableParams& record, const char* key) {
    const std::string* text = record.Find(key);
    if (!text) return std::nullopt;
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (ec != std::errc{} || end != text->data() + text->size() || text->empty()) return std::nullopt;
    return value;
}

} // namespace

PurchasingTechAnalyticsController::PurchasingTechAnalyticsController(std::shared_ptr<Services::AnalyticsServices> services,
                                                                     std::shared_ptr<Core::State::ProgressController> progress,
                                                                     std::shared_ptr<TechAnalyticsPersistentDataProvider> provider)
    : analyticsServices(std::move(services)), progressController(std::move(progress)), dataProvider(std::move(provider)) {
    // Without a file the previous run left nothing; reading it would only write a fresh one.
    std::error_code error;
    // The overload with an error code does not throw; a failed check counts as no file.
    if (std::filesystem::exists(dataProvider->SavePath(), error)) Send();
    EventManager::Subscribe(this, &PurchasingTechAnalyticsController::OnPurchaseStarted);
    EventManager::Subscribe(this, &PurchasingTechAnalyticsController::OnAppFocus);
    EventManager::Subscribe(this, &PurchasingTechAnalyticsController::OnPurchaseComplete);
    EventManager::Subscribe(this, &PurchasingTechAnalyticsController::OnPurchaseDone);
    EventManager::Subscribe(this, &PurchasingTechAnalyticsController::OnPurchasingError);
    EventManager::Subscribe(this, &PurchasingTechAnalyticsController::OnWindowHide);
}

// The bus holds a plain pointer to this controller. At an exit without shutdown the bus may be
// gone already, and nothing is delivered any more.
PurchasingTechAnalyticsController::~PurchasingTechAnalyticsController() {
    if (Core::ProcessExit::Exiting()) return;
    // Each Subscribe() in the constructor needs its counterpart here, or the bus would go on
    // calling a destroyed object.
    EventManager::Unsubscribe(this, &PurchasingTechAnalyticsController::OnPurchaseStarted);
    EventManager::Unsubscribe(this, &PurchasingTechAnalyticsController::OnAppFocus);
    EventManager::Unsubscribe(this, &PurchasingTechAnalyticsController::OnPurchaseComplete);
    EventManager::Unsubscribe(this, &PurchasingTechAnalyticsController::OnPurchaseDone);
    EventManager::Unsubscribe(this, &PurchasingTechAnalyticsController::OnPurchasingError);
    EventManager::Unsubscribe(this, &PurchasingTechAnalyticsController::OnWindowHide);
}

// Makes the record on first use, so callers need no check for its absence. The reference points
// into the provider's data: what is written through it is what the next save stores.
Utils::Analytics::SerializableParams& PurchasingTechAnalyticsController::Record() {
    auto& records = dataProvider->Data().techEventSerializableParamsDict;
    if (auto* record = records.Find(PurchasingAnalyticsEvents::PurchasingAudit)) return *record;
    records.Set(PurchasingAnalyticsEvents::PurchasingAudit, Utils::Analytics::SerializableParams{});
    return *records.Find(PurchasingAnalyticsEvents::PurchasingAudit);
}

void PurchasingTechAnalyticsController::SetValue(const std::string& key, std::string value) {
    // The store's ids and messages are outside input: kept as the valid UTF-8 that the data file
    // and the analytics lines hold, so what is sent is what is stored.
    Record().Set(key, Engine::Utf8::Encode(Engine::Utf8::Decode(value)));
}

void PurchasingTechAnalyticsController::SaveWhenStarted() {
    // The offer id marks a running purchase: OnPurchaseStarted() sets it and Send() clears it with
    // the rest. A focus change outside a purchase therefore alters the record in memory but does
    // not write the file.
    if (Record().Find(P::OfferId)) dataProvider->SaveDataAsync();
}

// Milliseconds as decimal text, the form that ReadInt64() parses back in Send().
std::string PurchasingTechAnalyticsController::Now() const {
    const auto now = Engine::Application::Instance().Clock().UtcNow();
    return std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count());
}

void PurchasingTechAnalyticsController::OnPurchaseStarted(const Events::Purchase_Started& e) {
    // Drops what focus changes have left since the last send; otherwise an old focus time would be
    // measured against the new start.
    Record() = {};
    // The injected controller comes first, then the global one; with neither, the level is stored
    // as empty text.
    const auto* progress = progressController ? progressController.get() : Core::State::ProgressController::Instance();
    SetValue(P::Level, progress ? progress->GetCurrentLevelId() : std::string());
    SetValue(P::OfferId, e.OfferId);
    SetValue(P::StartEventTime, Now());
    SetValue(P::Source, e.Source);
    SetValue(P::Window, e.Window);
    SaveWhenStarted();
}

void PurchasingTechAnalyticsController::OnAppFocus(const Events::State_AppFocus& e) {
    // A later change overwrites the earlier one, so after several switches only the last loss and
    // the last return count.
    SetValue(e.Focus ? P::FocusRestoreTime : P::FocusLooseTime, Now());
    SaveWhenStarted();
}

void PurchasingTechAnalyticsController::OnPurchaseComplete(const Events::Purchase_Complete&) {
    // The payout does not end the record; it stays open until one of the handlers that call Send()
    // runs.
    SetValue(P::PayoutStatus, "True");
    SaveWhenStarted();
}

void PurchasingTechAnalyticsController::OnPurchaseDone(const Events::Purchase_Done&) {
    SetValue(P::EndEventTime, Now());
    SetValue(P::TransactionStatus, P::TransactionStatusSuccess);
    Send();
}

void PurchasingTechAnalyticsController::OnPurchasingError(const Events::PurchasingError& e) {
    SetValue(P::TransactionStatus, e.Status);
    SetValue(P::ErrorMessage, e.Message);
    Send();
}

void PurchasingTechAnalyticsController::OnWindowHide(const Events::Window_Hide& e) {
    if (!e.Window) return;
    // Leaving the shop or offer window closes the record even without a result. If it is already
    // empty, Send() neither sends nor saves.
    if (e.Window->Type == UI::WindowType::ShopWindow || e.Window->Type == UI::WindowType::OfferWindow) Send();
}

void PurchasingTechAnalyticsController::Send() {
    auto& record = Record();
    // Must be read before the end time is set, which makes even an empty record non-empty.
    const bool wasEmpty = record.Empty();
    // The end is the moment of sending; for a record left by the previous run that is the time of
    // this start.
    record.Set(P::EndEventTime, Now());
    const auto start = ReadInt64(record, P::StartEventTime);
    const auto end = ReadInt64(record, P::EndEventTime);
    const auto loose = ReadInt64(record, P::FocusLooseTime);
    const auto restore = ReadInt64(record, P::FocusRestoreTime);
    // All four times are needed, so a purchase without a focus loss and return gets none of these
    // fields. With start 1000, loss 3000, return 7000 and end 9000, the time spent is 8000, the
    // loss 2000 and the return 6000.
    if (start && end && loose && restore) {
        record.Set(P::IsTimeout, "False");
        record.Set(P::TimeSpent, std::to_string(*end - *start));
        record.Set(P::AppFocusLoose, std::to_string(*loose - *start));
        record.Set(P::AppFocusRestore, std::to_string(*restore - *start));
    }
    // Erased only now, because the differences above are computed from these values.
    for (const char* key : ignoredParams) record.Erase(key);

    Services::AnalyticsParams parameters;
    for (const auto& [key, value] : record) parameters.Set(key, Services::AnalyticsValue(value));
    if (parameters.Size() > 0) {
        // A failed send is logged here, so the clearing and saving below still run.
        try {
            analyticsServices->SendEvent(PurchasingAnalyticsEvents::PurchasingAudit, parameters);
        } catch (const std::exception& ex) {
            Engine::Log::Error("PurchasingTechAnalyticsController.Send() Error: {0}", ex.what());
        }
    }
    // Cleared before the save, so that the file no longer holds this record and the next start
    // does not send it again.
    record = {};
    // Written at once: the application may end right after a purchase. An empty record stays as
    // the file has it.
    if (!wasEmpty) dataProvider->SaveData();
}

} // namespace Quarvel::Purchasing::Analytics
