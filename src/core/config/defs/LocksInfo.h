#pragma once

#include "core/utils/OrderedMap.h"
#include "meta/LevelId.h"
#include "meta/LockId.h"

namespace Quarvel::Configs {
struct LocksConfigData;
}

namespace Quarvel::Core::State {

// The level from which each feature is open.
class LocksInfo {
public:
    const Utils::OrderedMap<LockId, Quarvel::State::Common::LevelId>& Locks() const { return _locks; }

    // A copy of the configured table.
    static LocksInfo FromConfigData(const ::Quarvel::Configs::LocksConfigData& data);

private:
    Utils::OrderedMap<LockId, Quarvel::State::Common::LevelId> _locks;
};

} // namespace Quarvel::Core::State
