/*
 * Keeps recent log lines, a user id and custom keys, and appends them to a report file when an
 * exception is recorded or the process dies. Changes to that state happen under one mutex and end
 * in Publish, which renders a nearly finished crash record into a static buffer. A fatal signal
 * handler then just writes that buffer, the reason and the time, without allocating or locking.
 * The terminate handler prefers a full record with the exception's message and falls back to the
 * buffer. Install sets the file and handlers; state may be collected before it.
 */
#include "engine/services/CrashReporter.h"

#include "engine/services/JsonLinesFile.h"
#include "engine/text/JsonText.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstring>
#include <ctime>
#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace Engine {

namespace {

constexpr std::size_t SnapshotBytes = 64 * 1024;
constexpr std::size_t PathBytes = 4096;
constexpr std::array<int, 5> FatalSignals{SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

// The mutex guards all the other members; Body and Publish expect the caller to hold it.
struct Kept {
    std::mutex Mutex;
    std::deque<std::string> Lines;
    std::string UserId;
    std::map<std::string, std::string> Keys;
    std::unique_ptr<JsonLinesFile> File;
};

Kept& State() {
    static Kept kept;
    return kept;
}

// What a signal handler writes: the crash record up to its reason, rendered ahead of time into
// one of two buffers; the complete one is published through an atomic index.
char snapshots[2][SnapshotBytes];
std::atomic<std::size_t> snapshotLength[2];
// Index of the buffer to read, or -1 while no record has been rendered.
std::atomic<int> published{-1};
// A plain array, so that the signal handler can open the file without touching a std::string or
// path.
char reportPath[PathBytes];
std::atomic<bool> installed{false};
// One crash record per process, whichever handler comes first.
std::atomic<bool> crashReported{false};
struct sigaction previous[FatalSignals.size()];
std::terminate_handler previousTerminate = nullptr;

std::string Clip(std::string_view text) {
    if (text.size() <= CrashReporter::MaxLineBytes) return std::string(text);
    // If a two-byte character fills bytes 511 and 512, the first dropped byte is its second half,
    // so the cut moves back to 511 and the character goes as a whole.
    std::size_t cut = CrashReporter::MaxLineBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut; // whole characters
    return std::string(text.substr(0, cut));
}

// The part shared by crash and exception records; callers add their own fields and the time.
nlohmann::ordered_json Body(Kept& kept, const char* kind) {
    nlohmann::ordered_json record;
    record["kind"] = kind;
    record["user_id"] = kept.UserId;
    record["keys"] = kept.Keys;
    record["log"] = kept.Lines;
    return record;
}

// Renders the crash record without its closing part: ..., "reason":"
void Publish(Kept& kept) {
    std::string text = JsonText(Body(kept, "crash"));
    // Without the brace the object stays open, ending inside the reason string. WriteCrashRecord
    // supplies the reason, the closing quote, the time and the brace.
    text.pop_back(); // the closing brace
    text += ",\"reason\":\"";
    // The limit can be reached: 64 lines of 512 bytes and 32 keys with values of 512 bytes each
    // make 65536 bytes, before the user id and any escaping.
    if (text.size() > SnapshotBytes) {
        // Too many long lines: the newest lines are kept.
        while (!kept.Lines.empty() && text.size() > SnapshotBytes) {
            // The line leaves the kept state too, so later exception records lack it as well.
            kept.Lines.pop_front();
            text = JsonText(Body(kept, "crash"));
            text.pop_back();
            text += ",\"reason\":\"";
        }
        // Still too long with no lines left: the snapshot published before stays in use.
        if (text.size() > SnapshotBytes) return;
    }
    // Picks the buffer not in use: -1 and 1 give 0, 0 gives 1. A signal that interrupts the copy
    // still finds the earlier record, because the index changes last.
    const int next = published.load() == 0 ? 1 : 0;
    std::memcpy(snapshots[next], text.data(), text.size());
    snapshotLength[next].store(text.size());
    published.store(next);
}

// Continues after short writes and interrupted calls; on another error the rest is dropped, as a
// crash handler has nowhere to report it.
void WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

// Async-signal-safe: only open, write and close on buffers made beforehand.
void WriteCrashRecord(const char* reason) {
    const int index = published.load();
    if (index < 0 || reportPath[0] == '\0') return;
    const int fd = ::open(reportPath, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) return;
    WriteAll(fd, snapshots[index], snapshotLength[index].load());
    WriteAll(fd, reason, std::strlen(reason));
    // The prefix takes 9 bytes, a long long at most 19 digits and the ending 2, so 30 of the 48
    // bytes are enough.
    char tail[48] = "\",\"time\":";
    std::size_t at = std::strlen(tail);
    long long now = static_cast<long long>(::time(nullptr));
    char digits[24];
    std::size_t count = 0;
    do {
        // Digits come out lowest first and are copied back in reverse: 120 is stored as 0, 2, 1.
        // The do loop writes one digit even for zero.
        digits[count++] = static_cast<char>('0' + now % 10);
        now /= 10;
    } while (now > 0 && count < sizeof(digits));
    while (count > 0) tail[at++] = digits[--count];
    tail[at++] = '}';
    tail[at++] = '\n';
    WriteAll(fd, tail, at);
    ::close(fd);
}

const char* SignalName(int signal) {
    switch (signal) {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGABRT:
        return "SIGABRT";
    case SIGBUS:
        return "SIGBUS";
    case SIGFPE:
        return "SIGFPE";
    case SIGILL:
        return "SIGILL";
    default:
        return "signal";
    }
}

void OnFatalSignal(int signal) {
    // The exchange lets one handler write. The default action is then restored and the signal
    // raised again, so the process still ends with the original signal; SA_NODEFER lets it arrive
    // while this handler runs.
    if (!crashReported.exchange(true)) WriteCrashRecord(SignalName(signal));
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

void OnTerminate() {
    if (!crashReported.exchange(true)) {
        std::string reason = "uncaught exception";
        // Null when terminate was called without an active exception. The rethrow is the way to
        // reach the message; exceptions of other types keep the general reason.
        if (auto current = std::current_exception()) {
            try {
                std::rethrow_exception(current);
            } catch (const std::exception& e) {
                reason += ": " + std::string(e.what());
            } catch (...) {
            }
        }
        auto& kept = State();
        // Does not wait for the mutex, since another thread may hold it and the process could hang
        // while dying. Without the lock or a file, the prepared snapshot is written with a fixed
        // reason.
        std::unique_lock lock(kept.Mutex, std::try_to_lock);
        if (lock.owns_lock() && kept.File) {
            auto record = Body(kept, "crash");
            record["reason"] = reason;
            record["time"] = static_cast<long long>(::time(nullptr));
            kept.File->Append(record);
        } else {
            WriteCrashRecord("uncaught exception");
        }
    }
    // Raises SIGABRT, whose handler finds the crash already reported and adds no second record.
    std::abort();
}

} // namespace

void CrashReporter::Install(const std::filesystem::path& reportFile) {
    auto& kept = State();
    {
        // File, path and first snapshot are in place before any handler is installed, so a crash
        // right afterwards can be written.
        std::lock_guard lock(kept.Mutex);
        kept.File = std::make_unique<JsonLinesFile>(reportFile);
        const std::string path = reportFile.string();
        const std::size_t length = std::min(path.size(), PathBytes - 1);
        std::memcpy(reportPath, path.data(), length);
        reportPath[length] = '\0';
        Publish(kept);
    }
    // A repeated call changes just the report file. Installing again would save our own handlers
    // as the previous ones, and Uninstall could not restore the real ones.
    if (installed.exchange(true)) return;
    crashReported.store(false);
    for (std::size_t i = 0; i < FatalSignals.size(); ++i) {
        struct sigaction action {};
        action.sa_handler = &OnFatalSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESETHAND | SA_NODEFER;
        sigaction(FatalSignals[i], &action, &previous[i]);
    }
    previousTerminate = std::set_terminate(&OnTerminate);
}

// Does nothing unless installed. The kept lines, id and keys survive; Clear is what drops them.
void CrashReporter::Uninstall() {
    if (!installed.exchange(false)) return;
    for (std::size_t i = 0; i < FatalSignals.size(); ++i) sigaction(FatalSignals[i], &previous[i], nullptr);
    std::set_terminate(previousTerminate);
    auto& kept = State();
    std::lock_guard lock(kept.Mutex);
    kept.File.reset();
    // An empty path makes WriteCrashRecord return without opening anything.
    reportPath[0] = '\0';
}

bool CrashReporter::Installed() { return installed.load(); }

std::filesystem::path CrashReporter::ReportFile() {
    auto& kept = State();
    std::lock_guard lock(kept.Mutex);
    // An empty path means no report file is set.
    return kept.File ? kept.File->File() : std::filesystem::path();
}

void CrashReporter::Log(std::string_view line) {
    auto& kept = State();
    std::lock_guard lock(kept.Mutex);
    // The 65th line pushes out the first. Each call renders the whole snapshot again, so logging
    // costs more than storing one line.
    kept.Lines.push_back(Clip(line));
    while (kept.Lines.size() > KeptLines) kept.Lines.pop_front();
    Publish(kept);
}

void CrashReporter::RecordException(std::string_view type, std::string_view message, std::string_view stackTrace) {
    auto& kept = State();
    std::lock_guard lock(kept.Mutex);
    // Without a report file the exception is dropped, not held for later.
    if (!kept.File) return;
    auto record = Body(kept, "exception");
    record["type"] = Clip(type);
    record["message"] = Clip(message);
    // Stack traces get eight times the room of a line, 4096 bytes.
    record["stack_trace"] = std::string(stackTrace.substr(0, 8 * MaxLineBytes));
    record["time"] = static_cast<long long>(::time(nullptr));
    kept.File->Append(record);
}

void CrashReporter::SetUserId(std::string_view id) {
    auto& kept = State();
    std::lock_guard lock(kept.Mutex);
    kept.UserId = Clip(id);
    Publish(kept);
}

void CrashReporter::SetCustomKey(std::string_view key, std::string_view value) {
    auto& kept = State();
    std::lock_guard lock(kept.Mutex);
    const std::string name = Clip(key);
    // With 32 keys held a new name is ignored, while a known one can still change its value. The
    // clipped name is compared, because that is the form stored.
    if (kept.Keys.size() >= MaxKeys && kept.Keys.count(name) == 0) return;
    kept.Keys[name] = Clip(value);
    Publish(kept);
}

void CrashReporter::Clear() {
    auto& kept = State();
    std::lock_guard lock(kept.Mutex);
    kept.Lines.clear();
    kept.UserId.clear();
    kept.Keys.clear();
    // Rendering again keeps a later crash from writing the forgotten data out of the old snapshot.
    Publish(kept);
}

} // namespace Engine
