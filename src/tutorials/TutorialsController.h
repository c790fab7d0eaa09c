#pragma once

#include "core/StateController.h"
#include "core/persistence/CoreStates.h"
#include "tutorials/TutorId.h"

#include <optional>

namespace Quarvel::Tutorials {

// State controller "tutorials": which tutorial runs now (never saved) and which ones are
// completed (saved at once). At most one tutorial runs in the whole game.
class TutorialsController final : public Core::StateController<TutorialsController> {
public:
    explicit TutorialsController(Core::GameState& owner) : Core::StateController<TutorialsController>(owner) {}

    std::optional<TutorId> CurTutorId;

    // True for the running tutorial's caller; false while another runs or a completed one may
    // not repeat. Nothing is saved.
    bool TryStartTutorial(TutorId tutorId, bool allowRepeat);
    // The running tutorial ends completed (saved while it is still the running one).
    void CompleteTutor(TutorId tutorId);
    // The running tutorial ends, not completed.
    void ForceStopTutor(TutorId tutorId);
    // The running tutorial is saved as completed and goes on running.
    void ForceMarkCompleted(TutorId tutorId);

    Core::State::TutorState& GetOrAddTutorState(TutorId tutorId);
    bool IsCompleted(TutorId tutorId);
    // Debug only.
    void CheatMarkTutorial(TutorId tutorId, bool completed);

    // Whether any tutorial runs; false without a game state (what the level and the back key ask).
    static bool IsTutorialActive();

    void Load(const pugi::xml_node& node) override;
    void Save(pugi::xml_node& element) override;
    void Reset() override;

    const Core::State::Tutorials::State& Record() const { return state; }

private:
    bool IsCurrent(TutorId tutorId) const { return CurTutorId && *CurTutorId == tutorId; }

    Core::State::Tutorials::State state;
};

} // namespace Quarvel::Tutorials
