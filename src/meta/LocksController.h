#pragma once

#include "core/StateController.h"
#include "core/config/defs/LocksInfo.h"
#include "meta/LevelId.h"
#include "meta/LockId.h"
#include "meta/MetaGateways.h"

namespace Quarvel::Core::State {

// State controller "locks": whether a feature is open at the player's current level. It keeps
// nothing in the save and fires nothing when a feature opens; every user asks when it needs to.
class LocksController final : public StateController<LocksController>, public ILocksGateway {
public:
    explicit LocksController(GameState& owner) : StateController<LocksController>(owner) {}

    // Answers the meta-game core's and the level's questions about locks from now on.
    void Init() override;
    void Reset() override;

    // Open from the level of its table entry on; the three goal locks open at the first level
    // that has such a goal. A feature the table lacks throws "cant find levelId by lock id {0}".
    bool IsLocked(LockId lockId) const override;
    bool IsUnlocked(LockId lockId) const { return !IsLocked(lockId); }
    // The table's entry, also for the goal locks.
    const Quarvel::State::Common::LevelId& GetLevelIdByLockId(LockId lockId) const;
    const LocksInfo& Info() const;
};

} // namespace Quarvel::Core::State
