#pragma once

#include "core/utils/DateTime.h"

namespace Quarvel::Core::State {

// The device's local wall-clock time, the clock of the saved local dates.
Utils::DateTime DeviceLocalNow();
// Today's midnight on the device's local clock.
Utils::DateTime DeviceLocalToday();

} // namespace Quarvel::Core::State
