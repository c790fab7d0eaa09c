/*
 * Keeps the start, quit, drone and ad hooks in slots chosen by type and answers false or null
 * where nothing is set. There is no second place to look, so the returned bool is how a caller
 * learns that nothing ran.
 */
#include "ui/windows/levelflow/LevelFlowSeams.h"

#include "meta/ResettableSlot.h"

namespace Quarvel::UI {

namespace {
using Core::State::ResettableSlot;
using DroneQuery = std::function<bool()>;
} // namespace

void LevelFlowSeams::SetStarter(StarterCalls calls) {
    const bool any = calls.StartLevel || calls.OnLevelQuit;
    ResettableSlot<const StarterCalls>::Set(any ? std::make_shared<const StarterCalls>(std::move(calls)) : nullptr);
}

bool LevelFlowSeams::StartLevel() {
    const auto* calls = ResettableSlot<const StarterCalls>::Get();
    // A set with just OnLevelQuit filled is stored too, so the function is tested as well as the
    // set; calling an empty std::function would throw.
    if (!calls || !calls->StartLevel) return false;
    calls->StartLevel();
    return true;
}

bool LevelFlowSeams::OnLevelQuit() {
    const auto* calls = ResettableSlot<const StarterCalls>::Get();
    if (!calls || !calls->OnLevelQuit) return false;
    calls->OnLevelQuit();
    return true;
}

void LevelFlowSeams::SetDroneApplying(DroneQuery query) {
    ResettableSlot<const DroneQuery>::Set(query ? std::make_shared<const DroneQuery>(std::move(query)) : nullptr);
}

bool LevelFlowSeams::IsDroneApplying() {
    const auto* query = ResettableSlot<const DroneQuery>::Get();
    return query && (*query)();
}

void LevelFlowSeams::SetDoublingAd(std::shared_ptr<IDoublingAd> ad) { ResettableSlot<IDoublingAd>::Set(std::move(ad)); }
IDoublingAd* LevelFlowSeams::DoublingAd() { return ResettableSlot<IDoublingAd>::Get(); }

} // namespace Quarvel::UI
