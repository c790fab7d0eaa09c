/*
 * Moves one record between memory and its data file. A save turns the record into numbered bytes
 * on the calling thread and writes them once the stream is captured; a load reads the bytes back
 * and applies them to the record, blocking its caller for at most the busy wait before the rest
 * moves to the main thread. The callbacks given to the stream provider hold copies and shared
 * pointers instead of the saver, so pending work does not depend on its lifetime.
 */
#include "core/persistence/PersistentDataSaver.h"

#include "core/persistence/ExceptionLog.h"
#include "core/persistence/SavePathUtil.h"
#include "engine/Log.h"

#include <condition_variable>
#include <mutex>

#include <utility>

namespace Quarvel::Core {

namespace {

// Replaces the whole content with the bytes: the file is cut to their length.
void Rewind(Engine::FileStream& stream, const std::string& bytes) {
    stream.SetPosition(0);
    // Without the cut, 80 new bytes over an old content of 120 would leave 40 stale bytes after
    // the JSON.
    stream.SetLength(static_cast<std::int64_t>(bytes.size()));
}

void WriteAndFlush(Engine::FileStream& stream, const std::string& bytes) {
    stream.Write(bytes);
    stream.Flush();
}

} // namespace

PersistentDataSaver::PersistentDataSaver(PersistentDataFileName fileName, std::shared_ptr<PersistentDataSerializer> serializer,
                                         std::shared_ptr<FileStreamCaptureProvider> streamCaptureProvider, std::shared_ptr<Engine::IExecutor> worker,
                                         std::shared_ptr<Engine::IExecutor> mainThread)
    : _serializer(std::move(serializer)), _streamCaptureProvider(std::move(streamCaptureProvider)), _worker(std::move(worker)),
      _mainThread(std::move(mainThread)), _savePath(SavePathUtil::CreateSavePath(fileName)) {}

std::string PersistentDataSaver::PrepareSaveData(PersistentDataBase& data) {
    // The stamp must come before serialising so that the bytes carry it: a record read at version
    // 2 whose type is now at 3 is written as 3. The caller's record is changed too.
    data.PersistVersion = data.Version();
    return _serializer->Serialize(data);
}

void PersistentDataSaver::Save(PersistentDataBase& data) {
    // If serialising throws, this number is simply skipped; gaps do no harm because numbers are
    // only compared by order.
    const std::uint64_t number = ++_sequence->Issued;
    _streamCaptureProvider->BeginOperation(_savePath, [bytes = PrepareSaveData(data), number, sequence = _sequence](IFileStreamCapture& capture) {
        // If saves 4 and 5 are waiting and 5 gets the file first, Written becomes 5 and 4 returns
        // here without touching the newer content.
        if (number < sequence->Written) return;
        sequence->Written = number;
        auto& stream = capture.FileStream();
        Rewind(stream, bytes);
        WriteAndFlush(stream, bytes);
    });
}

void PersistentDataSaver::SaveAsync(PersistentDataBase& data, Completion done) {
    // Serialised here and not on the worker, so later changes to the record cannot reach this
    // snapshot.
    auto bytes = std::make_shared<const std::string>(PrepareSaveData(data));
    const std::uint64_t number = ++_sequence->Issued;
    _streamCaptureProvider->DoAsyncOperationAsync(
        _savePath,
        [bytes, number, sequence = _sequence, worker = _worker](const std::shared_ptr<IFileStreamCapture>& capture, Completion finished) {
            // A newer snapshot is on the file already: this one is superseded, not failed.
            if (number < sequence->Written) {
                finished(nullptr);
                return;
            }
            sequence->Written = number;
            Rewind(capture->FileStream(), *bytes);
            // The task holds the capture, which keeps it alive until the write and flush have
            // ended.
            worker->Post([capture, bytes, finished = std::move(finished)] {
                try {
                    WriteAndFlush(capture->FileStream(), *bytes);
                } catch (...) {
                    finished(std::current_exception());
                    return;
                }
                // Outside the try block, so an exception from the completion itself is not taken
                // for a write failure and reported a second time.
                finished(nullptr);
            });
        },
        [mainThread = _mainThread, done = std::move(done)](std::exception_ptr error) {
            if (done) mainThread->Post([done, error] { done(error); });
        });
}

void PersistentDataSaver::OverwriteByPersisted(std::shared_ptr<PersistentDataBase> data, Completion done) {
    // The read of a busy file runs on the worker that frees it while this thread waits, under
    // `guard`, so the record is never touched by two threads at once.
    struct Read {
        std::mutex guard;
        std::condition_variable ended;
        bool finished = false;
        bool abandoned = false; // the caller stopped waiting: the content is applied on the main thread
        bool applied = false;
        std::string bytes;
        std::exception_ptr error;
    };
    auto read = std::make_shared<Read>();
    auto apply = [data, serializer = _serializer](const std::string& bytes) {
        // An empty file never reaches the serializer, and the record keeps the values it has.
        if (!bytes.empty()) serializer->DeserializeToObject(bytes, *data);
    };
    _streamCaptureProvider->DoOperationAsync(
        _savePath, std::make_shared<Engine::InlineExecutor>(),
        [read, apply](IFileStreamCapture& capture) {
            std::lock_guard lock(read->guard);
            auto& stream = capture.FileStream();
            stream.SetPosition(0);
            std::string bytes(static_cast<std::size_t>(stream.Length()), '\0');
            // Read may give fewer bytes than Length promised; the resize drops the unused zero
            // bytes before parsing.
            bytes.resize(stream.Read(bytes.data(), bytes.size()));
            // The caller has gone on and may be using the record, so the bytes are only kept for
            // the main thread to apply.
            if (read->abandoned) {
                read->bytes = std::move(bytes);
                return;
            }
            apply(bytes);
            read->applied = true;
        },
        [read, apply, done, mainThread = _mainThread](std::exception_ptr error) {
            std::unique_lock lock(read->guard);
            read->error = error;
            read->finished = true;
            if (!read->abandoned) {
                read->ended.notify_all();
                return;
            }
            // Released before posting, so an executor that runs the task at once does not call
            // `done` under the guard.
            lock.unlock();
            mainThread->Post([read, apply, done] {
                std::exception_ptr failure = read->error;
                // The wait can run out after the read has applied the content but before this
                // completion ran; `applied` then stops a second application over changes made
                // since.
                if (!failure && !read->applied) {
                    try {
                        apply(read->bytes);
                    } catch (...) {
                        failure = std::current_exception();
                        // PersistentDataProvider's callback ignores the error it is given, so this
                        // log is where a late parse failure shows.
                        LogException("PersistentDataSaver.OverwriteByPersisted()", failure);
                    }
                }
                if (done) done(failure);
            });
        });
    // Taken only after the operation has been started: when the file is free, both callbacks may
    // run inside that call and lock the same non-recursive mutex. The predicate sees `finished`
    // even if the notification came before the wait.
    std::unique_lock lock(read->guard);
    if (!read->ended.wait_for(lock, _busyWait, [&] { return read->finished; })) {
        // Set under the guard, so the read either has already applied its content or will see this
        // flag and leave the record alone.
        read->abandoned = true;
        Engine::Log::Warning("PersistentDataSaver.OverwriteByPersisted() '{}' stays busy; its content is applied when it is free", _savePath);
        return;
    }
    const auto error = read->error;
    // Unlocked first, so `done` is free to run long or start another load.
    lock.unlock();
    if (done) done(error);
}

DataSaverFactory::DataSaverFactory(std::shared_ptr<PersistentDataSerializer> serializer,
                                   std::shared_ptr<FileStreamCaptureProvider> streamCaptureProvider, std::shared_ptr<Engine::IExecutor> worker,
                                   std::shared_ptr<Engine::IExecutor> mainThread)
    : _serializer(std::move(serializer)), _streamCaptureProvider(std::move(streamCaptureProvider)), _worker(std::move(worker)),
      _mainThread(std::move(mainThread)) {}

std::unique_ptr<PersistentDataSaver> DataSaverFactory::Create(PersistentDataFileName fileName) const {
    auto saver = std::make_unique<PersistentDataSaver>(fileName, _serializer, _streamCaptureProvider, _worker, _mainThread);
    // The wait is copied at creation; changing it on the factory later does not affect savers
    // already made.
    saver->SetBusyWait(_busyWait);
    return saver;
}

} // namespace Quarvel::Core
