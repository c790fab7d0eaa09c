#pragma once

#include <filesystem>
#include <string_view>

namespace Engine {

// The crash-reporting library of the platform layer. It keeps the last log lines, the user id
// and custom keys, appends recorded (non-fatal) exceptions to its report file, and on a fatal
// signal or an uncaught exception appends one crash record with all of it. The report file is
// JSON lines in the data folder.
class CrashReporter {
public:
    static constexpr std::size_t KeptLines = 64;
    static constexpr std::size_t MaxLineBytes = 512;
    static constexpr std::size_t MaxKeys = 32;
    static constexpr std::string_view FileName = "crash_reports.jsonl";

    // Sets the report file and installs the handlers of fatal signals and uncaught exceptions.
    static void Install(const std::filesystem::path& reportFile);
    // Restores the previous handlers (tests).
    static void Uninstall();
    static bool Installed();
    static std::filesystem::path ReportFile();

    static void Log(std::string_view line);
    static void RecordException(std::string_view type, std::string_view message, std::string_view stackTrace);
    static void SetUserId(std::string_view id);
    static void SetCustomKey(std::string_view key, std::string_view value);
    // Forgets lines, id and keys (tests).
    static void Clear();
};

} // namespace Engine
