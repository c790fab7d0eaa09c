/*
 * Each Create call makes a fresh reporter for the composite, while the reporters share the one
 * injected initializer.
 */
#include "services/crash/CrashReportLoggerFactory.h"

#include "services/crash/CloudCrashReportImpl.h"
#include "services/crash/CrashReportLoggerComposite.h"

namespace Quarvel::Services {

std::shared_ptr<ICrashReportLogger> CrashReportLoggerFactory::Create() {
    return CrashReportLoggerComposite::Create({std::make_shared<CloudCrashReportImpl>(_initializer)});
}

} // namespace Quarvel::Services
