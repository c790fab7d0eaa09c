#pragma once

#include "services/crash/CloudInitializer.h"
#include "services/crash/ICrashReportLogger.h"

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace Quarvel::Services {

// The crash reporter over the hosted library. Calls wait in a bounded queue, safe to fill from
// any thread, and are handed to the library in order on the main thread once it is ready.
class CloudCrashReportImpl final : public ICrashReportLogger {
public:
    static constexpr std::size_t MaxPending = 1000;

    explicit CloudCrashReportImpl(std::shared_ptr<CloudInitializer> initializer);
    ~CloudCrashReportImpl() override;
    CloudCrashReportImpl(const CloudCrashReportImpl&) = delete;
    CloudCrashReportImpl& operator=(const CloudCrashReportImpl&) = delete;

    void Log(std::string_view message) override;
    void LogException(const std::exception& exception) override;
    void SetUserId(std::string_view id) override;
    void SetCustomKey(std::string_view key, std::string_view value) override;

    std::size_t Pending() const;
    std::size_t Dropped() const;
    // Hands the waiting calls to the library when it is ready; on the main thread only.
    void Drain();
    // True while this thread hands calls to the library: its own log lines are not reported.
    static bool Draining();

private:
    void Enqueue(std::function<void()> action);

    std::shared_ptr<CloudInitializer> _initializer;
    mutable std::mutex _mutex;
    std::deque<std::function<void()>> _pending;
    std::size_t _dropped = 0;
    std::thread::id _mainThread;
    std::uint64_t _system = 0;
};

} // namespace Quarvel::Services
