/*
 * Shares open file streams between operations under two levels of guards: one for the registry of
 * paths, and one per file. A capture request takes the registry guard just long enough to find or
 * create the file's entry, then waits for that entry, opens the stream if there is none, and hands
 * out a capture that holds the entry until it is disposed. Closing takes the guards in the same
 * order but keeps the registry while it waits for files, so new requests queue behind it.
 * Returning a capture touches the entry alone, which lets such a closing finish.
 */
#include "core/persistence/FileStreamCachedSource.h"

#include "core/persistence/ExceptionLog.h"
#include "engine/Application.h"
#include "engine/WorkerPool.h"

#include <filesystem>
#include <utility>
#include <vector>

namespace Quarvel::Core {

namespace fs = std::filesystem;

std::mutex FileStreamCachedSource::InstanceSyncRoot;
std::shared_ptr<FileStreamCachedSource> FileStreamCachedSource::_instance;

// Owns the entry's guard from construction until the first Dispose, so it must be built only while
// that guard is held.
class FileStreamCachedSource::FileStreamCapture final : public IFileStreamCapture {
public:
    FileStreamCapture(std::shared_ptr<FileStreamCachedSource> cachedSource, std::shared_ptr<Engine::FileStream> fileStream,
                      std::shared_ptr<StreamEntry> entry)
        : _cachedSource(std::move(cachedSource)), _fileStream(std::move(fileStream)), _entry(std::move(entry)) {}

    // A capture dropped without Dispose still gives its file back.
    ~FileStreamCapture() override { Dispose(); }

    Engine::FileStream& FileStream() override {
        // After Dispose the stream may already belong to the next holder, so access is refused; a
        // reference obtained earlier must not be used past that point either.
        if (_disposed.load(std::memory_order_acquire) == 1) throw ObjectDisposedException("FileStreamCapture");
        return *_fileStream;
    }

    void Dispose() override {
        // Only the first call gets 0 back from the exchange. Dispose followed by the destructor
        // therefore releases the guard once; a second release would give up a guard this capture
        // no longer holds.
        if (_disposed.exchange(1, std::memory_order_acq_rel) != 0) return;
        ReturnStreamAsync(*_entry, _fileStream);
    }

private:
    // Keeps the cache alive while a capture is out, even after a reset has dropped the shared
    // instance.
    std::shared_ptr<FileStreamCachedSource> _cachedSource;
    std::shared_ptr<Engine::FileStream> _fileStream;
    std::shared_ptr<StreamEntry> _entry;
    std::atomic<std::int64_t> _disposed = 0;
};

// One run of closing every stream: the entries as they were when the registry guard was taken.
struct FileStreamCachedSource::Closing {
    // The run may continue on a worker, so it holds the cache itself.
    std::shared_ptr<FileStreamCachedSource> Source;
    Engine::CancellationToken Token;
    std::vector<std::shared_ptr<StreamEntry>> Entries;
    // Index of the entry to close next; it advances only after a successful close.
    std::size_t Next = 0;
};

std::shared_ptr<FileStreamCachedSource> FileStreamCachedSource::Instance() {
    static std::once_flag resetHook;
    // The hook is added once per process, although Instance may create a new cache after each
    // reset.
    std::call_once(resetHook, [] {
        Engine::Application::AddResetHook([] {
            // Declared before the lock, so it is destroyed after the unlock and the cache's
            // destructor does not run under InstanceSyncRoot.
            std::shared_ptr<FileStreamCachedSource> dropped;
            std::lock_guard lock(InstanceSyncRoot);
            dropped.swap(_instance);
        });
    });
    std::lock_guard lock(InstanceSyncRoot);
    if (!_instance) _instance = Create(Engine::WorkerPool::Shared());
    return _instance;
}

std::shared_ptr<FileStreamCachedSource> FileStreamCachedSource::Create(std::shared_ptr<Engine::IExecutor> worker) {
    // The constructor is private, which rules out make_shared; shared ownership is required
    // because the methods call shared_from_this.
    auto source = std::shared_ptr<FileStreamCachedSource>(new FileStreamCachedSource(std::move(worker)));
    // Kept for the application's life. The cache may end on a worker (with its last capture),
    // so it never unsubscribes itself: a handler whose cache is gone does nothing.
    Engine::Application::Instance().FocusChanged.Add(
        Engine::Signal<bool>::Callback::FromCallable([weak = std::weak_ptr<FileStreamCachedSource>(source)](bool hasFocus) {
            if (auto cache = weak.lock()) cache->OnApplicationFocus(hasFocus);
        }));
    return source;
}

FileStreamCachedSource::FileStreamCachedSource(std::shared_ptr<Engine::IExecutor> worker)
    : _streamsSemaphore(Registry{}), _worker(std::move(worker)) {}

FileStreamCachedSource::~FileStreamCachedSource() = default;

// Different spellings of a path must meet in one entry: in the folder /data, "x/../a.xml" and
// "a.xml" both become "/data/a.xml". The normalisation works on the text alone, so symbolic links
// are not resolved.
std::string FileStreamCachedSource::GetStreamKey(const std::string& filepath) { return fs::absolute(fs::path(filepath)).lexically_normal().string(); }

void FileStreamCachedSource::GetFileStreamCaptureAsync(const std::string& filepath, const Engine::CancellationToken& cancellationToken,
                                                       CaptureCallback callback) {
    std::string fullPath;
    try {
        fullPath = GetStreamKey(filepath);
    } catch (...) {
        LogException("FileStreamCachedSource.GetFileStreamCaptureAsync()", std::current_exception());
        // Nothing has been waited for yet, so the failure is reported as synchronous, on the
        // caller's own stack.
        callback(nullptr, std::current_exception(), true);
        return;
    }
    GetStreamAsync(
        fullPath, cancellationToken,
        [self = shared_from_this(), callback = std::move(callback)](std::shared_ptr<StreamEntry> entry, std::exception_ptr error, bool synchronous) {
            if (error) {
                LogException("FileStreamCachedSource.GetFileStreamCaptureAsync()", error);
                callback(nullptr, error, synchronous);
                return;
            }
            // Copied out first, because the next statement moves the entry away.
            auto stream = entry->Target();
            callback(std::make_shared<FileStreamCapture>(self, std::move(stream), std::move(entry)), nullptr, synchronous);
        });
}

void FileStreamCachedSource::GetStreamAsync(const std::string& filepath, const Engine::CancellationToken& cancellationToken,
                                            StreamCallback callback) {
    auto self = shared_from_this();
    _streamsSemaphore.WaitAsync(
        _worker, cancellationToken, [self, filepath, cancellationToken, callback = std::move(callback)](bool acquired, bool registrySynchronous) {
            // A cancelled wait holds no guard, so there is nothing to release.
            if (!acquired) {
                callback(nullptr, std::make_exception_ptr(Engine::OperationCanceledException()), registrySynchronous);
                return;
            }
            std::shared_ptr<StreamEntry> entry;
            try {
                auto& registry = self->_streamsSemaphore.Target();
                auto& slot = registry[filepath];
                // The entry starts without a stream; the file is opened later under the entry's
                // own guard, so that opening does not hold up requests for other files.
                if (!slot) slot = std::make_shared<StreamEntry>(nullptr);
                entry = slot;
            } catch (...) {
                self->_streamsSemaphore.Release();
                callback(nullptr, std::current_exception(), registrySynchronous);
                return;
            }
            // Must come before the wait below: otherwise one busy file would block captures of all
            // the others.
            self->_streamsSemaphore.Release();

            entry->WaitAsync(self->_worker, cancellationToken,
                             [entry, filepath, registrySynchronous, callback](bool entryAcquired, bool entrySynchronous) {
                                 // True only if both waits were granted at once; a free registry
                                 // followed by a busy file gives false.
                                 const bool synchronous = registrySynchronous && entrySynchronous;
                                 if (!entryAcquired) {
                                     callback(nullptr, std::make_exception_ptr(Engine::OperationCanceledException()), synchronous);
                                     return;
                                 }
                                 // Empty for a new entry and after a closing; otherwise the open
                                 // stream is reused.
                                 if (!entry->Target()) {
                                     try {
                                         entry->ChangeTarget(CreateFileStream(filepath));
                                     } catch (...) {
                                         LogException("FileStreamCachedSource.GetStreamAsync()", std::current_exception());
                                         // The entry stays registered without a stream, so the
                                         // next capture tries to open the file again.
                                         entry->Release();
                                         callback(nullptr, std::current_exception(), synchronous);
                                         return;
                                     }
                                 }
                                 // The entry's guard is still held here and passes to the
                                 // receiver, which has to release it.
                                 callback(entry, nullptr, synchronous);
                             });
        });
}

void FileStreamCachedSource::ReturnStreamAsync(StreamEntry& entry, const std::shared_ptr<Engine::FileStream>& stream) {
    try {
        // A stream closed while captured is forgotten: the next capture opens the file afresh.
        if (!stream || !stream->IsOpen()) entry.ChangeTarget(nullptr);
    } catch (...) {
        LogException("FileStreamCachedSource.ReturnStreamAsync()", std::current_exception());
    }
    // Placed after the catch so that the guard is given back even when the check above fails;
    // otherwise later captures of this file would wait forever.
    entry.Release();
}

void FileStreamCachedSource::ReleaseAllStreamsAsync(const Engine::CancellationToken& cancellationToken) {
    auto closing = std::make_shared<Closing>();
    closing->Source = shared_from_this();
    closing->Token = cancellationToken;
    _streamsSemaphore.WaitAsync(_worker, cancellationToken, [closing](bool acquired, bool) {
        if (!acquired) return; // cancelled: ends silently
        auto& source = *closing->Source;
        // Cancellation can arrive after the guard was granted, and the guard then still has to be
        // released.
        if (closing->Token.IsCancellationRequested()) {
            source._streamsSemaphore.Release();
            return;
        }
        // The registry guard stays held from here until the run ends, whether by completion,
        // cancellation or error.
        for (const auto& [path, entry] : source._streamsSemaphore.Target()) closing->Entries.push_back(entry);
        CloseNext(closing);
    });
}

// After false both guards are already free, so the caller must stop without releasing anything.
bool FileStreamCachedSource::CloseEntry(Closing& closing, StreamEntry& entry) {
    try {
        // The entry is emptied before closing, so a Close that throws does not leave a broken
        // stream for the next capture.
        auto stream = std::exchange(entry.Target(), nullptr);
        if (stream) stream->Close();
    } catch (...) {
        entry.Release();
        closing.Source->_streamsSemaphore.Release();
        LogException("FileStreamCachedSource.ReleaseAllStreamsAsync()", std::current_exception());
        return false;
    }
    entry.Release();
    ++closing.Next;
    return true;
}

// Expects the registry guard to be held. With three entries and the second one busy, the loop
// closes the first and returns; the callback later closes the second and calls this again with
// Next at 2 for the third.
void FileStreamCachedSource::CloseNext(const std::shared_ptr<Closing>& closing) {
    auto& source = *closing->Source;
    // Entries whose guard is free are closed in this loop; a busy one resumes it on a worker.
    while (closing->Next < closing->Entries.size()) {
        auto entry = closing->Entries[closing->Next];
        const Engine::LockWait wait = entry->TryWaitAsync(source._worker, closing->Token, [closing, entry](bool acquired) {
            if (!acquired) {
                closing->Source->_streamsSemaphore.Release(); // cancelled: ends silently
                return;
            }
            if (CloseEntry(*closing, *entry)) CloseNext(closing);
        });
        // The callback now carries the run, including the release of the registry guard.
        if (wait == Engine::LockWait::Pending) return;
        if (wait == Engine::LockWait::Cancelled) {
            source._streamsSemaphore.Release();
            return;
        }
        if (!CloseEntry(*closing, *entry)) return;
    }
    source._streamsSemaphore.Release();
}

// Closes one file's stream but leaves its entry registered. Errors are logged and not passed on:
// done receives a null error in each case.
void FileStreamCachedSource::ReleaseStreamAsync(const std::string& filepath, Completion done) {
    std::string fullPath;
    try {
        fullPath = GetStreamKey(filepath);
    } catch (...) {
        LogException("FileStreamCachedSource.ReleaseStreamAsync()", std::current_exception());
        if (done) done(nullptr);
        return;
    }
    auto self = shared_from_this();
    // These waits use a token that is not cancelled, so the flags are ignored.
    _streamsSemaphore.WaitAsync(_worker, Engine::CancellationToken::None(), [self, fullPath, done](bool, bool) {
        auto& registry = self->_streamsSemaphore.Target();
        const auto found = registry.find(fullPath);
        if (found == registry.end()) {
            self->_streamsSemaphore.Release();
            if (done) done(nullptr);
            return;
        }
        auto entry = found->second;
        // The registry guard is kept during this wait, so new captures of any file queue until the
        // stream is closed.
        entry->WaitAsync(self->_worker, Engine::CancellationToken::None(), [self, entry, done](bool, bool) {
            try {
                auto stream = std::exchange(entry->Target(), nullptr);
                if (stream) stream->Close();
            } catch (...) {
                LogException("FileStreamCachedSource.ReleaseStreamAsync()", std::current_exception());
            }
            entry->Release();
            self->_streamsSemaphore.Release();
            // Called once both guards are free, so done may request the same file again.
            if (done) done(nullptr);
        });
    });
}

std::shared_ptr<Engine::FileStream> FileStreamCachedSource::CreateFileStream(const std::string& filepath) {
    ProvideDirectory(filepath);
    return Engine::FileStream::OpenOrCreate(filepath);
}

void FileStreamCachedSource::ProvideDirectory(const std::string& filepath) {
    const fs::path folder = fs::path(filepath).parent_path();
    // A bare file name has an empty parent and needs no folder; otherwise each missing level is
    // created.
    if (!folder.empty() && !fs::exists(folder)) fs::create_directories(folder);
}

void FileStreamCachedSource::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        // The previous closing, if still running, keeps its own source.
        _releaseStreamsCancellationTokenSource.emplace();
        ReleaseAllStreamsAsync(_releaseStreamsCancellationTokenSource->Token());
    } else if (_releaseStreamsCancellationTokenSource && !_releaseStreamsCancellationTokenSource->IsCancellationRequested()) {
        _releaseStreamsCancellationTokenSource->Cancel();
    }
}

} // namespace Quarvel::Core
