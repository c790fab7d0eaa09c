#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

// The hosted analytics and crash-reporting library, kept local: its events are JSON lines in
// the data folder, its crash reports are the CrashReporter's.
class CloudLibrary {
public:
    enum class DependencyStatus { Available, UnavailableOther };

    static constexpr std::string_view FileName = "analytics_cloud.jsonl";
    // The library's own name of a level start.
    static constexpr const char* EventLevelStart = "level_begin";

    // Checks that the library can work (its data folder is writable); the continuation runs on
    // a worker thread.
    static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation);
    // Replaces the check that runs on the worker (tests); empty restores it. Resets with the
    // application.
    static void SetDependencyCheck(std::function<DependencyStatus()> check);

    static void SetAnalyticsCollectionEnabled(bool enabled);
    static bool AnalyticsCollectionEnabled();
    static void LogEvent(std::string_view name, const std::vector<std::pair<std::string, std::string>>& parameters);
    static void SetUserId(std::string_view id);
};

// The game engine's own analytics service, kept local as JSON lines in the data folder.
class EngineAnalytics {
public:
    static constexpr std::string_view FileName = "analytics_engine.jsonl";

    static void GameStart();
    static void LevelStart(std::string_view levelName, const nlohmann::ordered_json& parameters);
    static void LevelFail(std::string_view levelName, const nlohmann::ordered_json& parameters);
    static void LevelComplete(std::string_view levelName, const nlohmann::ordered_json& parameters);
    static void CustomEvent(std::string_view name, const nlohmann::ordered_json& parameters);
    static void SetUserId(std::string_view id);
};

// Appends one record to a JSON-lines file of the data folder (bounded and rotated); false when
// there is no data folder or the write failed.
bool AppendServiceRecord(std::string_view fileName, const nlohmann::ordered_json& record);

} // namespace Engine
