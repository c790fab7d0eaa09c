/*
 * Registers two small scenes and checks loading by build index, both at once and spread over
 * frames. It follows what happens to objects of the old scene, to those marked with
 * DontDestroyOnLoad, and to listeners of SceneLoaded. A scene's content comes from the function
 * registered with it, which runs when the scene is loaded.
 */
#include "engine/SceneManager.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "support/TestWorld.h"

using namespace Engine;

namespace {

// Empty, as it serves only to be found by type.
struct Marker : Component {};

class SceneManagerTest : public QuarvelTest::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        Scenes().RegisterScene(0, "Start", [](Scene&) { GameObject::Create("start-object")->AddComponent<Marker>(); });
        Scenes().RegisterScene(1, "Level", [](Scene&) { GameObject::Create("level-object"); });
    }
    static SceneManager& Scenes() { return App().Scenes(); }

    struct LoadListener {
        std::vector<std::string> Loaded;
        void OnSceneLoaded(Scene& scene, LoadSceneMode) { Loaded.push_back(scene.Name()); }
    };
};

TEST_F(SceneManagerTest, AsyncLoadReportsProgressThenReplacesTheScene) {
    Scenes().LoadSceneNow(0);
    auto survivor = GameObject::Create("survivor");
    survivor->DontDestroyOnLoad();
    // Kept from before the load, so its destruction can be asked about after the swap.
    auto old = Scenes().FindGameObject("start-object");
    ASSERT_NE(old, nullptr);

    auto operation = Scenes().LoadSceneAsync(1);
    EXPECT_FALSE(operation->IsDone());
    // After one frame the load has made progress but the old scene is still whole; the second
    // frame does the swap.
    Frames(1);
    EXPECT_FALSE(operation->IsDone());
    EXPECT_GT(operation->Progress(), 0.0f);
    EXPECT_FALSE(old->IsDestroyed());
    Frames(1);
    EXPECT_TRUE(operation->IsDone());
    EXPECT_FLOAT_EQ(operation->Progress(), 1.0f);
    EXPECT_TRUE(old->IsDestroyed());
    EXPECT_EQ(Scenes().ActiveScene().BuildIndex(), 1);
    EXPECT_NE(Scenes().FindGameObject("level-object"), nullptr);
    EXPECT_FALSE(survivor->IsDestroyed());
    EXPECT_EQ(Scenes().FindGameObject("survivor"), survivor);
}

TEST_F(SceneManagerTest, LoadedNotificationIsRemovedWithAnEqualCallback) {
    LoadListener listener;
    Scenes().SceneLoaded.Add({&listener, &LoadListener::OnSceneLoaded});
    // Adding an equal callback again changes nothing: one load is heard once.
    Scenes().SceneLoaded.Add({&listener, &LoadListener::OnSceneLoaded});
    Scenes().LoadSceneNow(0);
    EXPECT_EQ(listener.Loaded, (std::vector<std::string>{"Start"}));

    // A callback made anew from the same object and method removes the first.
    Scenes().SceneLoaded.Remove({&listener, &LoadListener::OnSceneLoaded});
    Scenes().LoadSceneNow(1);
    EXPECT_EQ(listener.Loaded.size(), 1u);
}

// Only 0 and 1 are registered, and the error comes from the call itself, not from a later frame.
TEST_F(SceneManagerTest, UnknownBuildIndexIsAnError) { EXPECT_THROW(Scenes().LoadSceneAsync(7), std::out_of_range); }

TEST_F(SceneManagerTest, FindsObjectsOfTypeAcrossLoadedAndPersistentScenes) {
    Scenes().LoadSceneNow(0);
    auto keeper = GameObject::Create("keeper");
    keeper->AddComponent<Marker>();
    keeper->DontDestroyOnLoad();
    // One marker on "start-object" and one on the keeper. Loading "Level", which has none, leaves
    // the keeper's.
    EXPECT_EQ(Scenes().FindObjectsOfType<Marker>().size(), 2u);
    Scenes().LoadSceneNow(1);
    EXPECT_EQ(Scenes().FindObjectsOfType<Marker>().size(), 1u);
}

} // namespace
