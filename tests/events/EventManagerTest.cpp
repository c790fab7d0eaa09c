/*
 * Pins down how the bus delivers events when its lists change before, during and between
 * deliveries. Unsubscribing only marks an entry; a marked entry is skipped, and the outermost
 * delivery deletes it when it ends normally. The delivery cases compare a shared call log, which
 * shows who ran and in what order, with the entries left in the list. Other cases cover
 * exceptions, scene loads and shutdown inside a delivery, the creation and end of the bus, and the
 * sweep that drops destroyed components on a scene load.
 */
#include "BusTestSupport.h"

#include <ostream>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "events/EventHelper.h"

#include <memory>
#include <stdexcept>

namespace Ostrel::Events::Tests {
namespace {

// Three plain subscribers A, B, C (and D, subscribed by a case) sharing one call log.
class DeliveryTest : public BusTest {
public:
    // The fixture's members are public because the case tables below reach them from lambdas
    // outside the class. The subscription order A, B, C is what the expected logs rely on.
    void SetUp() override {
        for (Probe* p : {&a, &b, &c}) EventManager::Subscribe<Ping>(p, p->Action());
    }

    // Translates the list into probe names by comparing target addresses, keeping list order.
    // Marked entries appear too, since they stay in the list until deleted. A list of Ping must
    // already exist, and an entry with a target other than the four probes is left out.
    std::vector<std::string> ListNames() {
        std::vector<std::string> names;
        for (const auto& action : List<Ping>()->Actions()) {
            for (Probe* p : {&a, &b, &c, &d}) {
                if (action.Target() == p) names.push_back(p->Name);
            }
        }
        return names;
    }

    // The probes hold a reference to this log, so it must be declared before them.
    std::vector<std::string> calls;
    Probe a{calls, "A"}, b{calls, "B"}, c{calls, "C"}, d{calls, "D"};
};

TEST_F(DeliveryTest, HandlersRunInSubscriptionOrder) {
    EventManager::Fire(Ping{});
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "C"}));
}

// One change made from inside a handler. Arrange installs the hooks before the event is fired,
// Calls is the expected log of that one outer delivery including nested ones, and ListAfter holds
// the entries that remain.
struct ReentrantCase {
    const char* Name;
    std::function<void(DeliveryTest&)> Arrange;
    std::vector<std::string> Calls;
    std::vector<std::string> ListAfter;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the raw bytes of the parameter.
void PrintTo(const ReentrantCase& c, std::ostream* os) { *os << c.Name; }

class ReentrantDeliveryTest : public DeliveryTest, public ::testing::WithParamInterface<ReentrantCase> {};

TEST_P(ReentrantDeliveryTest, DeliveryAndListAfterwards) {
    GetParam().Arrange(*this);
    EventManager::Fire(Ping{});
    EXPECT_EQ(calls, GetParam().Calls);
    EXPECT_EQ(ListNames(), GetParam().ListAfter);
    // No mark may remain and the list must count itself out of delivery, however deep the nesting
    // was.
    EXPECT_EQ(List<Ping>()->MarkedCount(), 0u);
    EXPECT_FALSE(List<Ping>()->InDelivery());
}

// The first three cases follow the walk. If A unsubscribes B, B is marked before its turn and
// skipped. If C unsubscribes A, A has already run, so the log still has three names and only the
// list shrinks. If A subscribes D, the new entry lands at the end and the same walk still reaches
// it.
INSTANTIATE_TEST_SUITE_P(
    Bus, ReentrantDeliveryTest,
    ::testing::Values(ReentrantCase{"AUnsubscribesB",
                                    [](DeliveryTest& s) { s.a.OnCall = [&s] { EventManager::Unsubscribe<Ping>(s.b.Action()); }; },
                                    {"A", "C"},
                                    {"A", "C"}},
                      ReentrantCase{"CUnsubscribesAAfterItsTurn",
                                    [](DeliveryTest& s) { s.c.OnCall = [&s] { EventManager::Unsubscribe<Ping>(s.a.Action()); }; },
                                    {"A", "B", "C"},
                                    {"B", "C"}},
                      ReentrantCase{"ASubscribesDWhichRunsLast",
                                    [](DeliveryTest& s) { s.a.OnCall = [&s] { EventManager::Subscribe<Ping>(&s.d, s.d.Action()); }; },
                                    {"A", "B", "C", "D"},
                                    {"A", "B", "C", "D"}},
                      ReentrantCase{"AUnsubscribesAndResubscribesB",
                                    [](DeliveryTest& s) {
                                        // Subscribing again lifts the mark instead of appending,
                                        // so B keeps its place between A and C and is still called
                                        // in this delivery.
                                        s.a.OnCall = [&s] {
                                            EventManager::Unsubscribe<Ping>(s.b.Action());
                                            EventManager::Subscribe<Ping>(&s.b, s.b.Action());
                                        };
                                    },
                                    {"A", "B", "C"},
                                    {"A", "B", "C"}},
                      ReentrantCase{"AUnsubscribesItselfAndFiresAgain",
                                    [](DeliveryTest& s) {
                                        // A is marked before it fires, so the nested delivery
                                        // skips it and does not recurse. The nested walk logs B
                                        // and C, then the outer one goes on with B and C, giving
                                        // A, B, C, B, C.
                                        s.a.OnCall = [&s] {
                                            EventManager::Unsubscribe<Ping>(s.a.Action());
                                            EventManager::Fire(Ping{});
                                        };
                                    },
                                    {"A", "B", "C", "B", "C"},
                                    {"B", "C"}},
                      ReentrantCase{"NestedDeliveryLeavesMarksToTheOuterOne",
                                    [](DeliveryTest& s) {
                                        // B's nested delivery must not delete A's entry under the outer walk.
                                        s.a.OnCall = [&s] { EventManager::Unsubscribe<Ping>(s.a.Action()); };
                                        // The log has two names only at B's first call, so B fires
                                        // once. The nested walk skips A and logs B and C, then the
                                        // outer walk logs its own C: A, B, B, C, C. Deleting A's
                                        // entry in the nested delivery would shift B and C down
                                        // one place while the outer walk stands at B.
                                        s.b.OnCall = [&s] {
                                            if (s.calls.size() == 2) EventManager::Fire(Ping{});
                                        };
                                    },
                                    {"A", "B", "B", "C", "C"},
                                    {"B", "C"}}),
    [](const ::testing::TestParamInfo<ReentrantCase>& param) { return std::string(param.param.Name); });

TEST_F(DeliveryTest, EqualHandlersMadeSeparatelyUnsubscribeEachOther) {
    // Handlers are equal when target and method match, so one built here removes the entry that
    // SetUp made from another object.
    EventManager::Unsubscribe<Ping>(EventManager::Action<Ping>(&b, &Probe::OnPing));
    EventManager::Fire(Ping{});
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(ListNames(), (std::vector<std::string>{"A", "C"}));
}

TEST_F(DeliveryTest, SubscribingAnEqualHandlerTwiceKeepsOneEntryAndTheFirstWatcher) {
    // The equal handler is already listed, so the call adds nothing and the new watcher &d is
    // dropped. Watchers run parallel to actions, which is why index 0 still gives &a.
    EventManager::Subscribe<Ping>(&d, a.Action());
    EXPECT_EQ(ListNames(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(List<Ping>()->Watchers()[0].Address(), &a);
    EventManager::Fire(Ping{});
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(DeliveryTest, ResubscribingBeforeTheCleanUpKeepsThePlaceAndTheFirstWatcher) {
    EventManager::Unsubscribe<Ping>(a.Action());
    // Marking an entry that is already marked must not count it twice, or the live count derived
    // from the marked count would be wrong.
    EventManager::Unsubscribe<Ping>(a.Action());
    EXPECT_EQ(List<Ping>()->MarkedCount(), 1u);
    // Lifts the mark on the existing entry. The watcher passed here is ignored in favour of the
    // one stored first.
    EventManager::Subscribe<Ping>(&d, a.Action());
    EXPECT_EQ(List<Ping>()->MarkedCount(), 0u);
    EXPECT_EQ(List<Ping>()->Watchers()[0].Address(), &a);
    EventManager::Fire(Ping{});
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(ListNames(), (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(DeliveryTest, FullUnsubscribeDeletesHandlerAndWatcherAtOnce) {
    auto* list = List<Ping>();
    // An index of -1 means no entry, and both ways of unsubscribing ignore it.
    list->SafeUnsubscribe(-1);
    list->FullUnsubscribe(-1);
    EXPECT_EQ(list->MarkedCount(), 0u);
    list->SafeUnsubscribe(1); // a pending mark goes with the entry
    list->FullUnsubscribe(b.Action());
    EXPECT_EQ(ListNames(), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(list->MarkedCount(), 0u);
    ASSERT_EQ(list->Watchers().size(), 2u);
    // Deleting B must take its watcher out as well; C then moves from index 2 to 1 in both
    // sequences. If only one of them shrank, later entries would be paired with the wrong watcher.
    EXPECT_EQ(list->Watchers()[1].Address(), &c);
    list->FullUnsubscribe(0);
    EXPECT_EQ(ListNames(), (std::vector<std::string>{"C"}));
}

// D was never subscribed, so its handler is not found: no mark, no entry and no log message
// result.
TEST_F(DeliveryTest, UnsubscribingAStrangerDoesNothingAndLogsNothing) {
    Engine::ScopedLogCapture log;
    EventManager::Unsubscribe<Ping>(d.Action());
    EventManager::Fire(Ping{});
    EXPECT_EQ(ListNames(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(log.Sink().Entries().size(), 0u);
}

TEST_F(DeliveryTest, ChangesMadeBetweenDeliveriesAreSeenByTheNextOne) {
    struct Step {
        const char* Name;
        std::function<void(DeliveryTest&)> Before;
        std::vector<std::string> Calls;
        std::vector<std::string> ListAfter;
    };
    // The steps run on one list, each starting from what the previous one left, so their order
    // matters. The entries go from A, B, C to A, C, then A, C, D, and at last A, C, D, B. B ends
    // up last because the first step's delivery deleted its old entry, so subscribing it again
    // appends a new one.
    const Step steps[] = {
        {"unsubscribed outside: skipped, then deleted",
         [](DeliveryTest& s) { EventManager::Unsubscribe<Ping>(s.b.Action()); },
         {"A", "C"},
         {"A", "C"}},
        {"subscribed outside: reached", [](DeliveryTest& s) { EventManager::Subscribe<Ping>(&s.d, s.d.Action()); }, {"A", "C", "D"}, {"A", "C", "D"}},
        {"nothing changed", [](DeliveryTest&) {}, {"A", "C", "D"}, {"A", "C", "D"}},
        {"unsubscribed and subscribed again outside: kept in place",
         [](DeliveryTest& s) {
             EventManager::Unsubscribe<Ping>(s.a.Action());
             EventManager::Subscribe<Ping>(&s.a, s.a.Action());
         },
         {"A", "C", "D"},
         {"A", "C", "D"}},
        {"a handler subscribing in a later delivery still reaches the new one",
         [](DeliveryTest& s) { s.d.OnCall = [&s] { EventManager::Subscribe<Ping>(&s.b, s.b.Action()); }; },
         {"A", "C", "D", "B"},
         {"A", "C", "D", "B"}},
    };
    for (const auto& step : steps) {
        // Emptied per step so that the comparison sees the calls of one delivery only.
        calls.clear();
        step.Before(*this);
        EventManager::Fire(Ping{});
        EXPECT_EQ(calls, step.Calls) << step.Name;
        EXPECT_EQ(ListNames(), step.ListAfter) << step.Name;
        EXPECT_EQ(List<Ping>()->MarkedCount(), 0u) << step.Name;
        EXPECT_FALSE(List<Ping>()->InDelivery()) << step.Name;
        // Removes the hook a step may have set, so it can't act in the following one.
        d.OnCall = nullptr;
    }
}

TEST_F(DeliveryTest, AThrowingHandlerReachesTheFirerAndLeavesTheBusConsistent) {
    // A marks C before B throws, so a mark is pending when the delivery breaks off. C is missing
    // from the log because the exception ends the walk at B.
    a.OnCall = [this] { EventManager::Unsubscribe<Ping>(c.Action()); };
    b.OnCall = [] { throw std::runtime_error("boom"); };
    EXPECT_THROW(EventManager::Fire(Ping{}), std::runtime_error);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));
    // The exception must still release the in-delivery state. Otherwise later deliveries would
    // count as nested and leave their marks in place.
    EXPECT_FALSE(List<Ping>()->InDelivery());
    EXPECT_EQ(List<Ping>()->MarkedCount(), 1u) << "the interrupted delivery leaves its marks";

    calls.clear();
    a.OnCall = nullptr;
    b.OnCall = nullptr;
    // C is still marked and is skipped; this delivery ends normally and deletes the entry that the
    // interrupted one left behind.
    EventManager::Fire(Ping{});
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(ListNames(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(List<Ping>()->MarkedCount(), 0u);
}

TEST_F(DeliveryTest, AThrowFromANestedDeliveryUnwindsBothLevels) {
    a.OnCall = [this] {
        // The outer call of A makes the log one name long and fires; the nested call makes it two
        // and throws. The exception then passes through both deliveries before B or C gets a turn.
        if (calls.size() > 1) throw std::runtime_error("inner");
        EventManager::Fire(Ping{});
    };
    EXPECT_THROW(EventManager::Fire(Ping{}), std::runtime_error);
    EXPECT_FALSE(List<Ping>()->InDelivery());
    calls.clear();
    // Probes the nesting count: if either level had stayed open, this delivery would not be the
    // outermost one and A's marked entry would remain in the list.
    a.OnCall = [this] { EventManager::Unsubscribe<Ping>(a.Action()); };
    EventManager::Fire(Ping{});
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(ListNames(), (std::vector<std::string>{"B", "C"})) << "the outermost delivery cleans up again";
}

// Loading a scene makes the bus tidy its lists, here while A's entry is marked and the walk stands
// on it. Deleting it at that moment would shift B and C under the walk, so the entry must last
// until the delivery ends.
TEST_F(DeliveryTest, ASceneLoadInsideADeliveryDoesNotMoveEntriesUnderIt) {
    App().Scenes().RegisterScene(0, "Empty", nullptr);
    a.OnCall = [this] {
        EventManager::Unsubscribe<Ping>(a.Action());
        App().Scenes().LoadSceneNow(0);
    };
    EventManager::Fire(Ping{});
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(ListNames(), (std::vector<std::string>{"B", "C"}));
}

// The bus lets go of its lists while one of them delivers: the walk under way ends as it began.
struct LetGoCase {
    const char* Name;
    std::function<void()> LetGo;
};
void PrintTo(const LetGoCase& c, std::ostream* os) { *os << c.Name; }

class LetGoInsideADeliveryTest : public DeliveryTest, public ::testing::WithParamInterface<LetGoCase> {};

// The walk under way must keep its own list alive after the bus has dropped it, so B and C still
// run. The hook's own event goes to a new list in which A is absent, so the hook does not run
// again and the log stays at A, B, C.
TEST_P(LetGoInsideADeliveryTest, TheWalkEndsAndTheNextDeliveryFindsNobody) {
    a.OnCall = [this] {
        GetParam().LetGo();
        EventManager::Fire(Ping{}); // reaches the fresh, empty list
    };
    EventManager::Fire(Ping{});
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "C"}));
    calls.clear();
    // The old list is out of the bus's reach by now, so the probes stay silent and only the new,
    // empty list is found.
    EventManager::Fire(Ping{});
    EXPECT_TRUE(calls.empty());
    ASSERT_NE(List<Ping>(), nullptr);
    EXPECT_TRUE(List<Ping>()->Actions().empty());
}

INSTANTIATE_TEST_SUITE_P(Bus, LetGoInsideADeliveryTest,
                         ::testing::Values(LetGoCase{"ClearHandlers", [] { EventManager::Instance().ClearHandlers(); }},
                                           LetGoCase{"Shutdown", [] { Engine::Application::Shutdown(); }}),
                         [](const ::testing::TestParamInfo<LetGoCase>& param) { return std::string(param.param.Name); });

// Firing creates the list for its own type even without subscribers, and for no other type.
TEST_F(BusTest, FiringATypeNobodySubscribedLeavesAnEmptyList) {
    EventManager::Fire(Ping{});
    ASSERT_NE(List<Ping>(), nullptr);
    EXPECT_TRUE(List<Ping>()->Actions().empty());
    EXPECT_EQ(List<Pong>(), nullptr);
}

TEST_F(BusTest, TheBusComesWithItsSceneObject) {
    EventManager::Fire<Pong>();
    auto helper = App().Scenes().FindGameObject("[EventHelper]");
    ASSERT_NE(helper, nullptr);
    // Living in the persistent scene keeps the helper object from being destroyed when another
    // scene is loaded.
    EXPECT_EQ(helper->GetScene(), &App().Scenes().PersistentScene());
    EXPECT_NE(helper->GetComponent<EventHelper>(), nullptr);
}

// Unsubscribing must not create anything: neither the bus with its scene object, nor, once the bus
// exists, a list for the type.
TEST_F(BusTest, UnsubscribeBeforeTheBusExistsCreatesNothing) {
    std::vector<std::string> calls;
    Probe a(calls, "A");
    EventManager::Unsubscribe<Ping>(a.Action());
    EXPECT_FALSE(EventManager::Exists());
    EXPECT_EQ(App().Scenes().FindGameObject("[EventHelper]"), nullptr);

    EventManager::Fire<Pong>();
    EventManager::Unsubscribe<Ping>(a.Action());
    EXPECT_EQ(List<Ping>(), nullptr) << "no list for a type only unsubscribed";
}

TEST_F(BusTest, TheBusEndsWithTheApplication) {
    EventManager::Fire<Pong>();
    EXPECT_TRUE(EventManager::Exists());
    Engine::Application::Shutdown();
    EXPECT_FALSE(EventManager::Exists());
}

TEST_F(BusTest, AComponentSubscribesAndUnsubscribesWithItsOwnMethod) {
    auto object = Engine::GameObject::Create("Listener");
    auto listener = object->AddComponent<PingListener>();
    // Adding the component enables it and so subscribes it, which means the entry exists as soon
    // as AddComponent returns. The watcher can hand the component back as a shared pointer.
    EXPECT_EQ(List<Ping>()->Watchers().at(0).Component(), listener);
    EventManager::Fire(Ping{});
    EventManager::Unsubscribe<Ping>(listener.get(), &PingListener::OnPing);
    // The unsubscribed entry was only marked. This delivery skips it, so Calls stays at 1, and
    // then deletes it, so the count that includes marked entries falls to 0.
    EventManager::Fire(Ping{});
    EXPECT_EQ(listener->Calls, 1);
    EXPECT_EQ(PingCount(), 0u);
}

// Scene 0 holds two careless listeners; scene 1 is empty.
class SweepTest : public BusTest {
protected:
    void SetUp() override {
        // The builder runs during the load at the end of SetUp, so the two careless listeners are
        // subscribed after the keeper's listener and the plain probes.
        App().Scenes().RegisterScene(0, "Level", [this](Engine::Scene&) {
            destroyedEarly = Engine::GameObject::Create("Early")->AddComponent<PingListener>();
            destroyedWithScene = Engine::GameObject::Create("Late")->AddComponent<PingListener>();
        });
        App().Scenes().RegisterScene(1, "Lobby", nullptr);
        auto keeperObject = Engine::GameObject::Create("Keeper");
        // Must come before the load, which would otherwise destroy the keeper along with its
        // scene.
        keeperObject->DontDestroyOnLoad();
        survivor = keeperObject->AddComponent<PingListener>();
        EventManager::Subscribe<Ping>(&plain, plain.Action());
        EventManager::Subscribe<Ping>(nullptr, unwatched.Action());
        App().Scenes().LoadSceneNow(0);
    }

    std::vector<std::string> calls;
    Probe plain{calls, "plain"}, unwatched{calls, "unwatched"};
    // These pointers keep the components' memory alive after the engine has destroyed them, so
    // their call counts can still be read.
    std::shared_ptr<PingListener> survivor, destroyedEarly, destroyedWithScene;
};

TEST_F(SweepTest, ADestroyedWatcherIsCalledUntilTheNextSceneLoad) {
    Engine::Object::Destroy(destroyedEarly->GetGameObject());
    // The frame carries out the destruction requested above, as the following assertion confirms.
    App().Frame();
    ASSERT_TRUE(destroyedEarly->IsDestroyed());
    // An ordinary clean-up deletes marked entries only. A destroyed watcher is not marked by its
    // destruction, so its entry stays and is called once more.
    EventManager::Instance().CleanUp();
    EventManager::Fire(Ping{});
    EXPECT_EQ(destroyedEarly->Calls, 1) << "still reachable and called until the sweep";

    App().Scenes().LoadSceneNow(1);
    EventManager::Fire(Ping{});
    EXPECT_EQ(destroyedEarly->Calls, 1);
    EXPECT_EQ(destroyedWithScene->Calls, 1) << "destroyed by the load itself, swept by it too";
    EXPECT_EQ(survivor->Calls, 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"plain", "unwatched", "plain", "unwatched"}));
    // What remains is the survivor, the plain probe and the probe without a watcher. A missing
    // watcher is not taken for a destroyed one, so the sweep leaves that entry alone.
    EXPECT_EQ(PingCount(), 3u);
}

} // namespace
} // namespace Ostrel::Events::Tests
