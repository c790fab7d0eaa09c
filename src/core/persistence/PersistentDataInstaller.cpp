/*
 * Registers the data-file services and wires them with lambdas that resolve their own dependencies
 * from the container. Requesting a saver factory pulls in the serializer, whose two provider
 * contracts both lead to one JSON object.
 */
#include "core/persistence/PersistentDataInstaller.h"

#include "core/persistence/FileStreamCaptureProvider.h"
#include "core/persistence/JsonSerializationProvider.h"
#include "core/persistence/MainThreadExecutor.h"
#include "core/persistence/Migrator.h"
#include "core/persistence/PersistentDataSaver.h"
#include "core/persistence/PersistentDataSerializer.h"
#include "engine/WorkerPool.h"
#include "engine/di/Container.h"

namespace Quarvel::Core {

void PersistentDataInstaller::InstallBindings(Engine::DI::Container& container) {
    container.Bind<DataSaverFactory>()
        .FromMethod([](Engine::DI::Container& c) {
            // The last two arguments have the same parameter type, worker first and main thread
            // second; swapped, they would still compile and move the asynchronous writes to the
            // main thread.
            return std::make_shared<DataSaverFactory>(c.Resolve<PersistentDataSerializer>(), c.Resolve<FileStreamCaptureProvider>(),
                                                      Engine::WorkerPool::Shared(), MainThreadExecutor());
        })
        .AsTransient();
    container.Bind<IMigratorFactory>().To<MigratorFactory>().AsTransient();
    container.Bind<PersistentDataSerializer>()
        .FromMethod([](Engine::DI::Container& c) {
            return std::make_shared<PersistentDataSerializer>(c.Resolve<ISerializationProvider>(), c.Resolve<IDeserializationProvider>());
        })
        .AsSingle();
    container.Bind<JsonSerializationProvider>().AsSingle();
    // Resolving the concrete type makes both contracts share its single instance.
    container.Bind<IDeserializationProvider, ISerializationProvider>()
        .FromMethod([](Engine::DI::Container& c) { return c.Resolve<JsonSerializationProvider>(); })
        .AsSingle();
}

} // namespace Quarvel::Core
