#include "tutorials/TutorialExecutor.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "tutorials/TutorialsController.h"

#include <stdexcept>

namespace Quarvel::Tutorials {

namespace {

std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

// Runs a step's routine and keeps what it throws, so the executor can stop its tutorial
// instead of the runner silently dropping the whole routine.
class GuardedSteps final : public Engine::IEnumerator {
public:
    GuardedSteps(Engine::Routine routine, std::shared_ptr<std::exception_ptr> error) : _routine(std::move(routine)), _error(std::move(error)) {}
    bool MoveNext() override {
        try {
            return _routine.Step();
        } catch (...) {
            *_error = std::current_exception();
            return false;
        }
    }

private:
    Engine::Routine _routine;
    std::shared_ptr<std::exception_ptr> _error;
};

} // namespace

std::string TutorialExecutor::Name() const { return GetGameObject() ? GetGameObject()->Name() : std::string(); }

void TutorialExecutor::CollectHandlers() {
    if (collected || !GetGameObject()) return;
    collected = true;
    startHandlers = Tutorials::CollectHandlers<ITutorialStartHandler>(*GetGameObject());
    completeHandlers = Tutorials::CollectHandlers<ITutorialCompleteHandler>(*GetGameObject());
}

bool TutorialExecutor::TryStartTutorial() {
    if (!startCondition) throw std::logic_error("TutorialExecutor `" + Name() + "` has no start condition");
    if (!startCondition->IsDone()) return false;
    auto* controller = TutorialsController::Instance();
    if (!controller || !controller->TryStartTutorial(tutorId, repeatable)) return false;
    CollectHandlers();
    isStarted = true;
    // A repeatable tutorial runs again on this object: its earlier completion must not keep a
    // forced stop from acting on the new run.
    isCompleted = false;
    execution = Engine::InvalidRoutine;
    // The routine may complete inside StartRoutine (no steps): `execution` then names a routine
    // that has already ended.
    execution = StartRoutine(ExecuteAllSteps());
    Engine::Log::Info("TutorialExecutor `{0}` started", Name());
    return true;
}

namespace {
// Runs each handler in order; the first failure ends the walk and is handed back.
template <typename H, typename Call>
std::exception_ptr RunAll(const std::vector<std::shared_ptr<H>>& handlers, Call call) {
    for (const auto& handler : handlers) {
        try {
            call(*handler);
        } catch (...) {
            return std::current_exception();
        }
    }
    return nullptr;
}
} // namespace

Engine::Routine TutorialExecutor::ExecuteAllSteps() {
    // A handler may stop this run (or a stop and a new start may happen) while it is called;
    // the routine then ends without touching the steps again.
    const std::uint64_t run = ++runNumber;
    const auto stillRunning = [this, run] { return isStarted && runNumber == run; };
    std::exception_ptr error = RunAll(startHandlers, [](ITutorialStartHandler& h) { h.BeforeTutorialStart(); });
    if (error) {
        Abort("its start", error, stillRunning());
        co_return;
    }
    if (!stillRunning()) co_return;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const auto step = steps[i];
        curStep = step;
        const std::string where = "step #" + std::to_string(i);
        if (!step) {
            Abort(where, std::make_exception_ptr(std::runtime_error("the step is missing")), stillRunning());
            co_return;
        }
        Engine::Log::Info("{0} step #{1} {2}", Name(), i, step->GetGameObject() ? step->GetGameObject()->Name() : "");
        auto failure = std::make_shared<std::exception_ptr>();
        std::unique_ptr<Engine::IEnumerator> wait;
        try {
            step->BeforeStepStart();
            if (stillRunning()) wait = std::make_unique<GuardedSteps>(step->Execute(), failure);
        } catch (...) {
            *failure = std::current_exception();
        }
        if (!*failure && !stillRunning()) co_return;
        if (wait) co_await std::move(wait);
        if (!*failure) {
            try {
                step->AfterStepComplete();
            } catch (...) {
                *failure = std::current_exception();
            }
        }
        if (*failure) {
            Abort(where, *failure, stillRunning());
            co_return;
        }
        if (!stillRunning()) co_return;
    }
    error = RunAll(completeHandlers, [](ITutorialCompleteHandler& h) { h.AfterTutorialComplete(); });
    if (error) {
        Abort("its end", error, stillRunning());
        co_return;
    }
    if (!stillRunning()) co_return;
    curStep.reset();
    isCompleted = true;
    Engine::Log::Info("TutorialExecutor `{0}` completed", Name());
    if (auto* controller = TutorialsController::Instance()) controller->CompleteTutor(tutorId);
}

void TutorialExecutor::Abort(const std::string& where, const std::exception_ptr& error, bool ours) {
    Engine::Log::Error("TutorialExecutor `{0}` failed at {1}: {2}", Name(), where, Describe(error));
    if (!ours || !isStarted || isCompleted) return;
    ForceStop(false);
    Engine::Log::Info("TutorialExecutor `{0}` forced stop", Name());
}

bool TutorialExecutor::TryForceStop() {
    if (!isStarted || isCompleted || stopping) return false;
    ForceStop(true);
    Engine::Log::Info("TutorialExecutor `{0}` forced stop", Name());
    return true;
}

void TutorialExecutor::ForceStop(bool stopRoutine) {
    stopping = true;
    ++forceStopDepth;
    if (auto* controller = TutorialsController::Instance()) controller->ForceStopTutor(tutorId);
    if (stopRoutine && execution != Engine::InvalidRoutine && Engine::Application::Exists()) StopRoutine(execution);
    // Every undo runs, each failure logged: a broken handler must not leave the game paused.
    if (auto step = std::exchange(curStep, nullptr)) step->AfterStepCompleteEach();
    for (const auto& handler : completeHandlers) {
        if (IsDestroyedHandler(handler)) continue;
        try {
            handler->AfterTutorialComplete();
        } catch (const std::exception& e) {
            Engine::Log::Error("TutorialExecutor `{0}` AfterTutorialComplete: {1}", Name(), e.what());
        }
    }
    isStarted = false;
    --forceStopDepth;
    stopping = false;
}

void TutorialExecutor::OnDisable() { TryForceStop(); }

void TutorialExecutor::OnDestroy() { TryForceStop(); }

} // namespace Quarvel::Tutorials
