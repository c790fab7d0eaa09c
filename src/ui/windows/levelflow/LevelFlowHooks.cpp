/*
 * Sends the level-flow windows' calls to whoever registered for them, with one shared object per
 * hook type in a ResettableSlot. Level start and quit try the set calls first and fall back to the
 * LevelStarter instance. The drone query and the doubling ad have no fallback and answer false or
 * null.
 */
#include "ui/windows/levelflow/LevelFlowHooks.h"

#include "game/flow/LevelStarter.h"
#include "meta/ResettableSlot.h"

namespace Quarvel::UI {

namespace {
using Core::State::ResettableSlot;
using DroneQuery = std::function<bool()>;
} // namespace

void LevelFlowHooks::SetStarter(StarterCalls calls) {
    // Read before the move below empties the functions. One filled function is enough to store the
    // set; the call left empty still goes to the LevelStarter.
    const bool any = calls.StartLevel || calls.OnLevelQuit;
    ResettableSlot<const StarterCalls>::Set(any ? std::make_shared<const StarterCalls>(std::move(calls)) : nullptr);
}

bool LevelFlowHooks::StartLevel() {
    if (const auto* calls = ResettableSlot<const StarterCalls>::Get(); calls && calls->StartLevel) {
        calls->StartLevel();
        return true;
    }
    auto starter = Game::LevelStarter::Instance();
    if (!starter) return false;
    starter->StartLevel();
    return true;
}

bool LevelFlowHooks::OnLevelQuit() {
    if (const auto* calls = ResettableSlot<const StarterCalls>::Get(); calls && calls->OnLevelQuit) {
        calls->OnLevelQuit();
        return true;
    }
    auto starter = Game::LevelStarter::Instance();
    if (!starter) return false;
    starter->OnLevelQuit();
    return true;
}

void LevelFlowHooks::SetDroneApplying(DroneQuery query) {
    ResettableSlot<const DroneQuery>::Set(query ? std::make_shared<const DroneQuery>(std::move(query)) : nullptr);
}

bool LevelFlowHooks::IsDroneApplying() {
    const auto* query = ResettableSlot<const DroneQuery>::Get();
    return query && (*query)();
}

void LevelFlowHooks::SetDoublingAd(std::shared_ptr<IDoublingAd> ad) { ResettableSlot<IDoublingAd>::Set(std::move(ad)); }
IDoublingAd* LevelFlowHooks::DoublingAd() { return ResettableSlot<IDoublingAd>::Get(); }

} // namespace Quarvel::UI
