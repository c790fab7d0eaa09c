#pragma once

#include "engine/di/Container.h"
#include "services/crash/CloudInitializer.h"
#include "services/crash/ICrashReportLogger.h"

#include <memory>

namespace Quarvel::Services {

// Makes the game's crash reporter: a composite over one reporter on the hosted library.
class CrashReportLoggerFactory {
public:
    using Inject = Engine::DI::Inject<std::shared_ptr<CloudInitializer>>;

    explicit CrashReportLoggerFactory(std::shared_ptr<CloudInitializer> initializer) : _initializer(std::move(initializer)) {}

    std::shared_ptr<ICrashReportLogger> Create();

private:
    std::shared_ptr<CloudInitializer> _initializer;
};

} // namespace Quarvel::Services
