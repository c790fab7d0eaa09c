/*
 * Writes analytics events and user ids as JSON records to files in the application's data folder.
 * Both classes build a record, add the time and hand it to AppendServiceRecord, which keeps one
 * open file object per path. The collection switch is read by LogEvent alone; user ids and the
 * EngineAnalytics records do not consult it. The dependency check runs on the shared worker pool
 * and can be replaced through a hook that an application reset clears.
 */
#include "engine/services/CloudLibrary.h"

#include "engine/Application.h"
#include "engine/WorkerPool.h"
#include "engine/services/JsonLinesFile.h"

#include <unistd.h>

#include <atomic>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>

namespace Engine {

namespace {

// Collection is off until it is switched on; events logged before that are dropped, not queued.
std::atomic<bool> collectionEnabled{false};

struct Files {
    std::mutex Mutex;
    // Entries are never removed, and the unique_ptr keeps each file at a fixed address while the
    // map grows.
    std::map<std::filesystem::path, std::unique_ptr<JsonLinesFile>> Open;
};

Files& AllFiles() {
    static Files files;
    return files;
}

nlohmann::ordered_json Stamped(nlohmann::ordered_json record) {
    // Seconds since the epoch. The ordered JSON keeps insertion order, so the time comes last in
    // the record.
    record["time"] = static_cast<long long>(::time(nullptr));
    return record;
}

} // namespace

bool AppendServiceRecord(std::string_view fileName, const nlohmann::ordered_json& record) {
    if (!Application::Exists()) return false;
    const auto& folder = Application::Instance().DataPath;
    if (folder.empty()) return false;
    // The full path is the key, so after a change of data folder the records go to a new file
    // object.
    const auto path = folder / std::string(fileName);
    auto& files = AllFiles();
    JsonLinesFile* file = nullptr;
    {
        // The lock covers just the lookup. The pointer stays valid after it, and a slow write does
        // not hold up lookups of other files.
        std::lock_guard lock(files.Mutex);
        auto& slot = files.Open[path];
        if (!slot) slot = std::make_unique<JsonLinesFile>(path);
        file = slot.get();
    }
    return file->Append(record);
}

std::function<CloudLibrary::DependencyStatus()>& DependencyCheck() {
    static std::function<CloudLibrary::DependencyStatus()> check;
    // A local static is initialised once, so the reset hook is registered on first use and not
    // again on later calls.
    static const bool hooked = [] {
        Application::AddResetHook([] { check = nullptr; });
        return true;
    }();
    (void)hooked;
    return check;
}

void CloudLibrary::SetDependencyCheck(std::function<DependencyStatus()> check) { DependencyCheck() = std::move(check); }

void CloudLibrary::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) {
    // Folder and check are copied on the calling thread, so the job does not depend on later
    // changes to either.
    const auto folder = Application::Instance().DataPath;
    auto check = DependencyCheck();
    WorkerPool::Shared()->Post([folder, check, continuation = std::move(continuation)] {
        if (check) {
            continuation(check());
            return;
        }
        // An empty data path counts as unavailable, as does a folder the process may not write to.
        const bool usable = !folder.empty() && ::access(folder.c_str(), W_OK) == 0;
        continuation(usable ? DependencyStatus::Available : DependencyStatus::UnavailableOther);
    });
}

void CloudLibrary::SetAnalyticsCollectionEnabled(bool enabled) { collectionEnabled.store(enabled); }

bool CloudLibrary::AnalyticsCollectionEnabled() { return collectionEnabled.load(); }

void CloudLibrary::LogEvent(std::string_view name, const std::vector<std::pair<std::string, std::string>>& parameters) {
    if (!collectionEnabled.load()) return;
    nlohmann::ordered_json params = nlohmann::ordered_json::array();
    // Each pair becomes an object, as in [{"name":"level","value":"3"}]. The array keeps the order
    // of the parameters and allows repeated names.
    for (const auto& [key, value] : parameters) params.push_back({{"name", key}, {"value", value}});
    nlohmann::ordered_json record;
    record["event"] = std::string(name);
    record["params"] = std::move(params);
    AppendServiceRecord(FileName, Stamped(std::move(record)));
}

void CloudLibrary::SetUserId(std::string_view id) { AppendServiceRecord(FileName, Stamped({{"user_id", std::string(id)}})); }

namespace {

// Shared form of the engine events: level "3" without parameters gives "event":"level_start",
// "name":"3", "params":{} and the time. A null parameter value is written as an empty object, so
// "params" is present in each record.
void EngineRecord(std::string_view kind, std::string_view name, const nlohmann::ordered_json& parameters) {
    nlohmann::ordered_json record;
    record["event"] = std::string(kind);
    // A game start has no name, so the field is left out instead of being written empty.
    if (kind != "game_start") record["name"] = std::string(name);
    record["params"] = parameters.is_null() ? nlohmann::ordered_json::object() : parameters;
    AppendServiceRecord(EngineAnalytics::FileName, Stamped(std::move(record)));
}

} // namespace

void EngineAnalytics::GameStart() { EngineRecord("game_start", {}, nullptr); }
void EngineAnalytics::LevelStart(std::string_view levelName, const nlohmann::ordered_json& parameters) {
    EngineRecord("level_start", levelName, parameters);
}
void EngineAnalytics::LevelFail(std::string_view levelName, const nlohmann::ordered_json& parameters) {
    EngineRecord("level_fail", levelName, parameters);
}
void EngineAnalytics::LevelComplete(std::string_view levelName, const nlohmann::ordered_json& parameters) {
    EngineRecord("level_complete", levelName, parameters);
}
void EngineAnalytics::CustomEvent(std::string_view name, const nlohmann::ordered_json& parameters) { EngineRecord("custom", name, parameters); }
// FileName is this class's own constant here, so the id goes to the engine file, apart from the
// one CloudLibrary writes.
void EngineAnalytics::SetUserId(std::string_view id) { AppendServiceRecord(FileName, Stamped({{"user_id", std::string(id)}})); }

} // namespace Engine
