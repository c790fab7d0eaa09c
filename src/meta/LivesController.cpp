/*
 * Keeps the count of lives, the restore timer and the unlimited period in one saved state. Update
 * turns finished restore periods into lives and ends the unlimited mode; the other calls take or
 * give lives directly. Changes are announced through EventManager and saved through the owner.
 * Limits and times are read from the defs at each use. After Load has repaired the stored values,
 * PostLoad gives the restore timer its configured length.
 */
#include "meta/LivesController.h"

#include "core/GameState.h"
#include "core/config/defs/DefsController.h"
#include "engine/Log.h"
#include "events/EventManager.h"
#include "events/MetaEvents.h"
#include "meta/LocksController.h"

#include <algorithm>
#include <memory>

namespace Quarvel::Core::State {

using Ostrel::Events::EventManager;

namespace {

const LivesDefs& Defs() {
    // Static, so the returned reference stays valid when there is no defs controller.
    static const LivesDefs defaults;
    const DefsController* defs = DefsController::Instance();
    return defs ? defs->DefsHolder().LivesDefs : defaults;
}

} // namespace

std::int32_t LivesController::MaxLives() const { return Defs().MaxLives; }
LivesController::TimeDelta LivesController::LiveRestoreTime() const { return Defs().LiveRestoreTime; }
PriceInfo LivesController::LivePrice() const { return Defs().LivePrice; }

LivesController::TimeDelta LivesController::LiveTimer() const { return IsMaxLives() ? TimeDelta::Zero() : state.LiveTimer.NextTickDelta(); }

LivesController::TimeDelta LivesController::UnlimitedTimer() const {
    return state.IsUnlimited ? state.UnlimitedTimer.NextTickDelta() : TimeDelta::Zero();
}

bool LivesController::IsTimerAvailable() { return OffTimer::IsAvailable(); }

std::int32_t LivesController::Clamp(std::int64_t lives) const {
    // The 64-bit argument lets callers add or subtract before clamping without overflow. The inner
    // max keeps the upper bound at 0 or more, as std::clamp needs bounds in order.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(lives, 0, std::max(0, MaxLives())));
}

void LivesController::AnnounceCount() const { EventManager::Fire(Events::Lives_CountChange(state.Lives)); }

void LivesController::AnnounceTimer() const { EventManager::Fire(Events::Lives_TimerChange(IsTimerAvailable(), LiveTimer())); }

void LivesController::Init() {
    // Not owned: Reset takes it back before the controller goes.
    MetaGateways::SetLives(std::shared_ptr<ILivesGateway>(std::shared_ptr<void>(), this));
}

void LivesController::PostInit() {
    // Negative means no count yet; a player who has used up all lives has 0 and is not refilled
    // here.
    if (state.Lives < 0) state.Lives = MaxLives();
}

void LivesController::Reset() {
    // Clears only its own registration, so a gateway set by someone else since stays in place.
    if (MetaGateways::Lives() == this) MetaGateways::SetLives(nullptr);
    state = Lives::State();
    StateController<LivesController>::Reset();
}

void LivesController::Load(const pugi::xml_node& node) {
    state.Load(node);
    if (const std::int32_t clamped = Clamp(state.Lives); clamped != state.Lives) {
        Engine::Log::Warning("LivesController.Load() lives {0} outside 0..{1}: {2} is kept", state.Lives, MaxLives(), clamped);
        state.Lives = clamped;
    }
    if (state.LiveTimer.DeltaTime.Span < 0) {
        Engine::Log::Warning("LivesController.Load() restore timer length {0} is below 0: no timer", state.LiveTimer.DeltaTime.ToString());
        state.LiveTimer.Stop();
    }
    if (state.UnlimitedTimer.DeltaTime.Span < 0) {
        Engine::Log::Warning("LivesController.Load() unlimited timer length {0} is below 0: no timer", state.UnlimitedTimer.DeltaTime.ToString());
        state.UnlimitedTimer.Stop();
    }
    if (state.IsUnlimited && !state.UnlimitedTimer.IsActive()) {
        // Without a period nothing would ever end it.
        Engine::Log::Warning("LivesController.Load() unlimited without a running timer: not unlimited");
        state.IsUnlimited = false;
    }
    AnnounceCount();
    AnnounceTimer();
}

// A running timer keeps its start and takes the configured length; an idle one starts now, even at
// full lives. DropLive restarts it with the first life lost, so no life comes early.
void LivesController::PostLoad() { state.LiveTimer.PostInit(LiveRestoreTime()); }

void LivesController::Save(pugi::xml_node& element) { state.Save(element); }

void LivesController::DropLive() {
    if (state.IsUnlimited) return;
    // The first levels, played before the lobby opens, cost nothing.
    if (const LocksController* locks = LocksController::Instance(); locks && locks->IsLocked(LockId::MainMenu)) return;
    // The first life lost starts the count-down.
    if (IsMaxLives()) state.LiveTimer.Start(LiveRestoreTime());
    // Must follow the full check above, which needs the count before the loss. With a maximum of
    // 5, going from 5 to 4 starts the timer, while 4 to 3 leaves it running; 0 stays 0.
    state.Lives = Clamp(static_cast<std::int64_t>(state.Lives) - 1);
    AnnounceCount();
    AnnounceTimer();
    Owner.Save();
}

void LivesController::RestoreDroppedLive() {
    // While unlimited, DropLive takes nothing, so there is nothing to give back.
    if (state.IsUnlimited) return;
    state.Lives = Clamp(static_cast<std::int64_t>(state.Lives) + 1);
    AnnounceCount();
    AnnounceTimer();
    Owner.Save();
}

void LivesController::AddLive() {
    // At the maximum nothing changes, so nothing is announced or saved.
    if (IsMaxLives()) return;
    state.Lives = Clamp(static_cast<std::int64_t>(state.Lives) + 1);
    AnnounceCount();
    Owner.Save();
}

void LivesController::AddUnlimitedTime(TimeDelta span) {
    // Time adds up: 30 minutes on top of a 60-minute period make 90, counted from the old start.
    const TimeDelta length = state.UnlimitedTimer.DeltaTime + span;
    // Tested before the new length is set; afterwards an idle timer would look active and keep its
    // old start.
    if (!state.UnlimitedTimer.IsActive()) state.UnlimitedTimer.ResetToCurrent();
    state.UnlimitedTimer.UpdateDelta(length);
    state.IsUnlimited = true;
    // Also saves the new period, so the fields above must be set first.
    RestoreAllLives();
}

void LivesController::RestoreAllLives() {
    state.Lives = MaxLives();
    state.LiveTimer.Stop();
    AnnounceCount();
    Owner.Save();
}

void LivesController::Update() {
    // Comes before the restore timer: ending the period fills the lives and stops that timer, so
    // its check below then yields 0.
    if (state.UnlimitedTimer.Check() > 0) {
        state.IsUnlimited = false;
        // Check only moves the start on. Left in place, the timer would begin another period, and
        // a later AddUnlimitedTime would add to the old length.
        state.UnlimitedTimer = OffTimer();
        RestoreAllLives();
    }
    if (const int periods = state.LiveTimer.Check(); periods > 0) {
        // Several periods may have passed at once: 1 life and 3 periods give 4, and 4 lives and 3
        // periods stop at a maximum of 5.
        state.Lives = Clamp(static_cast<std::int64_t>(state.Lives) + periods);
        AnnounceCount();
        Owner.Save();
    }
    // Fired on each update, also without a change, so that listeners can follow the countdown.
    AnnounceTimer();
}

} // namespace Quarvel::Core::State
