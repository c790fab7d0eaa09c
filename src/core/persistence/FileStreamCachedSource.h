#pragma once

#include "core/persistence/IFileStreamCachedSource.h"
#include "core/persistence/ObjectSemaphore.h"
#include "engine/CancellationToken.h"
#include "engine/Executor.h"
#include "engine/FileStream.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace Quarvel::Core {

// The process-wide cache of open data-file streams: one stream per full path, opened at the
// first capture and kept open between operations; one capture at a time per file, first come
// first served. Losing the application's focus closes every cached stream, each once the
// operation working on it has returned its capture; regaining focus cancels that closing.
class FileStreamCachedSource final : public IFileStreamCachedSource, public std::enable_shared_from_this<FileStreamCachedSource> {
public:
    // The process's cache, on the shared worker pool; created on first use under
    // InstanceSyncRoot and dropped when the application resets.
    static std::shared_ptr<FileStreamCachedSource> Instance();
    // A cache whose waits that cannot be satisfied at once continue on `worker`.
    static std::shared_ptr<FileStreamCachedSource> Create(std::shared_ptr<Engine::IExecutor> worker);

    ~FileStreamCachedSource() override;

    void GetFileStreamCaptureAsync(const std::string& filepath, const Engine::CancellationToken& cancellationToken,
                                   CaptureCallback callback) override;
    void ReleaseStreamAsync(const std::string& filepath, Completion done = {}) override;

    // The handler of the application's focus notification.
    void OnApplicationFocus(bool hasFocus);

private:
    using StreamEntry = ObjectSemaphore<std::shared_ptr<Engine::FileStream>>;
    using Registry = std::map<std::string, std::shared_ptr<StreamEntry>>;
    using StreamCallback = std::function<void(std::shared_ptr<StreamEntry> entry, std::exception_ptr error, bool synchronous)>;
    class FileStreamCapture;
    struct Closing;

    explicit FileStreamCachedSource(std::shared_ptr<Engine::IExecutor> worker);

    static std::string GetStreamKey(const std::string& filepath);
    // Takes the file's guard; the entry's stream is open when the callback sees no error.
    void GetStreamAsync(const std::string& filepath, const Engine::CancellationToken& cancellationToken, StreamCallback callback);
    // The capture keeps its entry, so its return never waits for the registry guard (a
    // closing may hold that while it waits for this very file).
    static void ReturnStreamAsync(StreamEntry& entry, const std::shared_ptr<Engine::FileStream>& stream);
    void ReleaseAllStreamsAsync(const Engine::CancellationToken& cancellationToken);
    static void CloseNext(const std::shared_ptr<Closing>& closing);
    // Closes the entry's stream and releases its guard; on an error also the registry guard.
    static bool CloseEntry(Closing& closing, StreamEntry& entry);
    static std::shared_ptr<Engine::FileStream> CreateFileStream(const std::string& filepath);
    static void ProvideDirectory(const std::string& filepath);

    ObjectSemaphore<Registry> _streamsSemaphore;
    std::optional<Engine::CancellationTokenSource> _releaseStreamsCancellationTokenSource;
    std::shared_ptr<Engine::IExecutor> _worker;

    static std::mutex InstanceSyncRoot;
    static std::shared_ptr<FileStreamCachedSource> _instance;
};

} // namespace Quarvel::Core
