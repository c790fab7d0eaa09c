/*
 * Links the level flow to the current holder: a successful start gives a routine handle, which is
 * wrapped into a routine the flow can wait on.
 */
#include "tutorials/TutorialsFlowAdapter.h"

#include "tutorials/TutorialsHolder.h"

namespace Quarvel::Tutorials {

namespace {

// On false the caller's activity stays untouched, whether there is no holder or no tutorial
// started.
template <typename Start>
bool StartAndWait(Engine::Routine& activity, Start start) {
    auto* holder = TutorialsHolder::Current();
    if (!holder) return false;
    Engine::RoutineHandle handle = Engine::InvalidRoutine;
    if (!(holder->*start)(handle)) return false;
    activity = TutorialsHolder::WaitForActivity(handle);
    return true;
}

} // namespace

bool TutorialsFlowAdapter::TryStartLobbyTutorial(Engine::Routine& activity) {
    return StartAndWait(activity, &TutorialsHolder::TryStartLobbyTutorial);
}

bool TutorialsFlowAdapter::TryStartAfterLevelTutorial(Engine::Routine& activity) {
    return StartAndWait(activity, &TutorialsHolder::TryStartAfterLevelTutorial);
}

} // namespace Quarvel::Tutorials
