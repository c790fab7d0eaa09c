/*
 * Filters each event for the engine's analytics and picks the call that sends it. Ignored events
 * stop at once; otherwise the parameters not listed for that event are copied into an ordered JSON
 * object, and the event name selects a level call or a custom event. The filter tables are
 * function-local statics, built on first use and shared by all instances.
 */
#include "services/analytics/EngineAnalyticsImpl.h"

#include "engine/Log.h"
#include "engine/services/CloudLibrary.h"

namespace Quarvel::Services::AnalyticsImpl {

namespace {
using Names = std::set<std::string, std::less<>>;
} // namespace

const Names& EngineAnalyticsImpl::IgnoredEvents() {
    static const Names events{"purchasing_audit", "tutorial", "user_flow"};
    return events;
}

const std::map<std::string, const Names*, std::less<>>& EngineAnalyticsImpl::IgnoredParameters() {
    // The table stores pointers to these sets, so they must be static as well. "drone_current" and
    // "sale_current" are not listed and still reach the engine.
    static const Names boosterStocks{"superstaff_current", "superstations_current", "doubleincome_current"};
    static const Names purchaseDetails{"first_purchase", "first_payment_date", "product_type"};
    static const std::map<std::string, const Names*, std::less<>> table{
        {"level_win", &boosterStocks},      {"level_lose", &boosterStocks},      {"level_quit", &boosterStocks},
        {"level_ragequit", &boosterStocks}, {"real_purchase", &purchaseDetails},
    };
    return table;
}

EngineAnalyticsImpl::EngineAnalyticsImpl() { Engine::EngineAnalytics::GameStart(); }

// Returns the level as text, so an integer 12 becomes "12". A missing or valueless level gives an
// empty name instead of stopping the event.
std::string EngineAnalyticsImpl::LevelName(const AnalyticsParams& parameters) {
    const auto* level = parameters.Find("level");
    if (level == nullptr || std::holds_alternative<std::monostate>(*level)) {
        Engine::Log::Error("EngineAnalyticsImpl.GetLevelName() parameter 'level' not found!");
        return {};
    }
    return ToText(*level);
}

void EngineAnalyticsImpl::SendEvent(std::string_view eventName, const AnalyticsParams& parameters) {
    if (IgnoredEvents().count(eventName) != 0) return;
    const auto row = IgnoredParameters().find(eventName);
    // Null means that the event has no row and keeps all its parameters.
    const Names* ignored = row == IgnoredParameters().end() ? nullptr : row->second;
    // Made an object explicitly, so an event without parameters sends {} and not null.
    nlohmann::ordered_json filtered = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters) {
        if (ignored != nullptr && ignored->count(key) != 0) continue;
        // Valueless parameters are kept as null here, while CloudAnalyticsImpl leaves them out.
        filtered[key] = ToJson(value);
    }
    if (eventName == "level_start") {
        // The level name comes from the unfiltered parameters, and "level" also stays in the JSON.
        Engine::EngineAnalytics::LevelStart(LevelName(parameters), filtered);
    } else if (eventName == "level_lose") {
        Engine::EngineAnalytics::LevelFail(LevelName(parameters), filtered);
    } else if (eventName == "level_win") {
        Engine::EngineAnalytics::LevelComplete(LevelName(parameters), filtered);
    } else {
        Engine::EngineAnalytics::CustomEvent(eventName, filtered);
    }
}

void EngineAnalyticsImpl::SetUserId(std::string_view id) { Engine::EngineAnalytics::SetUserId(id); }

} // namespace Quarvel::Services::AnalyticsImpl
