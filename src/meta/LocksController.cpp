/*
 * Decides whether a feature is open by comparing the player's level with the level that opens it.
 * That level comes from the defs table or, for three goal locks, from ProgressController. Init
 * makes the answers available to the meta game through MetaGateways and to the level through
 * LevelServices. No answer is cached, so each question sees the current progress.
 */
#include "meta/LocksController.h"

#include "core/config/defs/DefsController.h"
#include "core/utils/Exceptions.h"
#include "game/level/LevelServices.h"
#include "meta/ProgressController.h"

#include <fmt/format.h>

#include <memory>

namespace Quarvel::Core::State {

using Quarvel::State::Common::LevelId;

namespace {

// The level's view of the locks: whichever controller is live answers; none keeps all open.
class LevelLocks final : public Game::IFeatureLocks {
public:
    bool IsLocked(LockId lock) const override {
        const LocksController* locks = LocksController::Instance();
        return locks && locks->IsLocked(lock);
    }
};

const LocksInfo& EmptyInfo() {
    static const LocksInfo empty;
    return empty;
}

} // namespace

void LocksController::Init() {
    // Not owned: Reset takes it back before the controller goes.
    MetaGateways::SetLocks(std::shared_ptr<ILocksGateway>(std::shared_ptr<void>(), this));
    // Needs no withdrawal in Reset: LevelLocks keeps no pointer to this controller and looks it up
    // for each question.
    Game::LevelServices::Current().Locks = std::make_shared<LevelLocks>();
}

void LocksController::Reset() {
    if (MetaGateways::Locks() == this) MetaGateways::SetLocks(nullptr);
    StateController<LocksController>::Reset();
}

const LocksInfo& LocksController::Info() const {
    const DefsController* defs = DefsController::Instance();
    return defs ? defs->LocksDefs() : EmptyInfo();
}

const LevelId& LocksController::GetLevelIdByLockId(LockId lockId) const {
    const LevelId* found = Info().Locks().Find(lockId);
    if (!found) throw Utils::InvalidOperationException(fmt::format("cant find levelId by lock id {0}", Utils::EnumTraits<LockId>::ToString(lockId)));
    return *found;
}

bool LocksController::IsLocked(LockId lockId) const {
    const ProgressController* progress = ProgressController::Instance();
    // Without a progress controller the player counts as being at level 0-0-0, and the goal locks
    // fall through to the table.
    const LevelId current = progress ? progress->LevelId() : LevelId();
    LevelId target;
    if (progress && lockId == LockId::Emoji) {
        target = progress->FirstLevelWithEmojiGoal();
    } else if (progress && lockId == LockId::Likes) {
        target = progress->FirstLevelWithLikesGoal();
    } else if (progress && lockId == LockId::ClientsGoal) {
        target = progress->FirstLevelWithClientsGoal();
    } else {
        target = GetLevelIdByLockId(lockId);
    }
    // Strictly less, so the feature is open on its target level itself. For target 0-0-12, level
    // 0-0-11 is locked, while 0-0-12 and 1-0-0 are open, as the region is compared first.
    return current < target;
}

} // namespace Quarvel::Core::State
