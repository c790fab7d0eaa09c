#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Quarvel::Services {

// An error record made from a log line: its message, and the stack trace the log gave.
class EngineErrorException : public std::runtime_error {
public:
    EngineErrorException(const std::string& message, std::string stackTrace) : std::runtime_error(message), StackTrace(std::move(stackTrace)) {}
    std::string StackTrace;
};

// A crash-reporting service as the game sees it.
class ICrashReportLogger {
public:
    virtual ~ICrashReportLogger() = default;
    virtual void Log(std::string_view message) = 0;
    virtual void LogException(const std::exception& exception) = 0;
    virtual void SetUserId(std::string_view id) = 0;
    virtual void SetCustomKey(std::string_view key, std::string_view value) = 0;
};

} // namespace Quarvel::Services
