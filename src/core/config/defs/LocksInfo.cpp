/*
 * Builds the lock table from the configuration data as its own copy, which stays usable after that
 * data is gone.
 */
#include "core/config/defs/LocksInfo.h"

#include "core/config/LocksDefsAsset.h"
#include "core/utils/EnumerableUtils.h"

namespace Quarvel::Core::State {

LocksInfo LocksInfo::FromConfigData(const ::Quarvel::Configs::LocksConfigData& data) {
    LocksInfo info;
    info._locks = Ostrel::Utils::EnumerableUtils::CloneDict(data.Locks);
    return info;
}

} // namespace Quarvel::Core::State
