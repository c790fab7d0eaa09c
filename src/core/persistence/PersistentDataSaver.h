#pragma once

#include "core/persistence/FileStreamCaptureProvider.h"
#include "core/persistence/PersistentDataFileName.h"
#include "core/persistence/PersistentDataSerializer.h"
#include "engine/Executor.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <string>

namespace Quarvel::Core {

// Reads and writes one data file through the file stream cache.
class PersistentDataSaver {
public:
    PersistentDataSaver(PersistentDataFileName fileName, std::shared_ptr<PersistentDataSerializer> serializer,
                        std::shared_ptr<FileStreamCaptureProvider> streamCaptureProvider, std::shared_ptr<Engine::IExecutor> worker,
                        std::shared_ptr<Engine::IExecutor> mainThread);

    // Writes the record as it is now; when the file is free, inside the call.
    void Save(PersistentDataBase& data);
    // Writes the record as it is now: the write and flush run on the worker; `done` runs on the
    // main thread. Serialising (on this thread) may throw.
    void SaveAsync(PersistentDataBase& data, Completion done = {});
    // Applies the file's content to the record (nothing for an empty file); `done` runs when
    // that happened or failed. A busy file is waited for, so `done` runs inside the call; only
    // when the file stays busy longer than the busy wait does the call return first, and the
    // content and `done` follow on the main thread.
    void OverwriteByPersisted(std::shared_ptr<PersistentDataBase> data, Completion done = {});

    static constexpr std::chrono::milliseconds DefaultBusyWait{2000};
    void SetBusyWait(std::chrono::milliseconds wait) { _busyWait = wait; }

    const std::string& SavePath() const { return _savePath; }

private:
    // Stamps the current version and gives the record's bytes.
    std::string PrepareSaveData(PersistentDataBase& data);

    std::shared_ptr<PersistentDataSerializer> _serializer;
    std::shared_ptr<FileStreamCaptureProvider> _streamCaptureProvider;
    std::shared_ptr<Engine::IExecutor> _worker;
    std::shared_ptr<Engine::IExecutor> _mainThread;
    std::string _savePath;
    std::chrono::milliseconds _busyWait = DefaultBusyWait;
    // Writes of one file may reach it out of order (waits on the stream cache resume on any
    // worker), so each snapshot is numbered and one older than what the file holds is dropped.
    struct Sequence {
        std::atomic<std::uint64_t> Issued = 0;
        std::atomic<std::uint64_t> Written = 0;
    };
    std::shared_ptr<Sequence> _sequence = std::make_shared<Sequence>();
};

// Makes the saver of a data file; its savers share its serializer, stream provider and executors.
class DataSaverFactory {
public:
    DataSaverFactory(std::shared_ptr<PersistentDataSerializer> serializer, std::shared_ptr<FileStreamCaptureProvider> streamCaptureProvider,
                     std::shared_ptr<Engine::IExecutor> worker, std::shared_ptr<Engine::IExecutor> mainThread);

    std::unique_ptr<PersistentDataSaver> Create(PersistentDataFileName fileName) const;
    // How long a first read waits for a busy file (tests shorten it).
    void SetBusyWait(std::chrono::milliseconds wait) { _busyWait = wait; }

private:
    std::shared_ptr<PersistentDataSerializer> _serializer;
    std::shared_ptr<FileStreamCaptureProvider> _streamCaptureProvider;
    std::shared_ptr<Engine::IExecutor> _worker;
    std::shared_ptr<Engine::IExecutor> _mainThread;
    std::chrono::milliseconds _busyWait = PersistentDataSaver::DefaultBusyWait;
};

} // namespace Quarvel::Core
