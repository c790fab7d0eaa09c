/*
 * Keeps the game clock in the slot for const IGameClock; Set and Current must name that same type
 * to share it.
 */
#include "meta/GameClock.h"

#include "meta/ResettableSlot.h"

namespace Quarvel::Core::State {

void GameClock::Set(std::shared_ptr<const IGameClock> clock) { ResettableSlot<const IGameClock>::Set(std::move(clock)); }

const IGameClock* GameClock::Current() { return ResettableSlot<const IGameClock>::Get(); }

} // namespace Quarvel::Core::State
