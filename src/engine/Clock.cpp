#include "engine/Clock.h"

#include <ctime>

namespace Engine {

std::chrono::seconds SystemClock::UtcOffset() const {
    // g++ 12 has no time-zone database in <chrono>; the C library knows the local zone.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::seconds{local.tm_gmtoff};
}

} // namespace Engine
