/*
 * Takes local time from the application's clock, not from the system directly, and marks it as
 * Local.
 */
#include "core/persistence/DeviceTime.h"

#include "engine/Application.h"

namespace Quarvel::Core::State {

Utils::DateTime DeviceLocalNow() {
    return Utils::DateTime::FromTimePoint(Engine::Application::Instance().Clock().LocalNow(), Utils::DateTimeKind::Local);
}

Utils::DateTime DeviceLocalToday() { return DeviceLocalNow().Date(); }

} // namespace Quarvel::Core::State
