/*
 * Turns handing a window to the cache into a request to destroy it after hiding.
 */
#include "ui/WindowsCache.h"

#include "ui/WindowController.h"

namespace Quarvel::UI {

void FakeWindowsCache::Push(std::type_index /*windowClass*/, const std::shared_ptr<WindowController>& controller) {
    if (controller && !controller->IsDestroyed()) controller->DestroyWhenHidden();
}

} // namespace Quarvel::UI
