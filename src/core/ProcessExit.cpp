#include "core/ProcessExit.h"

namespace Quarvel::Core::ProcessExit {

namespace {

bool& Flag() {
    static bool exiting = false; // trivially destructible: readable to the very end
    return exiting;
}

struct Watcher {
    ~Watcher() { Flag() = true; }
};

} // namespace

void Watch() { static Watcher watcher; }

bool Exiting() { return Flag(); }

} // namespace Quarvel::Core::ProcessExit
