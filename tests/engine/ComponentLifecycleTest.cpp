/*
 * Records lifecycle callbacks as lines of text and compares their exact order as objects are
 * created, switched, updated and destroyed. A probe component writes through a global pointer into
 * the fixture's list. The tests step frames and then take the list, which empties it, so each
 * comparison covers only what happened since the last one. Further tests cover focus changes,
 * components added during an update, and searches through the object tree.
 */
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "support/TestWorld.h"

#include <string>
#include <vector>

using namespace Engine;

namespace {

// Points at the running fixture's list and is null outside a test, so callbacks check it before
// writing.
std::vector<std::string>* Journal = nullptr;

class Probe : public Component {
public:
    explicit Probe(std::string tag) : _tag(std::move(tag)) {}
    int Updates = 0;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        ++Updates;
        Note("Update");
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnApplicationFocus(bool focus) override { Note(focus ? "Focus" : "Unfocus"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* what) {
        if (Journal) Journal->push_back(_tag + "." + what);
    }
    std::string _tag;
};

class ComponentLifecycle : public QuarvelTest::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Journal = &_journal;
    }
    void TearDown() override {
        // The base goes first, so probes that end with the world can still write. The pointer is
        // cleared after that, before the list it points to is gone.
        TestWorld::TearDown();
        Journal = nullptr;
    }
    // Hands over the lines so far and leaves an empty list behind.
    std::vector<std::string> Take() { return std::exchange(_journal, {}); }
    std::vector<std::string> _journal;
};

using Lines = std::vector<std::string>;

TEST_F(ComponentLifecycle, RunsInCreationOrderThroughAFrame) {
    auto go = GameObject::Create("a");
    go->AddComponent<Probe>("1");
    go->AddComponent<Probe>("2");
    // Awake and OnEnable run inside AddComponent, before any frame.
    EXPECT_EQ(Take(), (Lines{"1.Awake", "1.OnEnable", "2.Awake", "2.OnEnable"}));

    Frames(1);
    // Start comes right before the component's own first Update, not in a pass of its own, while
    // LateUpdate waits until both have updated.
    EXPECT_EQ(Take(), (Lines{"1.Start", "1.Update", "2.Start", "2.Update", "1.LateUpdate", "2.LateUpdate"}));
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"1.Update", "2.Update", "1.LateUpdate", "2.LateUpdate"}));
}

TEST_F(ComponentLifecycle, InactiveObjectWaitsForActivationBeforeAwake) {
    auto go = GameObject::Create("a");
    // Switched off before the component is added; otherwise Awake would run at once.
    go->SetActive(false);
    auto probe = go->AddComponent<Probe>("1");
    Frames(1);
    EXPECT_TRUE(Take().empty());

    go->SetActive(true);
    // Both callbacks run inside SetActive, with no frame needed.
    EXPECT_EQ(Take(), (Lines{"1.Awake", "1.OnEnable"}));
    go->SetActive(false);
    EXPECT_EQ(Take(), (Lines{"1.OnDisable"}));
}

TEST_F(ComponentLifecycle, ParentDeactivationReachesChildren) {
    auto parent = GameObject::Create("parent");
    auto child = GameObject::Create("child", parent.get());
    child->AddComponent<Probe>("c");
    Take();
    parent->SetActive(false);
    EXPECT_FALSE(child->ActiveInHierarchy());
    // The child's own flag is untouched by its parent; only the state combined over the hierarchy
    // changes.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_EQ(Take(), (Lines{"c.OnDisable"}));
    // A child switched off on its own stays off when the parent comes back.
    child->SetActive(false);
    parent->SetActive(true);
    EXPECT_TRUE(Take().empty());
}

TEST_F(ComponentLifecycle, DestroyWaitsForTheEndOfTheFrameAndKeepsReferencesValid) {
    auto go = GameObject::Create("a");
    auto probe = go->AddComponent<Probe>("1");
    Frames(1);
    Take();

    Object::Destroy(go);
    // Destroy only marks the object. It still gets the next frame's Update and LateUpdate before
    // OnDisable and OnDestroy.
    EXPECT_FALSE(go->IsDestroyed());
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"1.Update", "1.LateUpdate", "1.OnDisable", "1.OnDestroy"}));
    EXPECT_TRUE(go->IsDestroyed());
    EXPECT_TRUE(probe->IsDestroyed());
    EXPECT_FALSE(probe->IsActiveAndEnabled());
    // The held pointer still leads to a valid component, but one that no longer has an object.
    EXPECT_EQ(probe->GetGameObject(), nullptr);
    EXPECT_TRUE(App().Scenes().ActiveScene().RootObjects().empty());

    Frames(1);
    // One update in the first frame and one in the frame that destroyed it; the third frame adds
    // none.
    EXPECT_EQ(probe->Updates, 2);
}

TEST_F(ComponentLifecycle, FocusReachesEnabledComponentsThenTheNotification) {
    auto go = GameObject::Create("a");
    go->AddComponent<Probe>("1");
    auto off = go->AddComponent<Probe>("2");
    // Were the disabled probe told as well, its line would stand second and push the signal's
    // back.
    off->SetEnabled(false);
    bool notified = false;
    struct Listener {
        bool* Seen;
        void OnFocus(bool focus) {
            *Seen = true;
            Journal->push_back(focus ? "signal.Focus" : "signal.Unfocus");
        }
    } listener{&notified};
    // The delegate refers to a local object, so it has to be removed before the test returns.
    App().FocusChanged.Add({&listener, &Listener::OnFocus});
    Frames(1);
    Take();

    App().SetFocus(false);
    Frames(1);
    const auto lines = Take();
    // The frame may add update lines after these two, so only a lower bound is checked before
    // indexing.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "1.Unfocus");
    EXPECT_EQ(lines[1], "signal.Unfocus");
    EXPECT_FALSE(App().HasFocus());
    // Removal works with a newly built delegate, as target and method are what make two equal.
    App().FocusChanged.Remove({&listener, &Listener::OnFocus});
    EXPECT_EQ(App().FocusChanged.Count(), 0u);
}

TEST_F(ComponentLifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : Component {
        void Update() override {
            // Adds one probe only; without the check there would be another in each frame.
            if (!Spawned) Spawned = GetGameObject()->AddComponent<Probe>("late");
        }
        std::shared_ptr<Probe> Spawned;
    };
    auto go = GameObject::Create("a");
    auto spawner = go->AddComponent<Spawner>();
    Frames(1);
    // The newcomer wakes at once but gets neither Start nor LateUpdate in the frame that added it.
    EXPECT_EQ(Take(), (Lines{"late.Awake", "late.OnEnable"}));
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(ComponentLifecycle, TreeQueries) {
    auto root = GameObject::Create("root");
    auto a = GameObject::Create("a", root.get());
    auto b = GameObject::Create("b", a.get());
    b->AddComponent<Probe>("b");
    a->SetActive(false);

    // Find takes a path below the object it is called on and passes through inactive objects,
    // while Path begins at the root's own name.
    EXPECT_EQ(root->Find("a/b"), b);
    EXPECT_EQ(root->Find("a/x"), nullptr);
    EXPECT_EQ(b->Path(), "root/a/b");
    // The probe's own object is on, but its parent is off, so searches skip it unless inactive
    // objects are asked for.
    EXPECT_EQ(root->GetComponentInChildren<Probe>(), nullptr);
    EXPECT_NE(root->GetComponentInChildren<Probe>(true), nullptr);
    EXPECT_EQ(App().Scenes().FindObjectsOfType<Probe>(true).size(), 1u);
    EXPECT_TRUE(App().Scenes().FindObjectsOfType<Probe>().empty());

    auto c = GameObject::Create("c", root.get());
    c->SetAsFirstSibling();
    EXPECT_EQ(root->Child(0), c);
    // With the new child moved to the front, the older one goes from index 0 to 1.
    EXPECT_EQ(a->GetSiblingIndex(), 1);
}

} // namespace
