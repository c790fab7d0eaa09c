#pragma once

#include "core/persistence/IFileStreamCachedSource.h"
#include "engine/CancellationToken.h"
#include "engine/Executor.h"

#include <functional>
#include <memory>
#include <string>

namespace Quarvel::Core {

// Runs a callback under a capture of a file's stream and always returns the capture. An
// operation whose file is free runs inside the starting call; one that had to wait comes back
// to the main thread (the executor given here) before its callback runs.
class FileStreamCaptureProvider {
public:
    using Operation = std::function<void(IFileStreamCapture& capture)>;
    // An asynchronous operation calls `done` once, from any thread, when its work has ended.
    using AsyncOperation = std::function<void(const std::shared_ptr<IFileStreamCapture>& capture, Completion done)>;

    FileStreamCaptureProvider(std::shared_ptr<IFileStreamCachedSource> streamCachedSource, std::shared_ptr<Engine::IExecutor> mainThread);

    // Start without anyone waiting for the end: failures reach the log only.
    void BeginOperation(const std::string& filepath, Operation operation);
    void BeginAsyncOperation(const std::string& filepath, AsyncOperation operation);

    // `done` hears the end: no error, or the error the capture or the operation failed with.
    void DoOperationAsync(const std::string& filepath, Operation operation, Completion done = {});
    void DoAsyncOperationAsync(const std::string& filepath, AsyncOperation operation, Completion done = {});
    void DoOperationAsync(const std::string& filepath, const Engine::CancellationToken& cancellationToken, Operation operation, Completion done = {});
    void DoAsyncOperationAsync(const std::string& filepath, const Engine::CancellationToken& cancellationToken, AsyncOperation operation,
                               Completion done = {});
    // An operation that, when it had to wait, runs on `continueOn` instead of the main thread
    // (a caller that blocks the main thread until the operation ended).
    void DoOperationAsync(const std::string& filepath, std::shared_ptr<Engine::IExecutor> continueOn, Operation operation, Completion done);

    void ReleaseFileStreamAsync(const std::string& filepath, Completion done = {});

private:
    void Run(const std::string& filepath, const Engine::CancellationToken& cancellationToken, std::shared_ptr<Engine::IExecutor> continueOn,
             AsyncOperation operation, Completion done);
    static AsyncOperation Synchronous(Operation operation);
    static void RunUnderCapture(const std::shared_ptr<IFileStreamCapture>& capture, const AsyncOperation& operation, const Completion& done);

    std::shared_ptr<IFileStreamCachedSource> _streamCachedSource;
    std::shared_ptr<Engine::IExecutor> _mainThread;
};

} // namespace Quarvel::Core
