/*
 * Spreads each crash-report call over a list of loggers and connects that list to the engine's log
 * and the player's id. Create() builds the object and then calls Connect(), which registers a log
 * sink, passes on the known user id, follows its changes and sets the custom keys. The sink and
 * the id callback hold only weak pointers, so neither keeps the composite alive.
 */
#include "services/crash/CrashReportLoggerComposite.h"

#include "core/Configs.h"
#include "core/ProcessExit.h"
#include "engine/Log.h"
#include "engine/device/Device.h"
#include "services/crash/CloudCrashReportImpl.h"
#include "services/gdpr/GDPR.h"

#include <string>

namespace Quarvel::Services {

namespace {

// Lines of the engine's log, from any thread. A line logged while a report is being handed on
// (a failing call's own message) is not reported again.
class CrashLogSink final : public Engine::ILogSink {
public:
    // The composite owns this sink through _sink; a strong pointer back would form a cycle and
    // neither would be freed.
    explicit CrashLogSink(std::weak_ptr<CrashReportLoggerComposite> owner) : _owner(std::move(owner)) {}

    void Write(Engine::LogLevel level, std::string_view message) override {
        thread_local bool inside = false;
        // Two guards for two moments: inside covers lines logged while this call is being passed
        // on, and Draining() covers those logged later, when the queue is emptied with no Write()
        // running.
        if (inside || CloudCrashReportImpl::Draining()) return;
        // The locked pointer keeps the composite alive until this call ends; it is null once the
        // composite is gone.
        auto owner = _owner.lock();
        if (!owner) return;
        inside = true;
        // Only the Error level becomes an exception, with an empty stack; the other levels go on
        // as plain log lines.
        if (level == Engine::LogLevel::Error) {
            owner->LogException(EngineErrorException(std::string(message), std::string()));
        } else {
            owner->Log(message);
        }
        inside = false;
    }

private:
    std::weak_ptr<CrashReportLoggerComposite> _owner;
};

} // namespace

CrashReportLoggerComposite::CrashReportLoggerComposite(std::vector<std::shared_ptr<ICrashReportLogger>> loggers) : _loggers(std::move(loggers)) {}

std::shared_ptr<CrashReportLoggerComposite> CrashReportLoggerComposite::Create(std::vector<std::shared_ptr<ICrashReportLogger>> loggers) {
    // A shared_ptr must own the object before Connect() runs, because weak_from_this() gives an
    // empty pointer inside the constructor. An object made without Create() passes calls on but is
    // not fed by the log.
    auto composite = std::make_shared<CrashReportLoggerComposite>(std::move(loggers));
    composite->Connect();
    return composite;
}

void CrashReportLoggerComposite::Connect() {
    _sink = std::make_shared<CrashLogSink>(weak_from_this());
    Engine::Log::AddSink(_sink);
    auto& consent = com::brasmo::gdpr::GDPR::Instance();
    // An id that is already valid raises no change, so it is passed on here; the callback covers
    // later ones.
    if (consent.IsUserIdValid()) SetUserId(std::to_string(consent.UserId()));
    std::weak_ptr<CrashReportLoggerComposite> weak = weak_from_this();
    _userIdChanged = Engine::Delegate<void()>::FromCallable([weak] {
        if (auto self = weak.lock()) self->OnUserIdChanged();
    });
    consent.UserIdChangedCallback.Add(_userIdChanged);
    SetCustomKey("device_id", Engine::Device::Services().DeviceUniqueIdentifier());
    SetCustomKey("is_cheater", Core::Configs::EnableCheats ? "True" : "False");
}

CrashReportLoggerComposite::~CrashReportLoggerComposite() {
    // At an exit without Shutdown the log's own state may already be gone.
    if (_sink && !Core::ProcessExit::Exiting()) Engine::Log::RemoveSink(_sink);
}

void CrashReportLoggerComposite::OnUserIdChanged() { SetUserId(std::to_string(com::brasmo::gdpr::GDPR::Instance().UserId())); }

void CrashReportLoggerComposite::Log(std::string_view message) {
    for (auto& logger : _loggers) logger->Log(message);
}

void CrashReportLoggerComposite::LogException(const std::exception& exception) {
    // Each logger gets a reference that may end with the call, as the sink passes a temporary; a
    // logger that works later must copy what it needs.
    for (auto& logger : _loggers) logger->LogException(exception);
}

void CrashReportLoggerComposite::SetUserId(std::string_view id) {
    for (auto& logger : _loggers) logger->SetUserId(id);
}

void CrashReportLoggerComposite::SetCustomKey(std::string_view key, std::string_view value) {
    for (auto& logger : _loggers) logger->SetCustomKey(key, value);
}

} // namespace Quarvel::Services
