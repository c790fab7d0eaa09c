#pragma once

#include "core/PauseController.h"
#include "engine/GameObject.h"
#include "meta/BoostersController.h"
#include "meta/LivesController.h"
#include "meta/LocksController.h"
#include "meta/MetaWorld.h"
#include "meta/ProgressController.h"
#include "tutorials/ACondition.h"
#include "tutorials/ATutorialStep.h"
#include "tutorials/TutorialExecutor.h"
#include "tutorials/TutorialHandlers.h"
#include "tutorials/TutorialsController.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace QuarvelTest {

// A condition a test sets.
class FakeCondition final : public Quarvel::Tutorials::ACondition {
public:
    bool Value = true;
    int Asked = 0;
    bool IsDone() override {
        ++Asked;
        return Value;
    }
};

// A step that waits until the test lets it go, or throws when told.
class FakeStep final : public Quarvel::Tutorials::ATutorialStep {
public:
    bool Done = false;
    bool FailInExecute = false;
    bool FailWhileWaiting = false;
    Engine::Routine Execute() override {
        if (FailInExecute) throw std::runtime_error("no such node 'Window/Missing'");
        return Wait();
    }

private:
    Engine::Routine Wait() {
        while (!Done) {
            if (FailWhileWaiting) throw std::runtime_error("the target went away");
            co_await Engine::NextFrame{};
        }
    }
};

// Every handler interface, each call journaled with the object's name; a phase named in FailOn
// throws.
class JournalingHandler final : public Engine::Component,
                                public Quarvel::Tutorials::ITutorialStartHandler,
                                public Quarvel::Tutorials::ITutorialCompleteHandler,
                                public Quarvel::Tutorials::IStartStepHandler,
                                public Quarvel::Tutorials::ICompleteStepHandler {
public:
    Journal* Into = nullptr;
    std::string FailOn;
    std::function<void()> OnNote;
    void BeforeTutorialStart() override { Note("tutorial start"); }
    void AfterTutorialComplete() override { Note("tutorial complete"); }
    void BeforeStepStart() override { Note("step start"); }
    void AfterStepComplete() override { Note("step complete"); }

private:
    void Note(const std::string& what) {
        if (Into && GetGameObject()) Into->push_back(GetGameObject()->Name() + ": " + what);
        if (OnNote) OnNote();
        if (what == FailOn) throw std::runtime_error("handler failed: " + what);
    }
};

// The definitions, the clock, the balance and the tutorials with the controllers the steps and
// handlers ask (pause, locks, lives, boosters, progress), over the shipped content.
class TutorialsWorld : public MetaWorld {
protected:
    using TutorId = Quarvel::Tutorials::TutorId;
    using TutorialExecutor = Quarvel::Tutorials::TutorialExecutor;
    using TutorialsController = Quarvel::Tutorials::TutorialsController;

    void AddRows(GameState::Registrations& rows) override {
        namespace S = Quarvel::Core::State;
        rows.push_back(GameState::Constructed<Quarvel::Core::PauseController>("pause"));
        rows.push_back(GameState::Constructed<S::LocksController>("locks"));
        rows.push_back(GameState::Constructed<S::LivesController>("lives"));
        rows.push_back(GameState::Constructed<TutorialsController>("tutorials"));
        rows.push_back(GameState::Constructed<S::BoostersController>("boosters"));
        rows.push_back(GameState::Constructed<S::ProgressController>("progress"));
    }

    static TutorialsController& Tutorials() { return *TutorialsController::Instance(); }

    // An executor with a condition and `steps` fake steps (children "Step0".."StepN"), each with
    // a journaling handler, and a journaling handler of its own.
    struct Built {
        std::shared_ptr<Engine::GameObject> Object;
        std::shared_ptr<TutorialExecutor> Executor;
        std::shared_ptr<FakeCondition> Condition;
        std::shared_ptr<JournalingHandler> Handler;
        std::vector<std::shared_ptr<FakeStep>> Steps;
        std::vector<std::shared_ptr<JournalingHandler>> StepHandlers;
    };
    // `beforeWake` adds what must be there when the components wake (authored components are).
    Built MakeTutorial(const std::string& name, TutorId id, int steps, bool repeatable = false, Engine::GameObject* parent = nullptr,
                       const std::function<void(Built&)>& beforeWake = {}) {
        Built built;
        built.Object = Engine::GameObject::Create(name, parent);
        built.Object->SetActive(false);
        built.Condition = built.Object->AddComponent<FakeCondition>();
        built.Executor = built.Object->AddComponent<TutorialExecutor>();
        built.Handler = built.Object->AddComponent<JournalingHandler>();
        built.Handler->Into = &Events;
        built.Executor->tutorId = id;
        built.Executor->repeatable = repeatable;
        built.Executor->startCondition = built.Condition;
        for (int i = 0; i < steps; ++i) {
            auto stepObject = Engine::GameObject::Create(name + ".Step" + std::to_string(i), built.Object.get());
            auto step = stepObject->AddComponent<FakeStep>();
            auto handler = stepObject->AddComponent<JournalingHandler>();
            handler->Into = &Events;
            built.Steps.push_back(step);
            built.StepHandlers.push_back(handler);
            built.Executor->steps.push_back(step);
        }
        if (beforeWake) beforeWake(built);
        built.Object->SetActive(true);
        return built;
    }

    Journal Events;
};

} // namespace QuarvelTest
