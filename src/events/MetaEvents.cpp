/*
 * Fills in a region change's two region pointers from the configuration at construction.
 */
#include "events/MetaEvents.h"

#include "core/config/defs/DefsController.h"

namespace Quarvel::Events {

Region_Changed::Region_Changed(std::int32_t oldIndex, std::int32_t newIndex) : OldIndex(oldIndex), NewIndex(newIndex) {
    const auto& provider = Core::DefsController::RegionsConfigData;
    const auto regions = provider ? provider->GetConfigData() : nullptr;
    if (!regions) return;
    // Each lookup stands alone, so one pointer may be null while the other is set.
    OldRegionInfo = regions->TryGetRegionByIndex(oldIndex);
    NewRegionInfo = regions->TryGetRegionByIndex(newIndex);
}

} // namespace Quarvel::Events
