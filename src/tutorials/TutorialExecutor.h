#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"
#include "tutorials/ACondition.h"
#include "tutorials/ATutorialStep.h"
#include "tutorials/TutorId.h"
#include "tutorials/TutorialHandlers.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace Quarvel::Tutorials {

// One tutorial: its id, its start condition and its ordered steps, run by one routine on this
// object. Handlers beside it run before the first step and after the last one (and on a forced
// stop). An error inside the routine force-stops the tutorial, so it never stays active.
class TutorialExecutor : public Engine::Component {
public:
    TutorId tutorId = TutorId::Invalid;
    bool repeatable = false;
    std::shared_ptr<ACondition> startCondition;
    std::vector<std::shared_ptr<ATutorialStep>> steps;

    // Asks the condition (also while another tutorial runs), then the controller; on success
    // the routine has made its first move when this returns.
    bool TryStartTutorial();
    // Ends a started and not completed tutorial without completing it.
    bool TryForceStop();

    TutorId GetTutorId() const { return tutorId; }
    // The step routine's handle: it ends when the tutorial completes or is stopped.
    Engine::RoutineHandle GetCurActivity() const { return execution; }
    bool IsStarted() const { return isStarted; }
    bool IsCompleted() const { return isCompleted; }
    bool IsExecuting() const { return isStarted && !isCompleted; }
    std::shared_ptr<ATutorialStep> CurStep() const { return curStep; }

    // True while a forced stop runs the complete handlers (they may hold back what only a
    // completed step should do).
    static bool IsForceStopping() { return forceStopDepth > 0; }

protected:
    void Awake() override { CollectHandlers(); }
    // The routine stops with the object; the tutorial must not stay active behind it.
    void OnDisable() override;
    void OnDestroy() override;

private:
    void CollectHandlers();
    Engine::Routine ExecuteAllSteps();
    // The forced stop's work; the routine itself ends on its own when it calls this.
    void ForceStop(bool stopRoutine);
    // `ours`: the failing run is still the current one (else only the log).
    void Abort(const std::string& where, const std::exception_ptr& error, bool ours);
    std::string Name() const;

    bool collected = false;
    bool isStarted = false;
    bool isCompleted = false;
    bool stopping = false;
    std::uint64_t runNumber = 0;
    Engine::RoutineHandle execution = Engine::InvalidRoutine;
    std::shared_ptr<ATutorialStep> curStep;
    std::vector<std::shared_ptr<ITutorialStartHandler>> startHandlers;
    std::vector<std::shared_ptr<ITutorialCompleteHandler>> completeHandlers;

    static inline int forceStopDepth = 0;
};

} // namespace Quarvel::Tutorials
