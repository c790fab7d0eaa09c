/*
 * Exercises the dependency container: bindings and lifetimes, parent and child lookup, error
 * texts, per-frame ticking, and the project and scene contexts built on top. Constructors append
 * to a shared log, which lets the tests check when and in what order things are built. Ticking
 * starts with Start and runs either through the application's frames or by calling Tick directly.
 * Several tickables end a container from inside its own or another's walk, so they reach their
 * target through static pointers the test sets first. The fixture clears the log before a test and
 * shuts the application down after it.
 */
#include "engine/di/Container.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/di/ProjectContext.h"
#include "engine/di/SceneContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::DI::Container;
using Engine::DI::ResolveError;

// Holds the construction log in a function-local static, so it exists by the time any constructor
// first writes to it. It outlives single tests, which is why SetUp clears it.
std::vector<std::string>& Built() {
    static std::vector<std::string> built;
    return built;
}

class IService {
public:
    virtual ~IService() = default;
    virtual int Value() const = 0;
};
class IOther {
public:
    virtual ~IOther() = default;
};

// Serves two unrelated interfaces from one object. With two polymorphic bases, an IOther pointer
// to it may differ in address from a Service pointer.
class Service final : public IService, public IOther {
public:
    using Interfaces = Engine::DI::Interfaces<IService, IOther>;
    Service() { Built().push_back("Service"); }
    int Value() const override { return 7; }
};

// The Inject list names the dependencies in the order of the constructor's parameters. One is
// taken by reference and one as a shared pointer, to cover both forms.
class Client {
public:
    using Inject = Engine::DI::Inject<IService&, std::shared_ptr<IOther>>;
    Client(IService& service, std::shared_ptr<IOther> other) : Service(service), Other(std::move(other)) { Built().push_back("Client"); }
    // Does not keep the service alive, so the container that owns it must outlive the use of this
    // reference.
    IService& Service;
    std::shared_ptr<IOther> Other;
};

// A -> B -> A
class CycleB;
class CycleA {
public:
    using Inject = Engine::DI::Inject<std::shared_ptr<CycleB>>;
    explicit CycleA(std::shared_ptr<CycleB>) {}
};
class CycleB {
public:
    using Inject = Engine::DI::Inject<std::shared_ptr<CycleA>>;
    explicit CycleB(std::shared_ptr<CycleA>) {}
};

// Its message has to appear at the end of the ResolveError that wraps it.
class Failing {
public:
    Failing() { throw std::runtime_error("no disk"); }
};

class Counter final : public Engine::DI::ITickable {
public:
    using Interfaces = Engine::DI::Interfaces<Engine::DI::ITickable>;
    Counter() { Built().push_back("Counter"); }
    void Tick() override { ++Ticks; }
    int Ticks = 0;
};

class Made {
public:
    explicit Made(int value) : Value(value) {}
    int Value;
};
// Gets its own dependency from the container, then makes the product: with a Service bound, Create
// yields 7 * 2 = 14.
class MadeFactory {
public:
    using Inject = Engine::DI::Inject<IService&>;
    explicit MadeFactory(IService& service) : _service(service) {}
    std::shared_ptr<Made> Create() { return std::make_shared<Made>(_service.Value() * 2); }

private:
    IService& _service;
};

class ContainerTest : public ::testing::Test {
protected:
    void SetUp() override { Built().clear(); }
    // Also drops the project context and its installer, so one test's bindings do not reach the
    // next.
    void TearDown() override { Engine::Application::Shutdown(); }
};

TEST_F(ContainerTest, SingleIsSharedByAllItsContractsAndTransientIsNew) {
    Container c;
    c.BindInterfacesAndSelfTo<Service>().AsSingle();
    c.Bind<Client>().AsTransient();

    auto a = c.Resolve<Client>();
    auto b = c.Resolve<Client>();
    EXPECT_NE(a, b);
    EXPECT_EQ(&a->Service, c.Resolve<IService>().get());
    // The cast adjusts the Service pointer to its IOther part before comparing; a comparison of
    // raw addresses could differ for the same object.
    EXPECT_EQ(a->Other.get(), static_cast<IOther*>(c.Resolve<Service>().get()));
    EXPECT_EQ(a->Service.Value(), 7);
    // One Service for two Clients, and it comes first because it is a constructor argument of
    // Client.
    EXPECT_EQ(Built(), (std::vector<std::string>{"Service", "Client", "Client"}));
}

TEST_F(ContainerTest, LazySinglesAreBuiltOnFirstRequestAndNonLazyOnStart) {
    Container c;
    c.BindInterfacesTo<Service>().AsSingle();
    c.BindInterfacesTo<Counter>().AsSingle().NonLazy();
    // Binding builds nothing, not even for NonLazy, which waits for Start.
    EXPECT_TRUE(Built().empty());
    c.Start();
    EXPECT_EQ(Built(), std::vector<std::string>{"Counter"});
    c.Resolve<IService>();
    EXPECT_EQ(Built(), (std::vector<std::string>{"Counter", "Service"}));
}

TEST_F(ContainerTest, FactoriesMethodsAndInstances) {
    Container c;
    c.Bind<IService>().To<Service>().AsSingle();
    c.Bind<Made>().FromFactory<MadeFactory>().AsSingle();
    int calls = 0;
    // The method receives the container it was bound in and can query it. It has no AsSingle, so
    // it runs again for a second Resolve.
    c.Bind<IOther>().FromMethod([&calls](Container& owner) {
        ++calls;
        EXPECT_TRUE(owner.HasBinding<IService>());
        return std::make_shared<Service>();
    });
    auto instance = std::make_shared<Made>(3);
    // The child binds Made itself and leaves IService to its parent, which covers both an
    // overridden and an inherited contract.
    Container child(&c);
    child.Bind<Made>().FromInstance(instance);

    EXPECT_EQ(c.Resolve<Made>()->Value, 14);
    // AsSingle keeps the factory's product, so Create is not run again for the second request.
    EXPECT_EQ(c.Resolve<Made>(), c.Resolve<Made>());
    c.Resolve<IOther>();
    c.Resolve<IOther>();
    EXPECT_EQ(calls, 2);                                         // transient by default
    EXPECT_EQ(child.Resolve<Made>(), instance);                  // the child's own binding first
    EXPECT_EQ(child.Resolve<IService>(), c.Resolve<IService>()); // the parent's single
}

TEST_F(ContainerTest, ErrorsNameTheTypes) {
    Container c;
    c.Bind<CycleA>().AsSingle();
    c.Bind<CycleB>().AsSingle();
    c.Bind<Failing>().AsSingle();

    struct Case {
        // Deferred in a function so that the throw happens inside the loop's try block.
        std::function<void()> Call;
        std::string Message;
    };
    const std::vector<Case> cases = {
        {[&] { c.Resolve<IService>(); }, "Container.Resolve() no binding for (anonymous namespace)::IService"},
        {[&] { c.Resolve<CycleA>(); },
         "Container.Resolve() circular dependency: (anonymous namespace)::CycleA -> (anonymous namespace)::CycleB -> (anonymous namespace)::CycleA"},
        {[&] { c.Resolve<Failing>(); },
         "Container.Resolve() building (anonymous namespace)::Failing for (anonymous namespace)::Failing failed: no disk"},
    };
    for (const auto& test : cases) {
        try {
            test.Call();
            ADD_FAILURE() << "no error for " << test.Message;
        } catch (const ResolveError& e) {
            EXPECT_EQ(std::string(e.what()), test.Message);
        }
    }
    // The missing binding that makes Resolve throw gives null here.
    EXPECT_EQ(c.TryResolve<IService>(), nullptr);
    // A failed build leaves nothing behind: the chain is clear for the next request.
    EXPECT_THROW(c.Resolve<CycleB>(), ResolveError);

    // Two bindings for one contract make a single Resolve ambiguous, while ResolveAll returns
    // both.
    Container twice;
    twice.Bind<IService>().To<Service>();
    twice.Bind<IService>().To<Service>();
    EXPECT_THROW(twice.Resolve<IService>(), ResolveError);
    EXPECT_EQ(twice.ResolveAll<IService>().size(), 2u);
}

TEST_F(ContainerTest, TickablesRunInTheFrameOnceStarted) {
    auto c = std::make_unique<Container>();
    c->BindInterfacesAndSelfTo<Counter>().AsSingle();
    auto& app = Engine::Application::Instance();
    // These two frames pass before Start and must not count, which leaves 3 ticks out of 5 frames.
    app.RunFrames(2);
    c->Start();
    app.RunFrames(3);
    EXPECT_EQ(c->Resolve<Counter>()->Ticks, 3);
    // Shares ownership, so the count can still be read after the container is gone.
    auto counter = c->Resolve<Counter>();
    c.reset(); // a released container ticks no more
    app.RunFrames(2);
    EXPECT_EQ(counter->Ticks, 3);
}

// Ends the container that ticks it, as a scene unloaded from inside a tick does.
class Ender final : public Engine::DI::ITickable {
public:
    using Interfaces = Engine::DI::Interfaces<Engine::DI::ITickable>;
    void Tick() override {
        ++Ticks;
        // Destroys the container in the middle of its own walk. Owner and Ticks are static, so the
        // test can read them once the container no longer exists.
        Owner->reset();
    }
    static inline std::unique_ptr<Container>* Owner = nullptr;
    static inline int Ticks = 0;
};

TEST_F(ContainerTest, ATickThatEndsItsContainerStopsTheWalk) {
    auto c = std::make_unique<Container>();
    c->BindInterfacesAndSelfTo<Ender>().AsSingle();
    // Bound after Ender, so its tick is still due when the container ends. The test resolves it
    // before Start to keep it alive for the last check.
    c->BindInterfacesAndSelfTo<Counter>().AsSingle();
    auto counter = c->Resolve<Counter>();
    Ender::Owner = &c;
    Ender::Ticks = 0;
    c->Start();
    Engine::Application::Instance().RunFrames(2);
    EXPECT_EQ(c, nullptr);
    EXPECT_EQ(Ender::Ticks, 1);
    EXPECT_EQ(counter->Ticks, 0); // the ended container's later work does not run
}

// Throws what is no std::exception from its first tick.
class Thrower final : public Engine::DI::ITickable {
public:
    using Interfaces = Engine::DI::Interfaces<Engine::DI::ITickable>;
    void Tick() override {
        // The count rises before the throw, so the first tick throws and later ones do not.
        if (Ticks++ == 0) throw 7;
    }
    int Ticks = 0;
};

// Ends another container from inside this one's walk.
class OtherEnder final : public Engine::DI::ITickable {
public:
    using Interfaces = Engine::DI::Interfaces<Engine::DI::ITickable>;
    void Tick() override {
        // Resetting a pointer that is already empty does nothing, so repeated ticks are harmless.
        if (Other) Other->reset();
    }
    static inline std::unique_ptr<Container>* Other = nullptr;
};

TEST_F(ContainerTest, AWalkLeftByAThrowLeavesNoMarkBehind) {
    // The thrown walk's frame is gone; ending its container later must not reach into the walk
    // that now runs where that frame was.
    auto thrown = std::make_unique<Container>();
    thrown->BindInterfacesAndSelfTo<Thrower>().AsSingle();
    thrown->Start();
    // Tick is called directly so the int reaches this check without passing through the
    // application's frame loop.
    EXPECT_THROW(thrown->Tick(), int);

    Container walking;
    walking.BindInterfacesAndSelfTo<OtherEnder>().AsSingle();
    walking.BindInterfacesAndSelfTo<Counter>().AsSingle();
    auto counter = walking.Resolve<Counter>();
    walking.Start();
    // Set only now, once the first container's walk has been left by the throw; the next Tick then
    // ends that container from within a different walk.
    OtherEnder::Other = &thrown;
    walking.Tick();
    // The static would otherwise keep pointing at a local that dies with this test.
    OtherEnder::Other = nullptr;
    EXPECT_EQ(thrown, nullptr);
    EXPECT_EQ(counter->Ticks, 1) << "the walk of the container that ended another one goes on";
}

class ProjectInstallerForTest final : public Engine::DI::Installer {
public:
    void InstallBindings(Container& c) override {
        ++Runs;
        c.BindInterfacesTo<Service>().AsSingle();
        c.BindInterfacesAndSelfTo<Counter>().AsSingle().NonLazy();
    }
    // Static because the context makes the installer through a factory and the test never holds
    // it. It keeps its value across tests, so the test that reads it sets it to 0 first.
    static inline int Runs = 0;
};

// Binds Client without its dependencies, which must then come from the project's container.
class SceneInstallerForTest final : public Engine::DI::Installer {
public:
    void InstallBindings(Container& c) override { c.Bind<Client>().AsSingle(); }
};

TEST_F(ContainerTest, ProjectContextIsCreatedOnFirstUseAndResetsWithTheApplication) {
    ProjectInstallerForTest::Runs = 0;
    Engine::DI::ProjectContext::SetInstaller(Engine::DI::MakeInstaller<ProjectInstallerForTest>());
    // Setting an installer does not create the context; the first Instance call does.
    EXPECT_FALSE(Engine::DI::ProjectContext::Exists());
    auto& root = Engine::DI::ProjectContext::Instance();
    EXPECT_EQ(&root, &Engine::DI::ProjectContext::Instance());
    EXPECT_EQ(ProjectInstallerForTest::Runs, 1);
    // Creating the context also starts it: the NonLazy Counter is built, the lazy Service is not.
    EXPECT_EQ(Built(), std::vector<std::string>{"Counter"});
    Engine::Application::Instance().RunFrames(2);
    EXPECT_EQ(root.Resolve<Counter>()->Ticks, 2);

    Engine::Application::Shutdown();
    EXPECT_FALSE(Engine::DI::ProjectContext::Exists());
    EXPECT_FALSE(Engine::DI::ProjectContext::HasInstaller());
}

TEST_F(ContainerTest, SceneContextSeesTheProjectAndGoesWithItsObject) {
    Engine::DI::ProjectContext::SetInstaller(Engine::DI::MakeInstaller<ProjectInstallerForTest>());
    auto go = Engine::GameObject::Create("SceneContext");
    auto context =
        go->AddComponent<Engine::DI::SceneContext>(std::vector<Engine::DI::InstallerFactory>{Engine::DI::MakeInstaller<SceneInstallerForTest>()});
    ASSERT_NE(context->GetContainer(), nullptr);
    auto client = context->GetContainer()->Resolve<Client>();
    EXPECT_EQ(&client->Service, Engine::DI::ProjectContext::Instance().Resolve<IService>().get());
    // Lookup goes from scene to project and not back.
    EXPECT_FALSE(Engine::DI::ProjectContext::Instance().HasBinding<Client>());
    Engine::Object::DestroyImmediate(go.get());
    // The shared pointer keeps the component itself alive after its object is destroyed, so it can
    // still be asked for its container.
    EXPECT_EQ(context->GetContainer(), nullptr);
}

} // namespace
