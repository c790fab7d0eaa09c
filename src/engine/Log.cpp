/*
 * Passes each log line to a shared list of sinks and implements the console sink and the capturing
 * one. The list lives in one state object made on first use, and its mutex guards adding, removing
 * and copying. Log::Write calls the sinks after releasing that mutex, so a sink may be called from
 * several threads at once and has to protect its own data.
 */
#include "engine/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>

namespace Engine {

namespace {

// Filters by its own minimum level, so the other sinks still get lines that the console drops.
class ConsoleSink final : public ILogSink {
public:
    // spdlog registers loggers by name and throws on a duplicate, so the destructor drops the name
    // again.
    ConsoleSink() : _logger(spdlog::stderr_color_mt("quarvel")) { _logger->set_pattern("%H:%M:%S.%e %^%l%$ %v"); }
    ~ConsoleSink() override { spdlog::drop("quarvel"); }

    void Write(LogLevel level, std::string_view message) override {
        // Relies on LogLevel being declared in rising severity: with the minimum at Warning (1),
        // Info (0) is dropped and Error (2) passes.
        if (static_cast<int>(level) < _minLevel.load()) return;
        switch (level) {
        case LogLevel::Info:
            // The message goes in as an argument, not as the format, so braces in it are printed
            // as they are.
            _logger->info("{}", message);
            break;
        case LogLevel::Warning:
            _logger->warn("{}", message);
            break;
        case LogLevel::Error:
            _logger->error("{}", message);
            break;
        }
    }

    // Atomic because SetConsoleLevel changes it without taking the mutex while other threads may
    // be writing.
    std::atomic<int> _minLevel{static_cast<int>(LogLevel::Info)};

private:
    std::shared_ptr<spdlog::logger> _logger;
};

struct Sinks {
    std::mutex Mutex;
    // Has to be declared before All, whose initializer uses it.
    std::shared_ptr<ConsoleSink> Console = std::make_shared<ConsoleSink>();
    std::vector<std::shared_ptr<ILogSink>> All{Console};
};

Sinks& State() {
    static Sinks sinks;
    return sinks;
}

} // namespace

std::string_view ToString(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view message) {
    auto& state = State();
    // Writing from a copy lets a sink log or change the sink list without deadlock. A sink removed
    // meanwhile can still receive this line.
    std::vector<std::shared_ptr<ILogSink>> sinks;
    {
        std::lock_guard lock(state.Mutex);
        sinks = state.All;
    }
    for (auto& sink : sinks) sink->Write(level, message);
}

void Log::AddSink(std::shared_ptr<ILogSink> sink) {
    auto& state = State();
    std::lock_guard lock(state.Mutex);
    state.All.push_back(std::move(sink));
}

void Log::RemoveSink(const std::shared_ptr<ILogSink>& sink) {
    auto& state = State();
    std::lock_guard lock(state.Mutex);
    std::erase(state.All, sink);
}

void Log::SetConsoleLevel(LogLevel level) { State().Console->_minLevel = static_cast<int>(level); }

// Puts back the same console sink, so a level set earlier stays in force.
void Log::ResetSinks() {
    auto& state = State();
    std::lock_guard lock(state.Mutex);
    state.All = {state.Console};
}

void CapturingLogSink::Write(LogLevel level, std::string_view message) {
    std::lock_guard lock(_mutex);
    _entries.push_back({level, std::string(message)});
}

std::vector<CapturingLogSink::Entry> CapturingLogSink::Entries() const {
    std::lock_guard lock(_mutex);
    return _entries;
}

std::size_t CapturingLogSink::Count(LogLevel level) const {
    std::lock_guard lock(_mutex);
    return static_cast<std::size_t>(std::count_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.Level == level; }));
}

bool CapturingLogSink::Contains(std::string_view fragment) const {
    std::lock_guard lock(_mutex);
    // An empty fragment matches every message, so it is true as soon as one line is kept.
    return std::any_of(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.Message.find(fragment) != std::string::npos; });
}

bool CapturingLogSink::Contains(LogLevel level, std::string_view fragment) const {
    std::lock_guard lock(_mutex);
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const Entry& e) { return e.Level == level && e.Message.find(fragment) != std::string::npos; });
}

void CapturingLogSink::Clear() {
    std::lock_guard lock(_mutex);
    _entries.clear();
}

// Capturing adds to the other sinks and does not silence them.
ScopedLogCapture::ScopedLogCapture() : _sink(std::make_shared<CapturingLogSink>()) { Log::AddSink(_sink); }
ScopedLogCapture::~ScopedLogCapture() { Log::RemoveSink(_sink); }

} // namespace Engine
