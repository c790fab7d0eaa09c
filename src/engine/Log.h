#pragma once

#include <fmt/format.h>

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

std::string_view ToString(LogLevel level);

class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(LogLevel level, std::string_view message) = 0;
};

// The engine's log. Sinks are shared; the default one writes to standard error.
// Lines of the game begin with the class and the method that logs them.
class Log {
public:
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    template <typename... Args>
    static void Info(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
    }

    static void Write(LogLevel level, std::string_view message);

    static void AddSink(std::shared_ptr<ILogSink> sink);
    static void RemoveSink(const std::shared_ptr<ILogSink>& sink);
    // Below this level nothing reaches the console sink (the others see everything).
    static void SetConsoleLevel(LogLevel level);
    static void ResetSinks();
};

// Keeps every line, for tests.
class CapturingLogSink final : public ILogSink {
public:
    struct Entry {
        LogLevel Level;
        std::string Message;
    };

    void Write(LogLevel level, std::string_view message) override;
    std::vector<Entry> Entries() const;
    std::size_t Count(LogLevel level) const;
    bool Contains(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    void Clear();

private:
    mutable std::mutex _mutex;
    std::vector<Entry> _entries;
};

// Adds a capturing sink for its lifetime.
class ScopedLogCapture {
public:
    ScopedLogCapture();
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    CapturingLogSink& Sink() { return *_sink; }
    const CapturingLogSink* operator->() const { return _sink.get(); }

private:
    std::shared_ptr<CapturingLogSink> _sink;
};

} // namespace Engine
