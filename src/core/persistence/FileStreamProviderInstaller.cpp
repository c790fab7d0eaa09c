/*
 * Binds the stream cache and the capture provider as singles of the container. The provider's
 * factory resolves the cache from the same container, so both work on one cache, and adds the
 * main-thread queue for callbacks that had to wait.
 */
#include "core/persistence/FileStreamProviderInstaller.h"

#include "core/persistence/FileStreamCachedSource.h"
#include "core/persistence/FileStreamCaptureProvider.h"
#include "core/persistence/MainThreadExecutor.h"
#include "engine/di/Container.h"

namespace Quarvel::Core {

void FileStreamProviderInstaller::InstallBindings(Engine::DI::Container& container) {
    container.Bind<IFileStreamCachedSource>()
        .FromMethod([] { return std::static_pointer_cast<IFileStreamCachedSource>(FileStreamCachedSource::Instance()); })
        .AsSingle();
    container.Bind<FileStreamCaptureProvider>()
        .FromMethod([](Engine::DI::Container& c) {
            return std::make_shared<FileStreamCaptureProvider>(c.Resolve<IFileStreamCachedSource>(), MainThreadExecutor());
        })
        .AsSingle();
}

} // namespace Quarvel::Core
