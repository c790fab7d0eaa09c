/*
 * Runs a caller's callback while holding exclusive use of a file's cached stream, and gives the
 * stream back when the callback's work ends. The starting overloads all lead to Run, which asks
 * the cached source for a capture and picks the thread to go on with. RunUnderCapture then calls
 * the operation with a completion that disposes the capture and reports the end. Plain operations
 * are wrapped by Synchronous, so both kinds share this one path. The callbacks hold their own
 * copies of what they need and not the provider itself, so a waiting operation can outlive it.
 */
#include "core/persistence/FileStreamCaptureProvider.h"

#include "core/persistence/ExceptionLog.h"

#include <atomic>
#include <utility>

namespace Quarvel::Core {

namespace {

// Labels the log entries for both plain and asynchronous operations.
constexpr const char* RunnerName = "FileStreamCaptureProvider.DoAsyncOperationAsync()";

// An empty `done` is normal, since the Begin methods pass none. An exception from `done` is logged
// and stops here, so it can't escape into the operation that reported its end or into the
// executor.
void Finish(const Completion& done, const std::exception_ptr& error) {
    if (!done) return;
    try {
        done(error);
    } catch (...) {
        LogException(RunnerName, std::current_exception());
    }
}

} // namespace

FileStreamCaptureProvider::FileStreamCaptureProvider(std::shared_ptr<IFileStreamCachedSource> streamCachedSource,
                                                     std::shared_ptr<Engine::IExecutor> mainThread)
    : _streamCachedSource(std::move(streamCachedSource)), _mainThread(std::move(mainThread)) {}

void FileStreamCaptureProvider::BeginOperation(const std::string& filepath, Operation operation) { DoOperationAsync(filepath, std::move(operation)); }

void FileStreamCaptureProvider::BeginAsyncOperation(const std::string& filepath, AsyncOperation operation) {
    DoAsyncOperationAsync(filepath, std::move(operation));
}

void FileStreamCaptureProvider::DoOperationAsync(const std::string& filepath, Operation operation, Completion done) {
    DoOperationAsync(filepath, Engine::CancellationToken::None(), std::move(operation), std::move(done));
}

void FileStreamCaptureProvider::DoAsyncOperationAsync(const std::string& filepath, AsyncOperation operation, Completion done) {
    DoAsyncOperationAsync(filepath, Engine::CancellationToken::None(), std::move(operation), std::move(done));
}

// Adapts a plain operation: its work ends when it returns, so `finished` follows at once. If it
// throws, `finished` is skipped here and the catch in RunUnderCapture ends the operation with that
// exception.
FileStreamCaptureProvider::AsyncOperation FileStreamCaptureProvider::Synchronous(Operation operation) {
    return [operation = std::move(operation)](const std::shared_ptr<IFileStreamCapture>& capture, const Completion& finished) {
        operation(*capture);
        finished(nullptr);
    };
}

void FileStreamCaptureProvider::DoOperationAsync(const std::string& filepath, const Engine::CancellationToken& cancellationToken, Operation operation,
                                                 Completion done) {
    Run(filepath, cancellationToken, _mainThread, Synchronous(std::move(operation)), std::move(done));
}

// For a caller that blocks the main thread: a continuation posted to that blocked thread could not
// run, and each would wait for the other.
void FileStreamCaptureProvider::DoOperationAsync(const std::string& filepath, std::shared_ptr<Engine::IExecutor> continueOn, Operation operation,
                                                 Completion done) {
    Run(filepath, Engine::CancellationToken::None(), std::move(continueOn), Synchronous(std::move(operation)), std::move(done));
}

void FileStreamCaptureProvider::DoAsyncOperationAsync(const std::string& filepath, const Engine::CancellationToken& cancellationToken,
                                                      AsyncOperation operation, Completion done) {
    Run(filepath, cancellationToken, _mainThread, std::move(operation), std::move(done));
}

void FileStreamCaptureProvider::Run(const std::string& filepath, const Engine::CancellationToken& cancellationToken,
                                    std::shared_ptr<Engine::IExecutor> continueOn, AsyncOperation operation, Completion done) {
    _streamCachedSource->GetFileStreamCaptureAsync(filepath, cancellationToken,
                                                   [continueOn = std::move(continueOn), operation = std::move(operation), done = std::move(done)](
                                                       std::shared_ptr<IFileStreamCapture> capture, std::exception_ptr error, bool synchronous) {
                                                       // Copies `operation` and `done` because the
                                                       // enclosing lambda is const and its members can't be
                                                       // moved from.
                                                       auto proceed = [capture = std::move(capture), error, operation, done] {
                                                           // Without a capture the operation is not called;
                                                           // `done` still hears the error.
                                                           if (error) {
                                                               LogException(RunnerName, error);
                                                               Finish(done, error);
                                                               return;
                                                           }
                                                           RunUnderCapture(capture, operation, done);
                                                       };
                                                       // A capture that had to wait arrives on a worker: the callback runs on the main thread
                                                       // (or where the caller asked).
                                                       if (synchronous) {
                                                           // Runs on the caller's thread, so a plain operation
                                                           // and its `done` are over before the starting call
                                                           // returns.
                                                           proceed();
                                                       } else {
                                                           continueOn->Post(std::move(proceed));
                                                       }
                                                   });
}

void FileStreamCaptureProvider::RunUnderCapture(const std::shared_ptr<IFileStreamCapture>& capture, const AsyncOperation& operation,
                                                const Completion& done) {
    // Shared by pointer because `finished` is copied when handed over, and all copies must see one
    // flag. It is atomic because the end may come from any thread.
    auto ended = std::make_shared<std::atomic<bool>>(false);
    Completion finished = [capture, done, ended](std::exception_ptr error) {
        // The first call gets false from the exchange and goes on; later ones get true and return.
        // An operation that calls `finished` and then throws is thus ended once, with the first
        // result.
        if (ended->exchange(true)) return;
        // The capture is returned before `done` runs, so `done` may start another operation on the
        // same file without waiting for this one.
        capture->Dispose();
        if (error) LogException(RunnerName, error);
        Finish(done, error);
    };
    try {
        operation(capture, finished);
    } catch (...) {
        finished(std::current_exception());
    }
}

// Goes straight to the source without taking a capture here; `done` is passed on as it is, so this
// class logs nothing about the release.
void FileStreamCaptureProvider::ReleaseFileStreamAsync(const std::string& filepath, Completion done) {
    _streamCachedSource->ReleaseStreamAsync(filepath, std::move(done));
}

} // namespace Quarvel::Core
