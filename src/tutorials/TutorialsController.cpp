/*
 * Guards a single slot, CurTutorId, beside a completion record per tutorial. A start fills the
 * slot, and completing or force-stopping empties it. Both act only for the id that holds the slot;
 * for another id they log an error and change nothing.
 */
#include "tutorials/TutorialsController.h"

#include "core/GameState.h"
#include "engine/Log.h"

namespace Quarvel::Tutorials {

namespace {
std::string NameOf(TutorId id) { return Core::Utils::EnumTraits<TutorId>::ToString(id); }
} // namespace

bool TutorialsController::TryStartTutorial(TutorId tutorId, bool allowRepeat) {
    // Also refuses the id that already runs, so a second start of the same tutorial returns false
    // even with allowRepeat.
    if (CurTutorId) return false;
    if (GetOrAddTutorState(tutorId).Completed && !allowRepeat) return false;
    CurTutorId = tutorId;
    return true;
}

void TutorialsController::CompleteTutor(TutorId tutorId) {
    if (!IsCurrent(tutorId)) {
        Engine::Log::Error("CompleteTutor: `{0}` was no active", NameOf(tutorId));
        return;
    }
    // Must come before the reset: ForceMarkCompleted accepts only the current id, so with an empty
    // slot it would log an error and save nothing.
    ForceMarkCompleted(tutorId);
    CurTutorId.reset();
}

void TutorialsController::ForceStopTutor(TutorId tutorId) {
    if (!IsCurrent(tutorId)) {
        Engine::Log::Error("ForceStopTutor: `{0}` was no active", NameOf(tutorId));
        return;
    }
    CurTutorId.reset();
}

void TutorialsController::ForceMarkCompleted(TutorId tutorId) {
    if (!IsCurrent(tutorId)) {
        Engine::Log::Error("ForceMarkCompleted: `{0}` was no active", NameOf(tutorId));
        return;
    }
    GetOrAddTutorState(tutorId).Completed = true;
    Owner.Save();
}

// Records are keyed by the id's text, so changing that text cuts the link to saved completions. A
// miss adds a record, so even IsCompleted can grow the state.
Core::State::TutorState& TutorialsController::GetOrAddTutorState(TutorId tutorId) {
    const std::string id = NameOf(tutorId);
    if (auto* found = state.Tutorials.Find(id)) return *found;
    return state.Tutorials.Set(id, Core::State::TutorState(id));
}

bool TutorialsController::IsCompleted(TutorId tutorId) { return GetOrAddTutorState(tutorId).Completed; }

void TutorialsController::CheatMarkTutorial(TutorId tutorId, bool completed) {
    // Skips the current-id check and leaves CurTutorId alone, so a running tutorial goes on.
    GetOrAddTutorState(tutorId).Completed = completed;
    Owner.Save();
}

bool TutorialsController::IsTutorialActive() {
    const auto* controller = Instance();
    return controller && controller->CurTutorId.has_value();
}

void TutorialsController::Load(const pugi::xml_node& node) { state.Load(node); }

void TutorialsController::Save(pugi::xml_node& element) { state.Save(element); }

void TutorialsController::Reset() {
    CurTutorId.reset();
    Core::StateController<TutorialsController>::Reset();
}

} // namespace Quarvel::Tutorials
