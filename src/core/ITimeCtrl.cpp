/*
 * Reads the application's clock at each call and marks the result as UTC.
 */
#include "core/ITimeCtrl.h"

#include "engine/Application.h"

namespace Quarvel::Core {

Utils::DateTime LocalTimeCtrl::Now() {
    return Utils::DateTime::FromTimePoint(Engine::Application::Instance().Clock().UtcNow(), Utils::DateTimeKind::Utc);
}

} // namespace Quarvel::Core
