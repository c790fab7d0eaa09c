#pragma once

#include "engine/Delegate.h"
#include "services/crash/ICrashReportLogger.h"

#include <memory>
#include <vector>

namespace Engine {
class ILogSink;
}

namespace Quarvel::Services {

// Hands every call to each of its loggers in order, and feeds them every line of the engine's
// log, the player's user id and the custom keys "device_id" and "is_cheater".
class CrashReportLoggerComposite final : public ICrashReportLogger, public std::enable_shared_from_this<CrashReportLoggerComposite> {
public:
    using EngineErrorException = Services::EngineErrorException;

    static std::shared_ptr<CrashReportLoggerComposite> Create(std::vector<std::shared_ptr<ICrashReportLogger>> loggers);
    ~CrashReportLoggerComposite() override;
    CrashReportLoggerComposite(const CrashReportLoggerComposite&) = delete;
    CrashReportLoggerComposite& operator=(const CrashReportLoggerComposite&) = delete;

    void Log(std::string_view message) override;
    void LogException(const std::exception& exception) override;
    void SetUserId(std::string_view id) override;
    void SetCustomKey(std::string_view key, std::string_view value) override;

    explicit CrashReportLoggerComposite(std::vector<std::shared_ptr<ICrashReportLogger>> loggers);

private:
    void Connect();
    void OnUserIdChanged();

    std::vector<std::shared_ptr<ICrashReportLogger>> _loggers;
    std::shared_ptr<Engine::ILogSink> _sink;
    Engine::Delegate<void()> _userIdChanged;
};

} // namespace Quarvel::Services
