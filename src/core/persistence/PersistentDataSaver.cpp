#include "core/persistence/PersistentDataSaver.h"

#include "core/persistence/SavePathUtil.h"

#include <utility>

namespace Quarvel::Core {

namespace {

// Replaces the whole content with the bytes: the file is cut to their length.
void Rewind(Engine::FileStream& stream, const std::string& bytes) {
    stream.SetPosition(0);
    stream.SetLength(static_cast<std::int64_t>(bytes.size()));
}

void WriteAndFlush(Engine::FileStream& stream, const std::string& bytes) {
    stream.Write(bytes);
    stream.Flush();
}

} // namespace

PersistentDataSaver::PersistentDataSaver(PersistentDataFileName fileName, std::shared_ptr<PersistentDataSerializer> serializer, std::shared_ptr<FileStreamCaptureProvider> streamCaptureProvider,
                                         std::shared_ptr<Engine::IExecutor> worker, std::shared_ptr<Engine::IExecutor> mainThread)
    : _serializer(std::move(serializer)), _streamCaptureProvider(std::move(streamCaptureProvider)), _worker(std::move(worker)), _mainThread(std::move(mainThread)),
      _savePath(SavePathUtil::CreateSavePath(fileName)) {}

std::string PersistentDataSaver::PrepareSaveData(PersistentDataBase& data) {
    data.PersistVersion = data.Version();
    return _serializer->Serialize(data);
}

void PersistentDataSaver::Save(PersistentDataBase& data) {
    _streamCaptureProvider->BeginOperation(_savePath, [bytes = PrepareSaveData(data)](IFileStreamCapture& capture) {
        auto& stream = capture.FileStream();
        Rewind(stream, bytes);
        WriteAndFlush(stream, bytes);
    });
}

void PersistentDataSaver::SaveAsync(PersistentDataBase& data, Completion done) {
    auto bytes = std::make_shared<const std::string>(PrepareSaveData(data));
    _streamCaptureProvider->DoAsyncOperationAsync(
        _savePath,
        [bytes, worker = _worker](const std::shared_ptr<IFileStreamCapture>& capture, Completion finished) {
            Rewind(capture->FileStream(), *bytes);
            worker->Post([capture, bytes, finished = std::move(finished)] {
                try {
                    WriteAndFlush(capture->FileStream(), *bytes);
                } catch (...) {
                    finished(std::current_exception());
                    return;
                }
                finished(nullptr);
            });
        },
        [mainThread = _mainThread, done = std::move(done)](std::exception_ptr error) {
            if (done) mainThread->Post([done, error] { done(error); });
        });
}

void PersistentDataSaver::OverwriteByPersisted(std::shared_ptr<PersistentDataBase> data, Completion done) {
    _streamCaptureProvider->DoOperationAsync(
        _savePath,
        [data, serializer = _serializer](IFileStreamCapture& capture) {
            auto& stream = capture.FileStream();
            stream.SetPosition(0);
            std::string bytes(static_cast<std::size_t>(stream.Length()), '\0');
            bytes.resize(stream.Read(bytes.data(), bytes.size()));
            if (!bytes.empty()) serializer->DeserializeToObject(bytes, *data);
        },
        std::move(done));
}

DataSaverFactory::DataSaverFactory(std::shared_ptr<PersistentDataSerializer> serializer, std::shared_ptr<FileStreamCaptureProvider> streamCaptureProvider, std::shared_ptr<Engine::IExecutor> worker,
                                   std::shared_ptr<Engine::IExecutor> mainThread)
    : _serializer(std::move(serializer)), _streamCaptureProvider(std::move(streamCaptureProvider)), _worker(std::move(worker)), _mainThread(std::move(mainThread)) {}

std::unique_ptr<PersistentDataSaver> DataSaverFactory::Create(PersistentDataFileName fileName) const {
    return std::make_unique<PersistentDataSaver>(fileName, _serializer, _streamCaptureProvider, _worker, _mainThread);
}

} // namespace Quarvel::Core
