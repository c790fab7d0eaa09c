/*
 * Checks how an isometric world turns boxes into screen positions, a drawing order and tap
 * targets. The first tests call the projection and depth-sort functions directly with boxes built
 * by hand. The fixture tests instead build a small scene under one root that holds the world, then
 * read the result through DrawItems or send points through HandleWorldTap. Both depend on the same
 * ordering: sorting layer first, then sorting order, then depth, with later items on top.
 */
#include "engine/iso/IsoWorld.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/iso/IsoClickable.h"
#include "engine/iso/IsoDepthSort.h"
#include "engine/iso/IsoObject.h"
#include "engine/iso/IsoSprite.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::Iso;

namespace {

// The screen bounds are computed from the same two corners as the box, using a default projection,
// so the depth functions get bounds that agree with the volume.
IsoBox BoxAt(Vector3 position, Vector3 size) {
    const IsoProjection projection;
    return {position, position + size, projection.ScreenBounds(position, position + size)};
}

class IsoWorldTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = GameObject::Create("Map");
        world = root->AddComponent<IsoWorld>();
        // The list runs from back to front: what is in Ground is drawn first and what is in
        // Effects last.
        world->SortingLayers = {"Ground", "Default", "Effects"};
    }
    void TearDown() override { Application::Shutdown(); }

    // The sprite gets the object's own name, which is what lets DrawnSprites report the drawing
    // order as a list of object names.
    std::shared_ptr<IsoObject> Add(const std::string& name, Vector3 position, Vector3 size) {
        auto go = GameObject::Create(name, root.get());
        auto object = go->AddComponent<IsoObject>();
        object->SetPosition(position);
        object->SetSize(size);
        auto sprite = go->AddComponent<IsoSprite>();
        sprite->Sprite = name;
        return object;
    }
    std::vector<std::string> DrawnSprites() const {
        std::vector<std::string> names;
        for (const auto& item : world->DrawItems()) names.push_back(item.Sprite);
        return names;
    }
    int Clicks(const std::shared_ptr<IsoObject>& object) {
        auto clickable = object->GetGameObject()->AddComponent<IsoClickable>();
        // The name is copied into the handler, while the record goes to the fixture's tapped list.
        // That list is not cleared between taps, so a test sees its hits in order.
        clickable->Clicked.Add(Signal<>::Callback::FromCallable([this, name = object->GetGameObject()->Name()] { tapped.push_back(name); }));
        return 0;
    }

    std::shared_ptr<GameObject> root;
    std::shared_ptr<IsoWorld> world;
    std::vector<std::string> tapped;
};

} // namespace

TEST(IsoProjection, MapsGroundToScreenAndBack) {
    IsoProjection projection;
    projection.Origin = {100, 50};
    EXPECT_EQ(projection.ToScreen({0, 0, 0}), Vector2(100, 50));
    // One step along x moves 32 right and 16 up, one along y 32 left and 16 up, and one along z 32
    // up. The origin is added to each result.
    EXPECT_EQ(projection.ToScreen({1, 0, 0}), Vector2(132, 66)); // right and up: away from the viewer
    EXPECT_EQ(projection.ToScreen({0, 1, 0}), Vector2(68, 66));
    EXPECT_EQ(projection.ToScreen({0, 0, 1}), Vector2(100, 82));
    // A screen point alone matches many world points, so ToGround needs the height. Passing the
    // same 0.5 that went into ToScreen recovers x and y.
    const Vector2 ground = projection.ToGround(projection.ToScreen({2.5f, -1.25f, 0.5f}), 0.5f);
    EXPECT_NEAR(ground.x, 2.5f, 1e-4f);
    EXPECT_NEAR(ground.y, -1.25f, 1e-4f);
}

TEST(IsoDepthSort, ComparesBoxesWhereTheyOverlap) {
    struct Case {
        const char* what;
        IsoBox a, b;
        bool aFirst;
    };
    const Case cases[] = {
        {"beyond along x", BoxAt({1, 0, 0}, {1, 1, 1}), BoxAt({0, 0, 0}, {1, 1, 1}), true},
        {"nearer along x", BoxAt({0, 0, 0}, {1, 1, 1}), BoxAt({1, 0, 0}, {1, 1, 1}), false},
        {"beyond along y", BoxAt({0, 2, 0}, {1, 1, 1}), BoxAt({0, 0, 0}, {1, 2, 1}), true},
        {"below", BoxAt({0, 0, 0}, {2, 2, 1}), BoxAt({0.5f, 0.5f, 1}, {1, 1, 1}), true},
        {"on top", BoxAt({0.5f, 0.5f, 1}, {1, 1, 1}), BoxAt({0, 0, 0}, {2, 2, 1}), false},
        {"intersecting, farther centre", BoxAt({0.5f, 0.5f, 0}, {1, 1, 1}), BoxAt({0, 0, 0}, {1, 1, 1}), true},
    };
    // Larger x or y is farther away and is drawn first; higher z is drawn later. For the
    // intersecting pair no axis separates the boxes, so the centres decide: (1, 1) lies beyond
    // (0.5, 0.5).
    for (const auto& c : cases) EXPECT_EQ(IsoDrawsBefore(c.a, c.b), c.aFirst) << c.what;
}

TEST(IsoDepthSort, TopologicalOrderKeepsTheGivenOrderOfUnrelatedBoxes) {
    // front and back overlap on the screen; far1 and far2 overlap nothing.
    const IsoBox front = BoxAt({0, 0, 0}, {1, 1, 1});
    const IsoBox back = BoxAt({1, 0, 0}, {1, 1, 1});
    const IsoBox far1 = BoxAt({20, 0, 0}, {1, 1, 1});
    const IsoBox far2 = BoxAt({0, 20, 0}, {1, 1, 1});
    // The result holds indices into the input, in drawing order: back (1), front (0), then far1
    // (2).
    EXPECT_EQ(IsoDepthOrder({front, back, far1}), (std::vector<int>{1, 0, 2}));
    // Only front has to wait, because back must precede it. The others keep their input order, so
    // front slips from second place to last.
    EXPECT_EQ(IsoDepthOrder({far1, front, far2, back}), (std::vector<int>{0, 2, 3, 1}));
    // Without overlap on the screen, depth does not matter and the input order stands.
    EXPECT_EQ(IsoDepthOrder({far2, far1}), (std::vector<int>{0, 1}));
    // A long wall in front of two boxes that stand behind each other: a chain back to front.
    const IsoBox wall = BoxAt({0, 0, 0}, {4, 0.5f, 1});
    const IsoBox mid = BoxAt({1, 1, 0}, {1, 1, 1});
    const IsoBox rear = BoxAt({1, 2, 0}, {1, 1, 1});
    EXPECT_EQ(IsoDepthOrder({wall, mid, rear}), (std::vector<int>{2, 1, 0}));
}

TEST_F(IsoWorldTest, DrawItemsFollowLayersOrdersThenDepth) {
    auto front = Add("front", {0, 0, 0}, {1, 1, 1});
    auto back = Add("back", {1, 0, 0}, {1, 1, 1});
    // The tile has no height and lies under both boxes. Its layer alone settles its place,
    // whatever the depth comparison would give.
    auto tile = Add("tile", {-1, -1, 0}, {4, 4, 0});
    tile->SortingLayer = "Ground";
    EXPECT_EQ(DrawnSprites(), (std::vector<std::string>{"tile", "back", "front"}));

    // Sorting order outranks depth inside a layer: at -1 the nearer box is drawn before the one
    // behind it.
    front->SortingOrder = -1;
    EXPECT_EQ(DrawnSprites(), (std::vector<std::string>{"tile", "front", "back"}));
    front->SortingOrder = 0;

    back->LayerOverride = "Effects";
    EXPECT_EQ(DrawnSprites(), (std::vector<std::string>{"tile", "front", "back"}));
    EXPECT_EQ(world->DrawItems().back().SortingLayer, "Effects");
    // Clearing the override hands the object back to its own SortingLayer.
    back->LayerOverride.reset();

    front->GetGameObject()->SetActive(false);
    EXPECT_EQ(DrawnSprites(), (std::vector<std::string>{"tile", "back"}));
}

TEST_F(IsoWorldTest, DrawItemsCarryTheSpriteRectAndTint) {
    auto object = Add("station", {2, 1, 0}, {2, 2, 1});
    auto sprite = object->GetComponent<IsoSprite>();
    sprite->Size = {40, 60};
    sprite->Offset = {0, 4};
    sprite->Tint = Color(1, 0, 0);
    const auto items = world->DrawItems();
    ASSERT_EQ(items.size(), 1u);
    // The footprint's middle (3, 2) lands at (32, 80); the pivot is the bottom middle.
    EXPECT_EQ(items[0].ScreenRect, Rect(12, 84, 40, 60));
    EXPECT_EQ(items[0].Tint, Color(1, 0, 0));
    // The centre is taken at half the box's height: (3, 2, 0.5) gives y = 80 + 16 = 96, above the
    // footprint's middle.
    EXPECT_EQ(object->ScreenCenter(), Vector2(32, 96));

    // A world drawn at half the sprites' authored size halves their size and offset too.
    world->Projection.PixelScale = 0.5f;
    // The anchor stays at (32, 80) because the scale touches the sprite and not the projection.
    // The size becomes 20 by 30 and the offset 2, so the left edge is 32 - 10 = 22 and the bottom
    // 80 + 2 = 82.
    EXPECT_EQ(world->DrawItems()[0].ScreenRect, Rect(22, 82, 20, 30));
}

TEST_F(IsoWorldTest, TapHitsTheTopmostClickableObject) {
    auto front = Add("front", {0, 0, 0}, {1, 1, 1});
    auto back = Add("back", {1, 0, 0}, {1, 1, 1});
    Add("decor", {-5, -5, 0}, {1, 1, 1}); // drawn but not clickable
    Clicks(front);
    Clicks(back);
    const IsoProjection& p = world->Projection;

    // Where both outlines cover the point, the front one takes it.
    EXPECT_TRUE(world->HandleWorldTap(p.ToScreen({1.0f, 0.5f, 0.5f})));
    // Only the back one's outline covers this point.
    EXPECT_TRUE(world->HandleWorldTap(p.ToScreen({1.9f, 0.5f, 0.9f})));
    // The decor and empty ground take nothing.
    EXPECT_FALSE(world->HandleWorldTap(p.ToScreen({-4.5f, -4.5f, 0.5f})));
    EXPECT_FALSE(world->HandleWorldTap(p.ToScreen({8, 8, 0})));
    EXPECT_EQ(tapped, (std::vector<std::string>{"front", "back"}));

    // Ordering by layer beats depth.
    back->LayerOverride = "Effects";
    EXPECT_TRUE(world->HandleWorldTap(p.ToScreen({1.0f, 0.5f, 0.5f})));
    EXPECT_EQ(tapped.back(), "back");

    // An inactive object takes no taps, so the point that only its outline covered now hits
    // nothing.
    back->GetGameObject()->SetActive(false);
    EXPECT_FALSE(world->HandleWorldTap(p.ToScreen({1.9f, 0.5f, 0.9f})));
}

TEST_F(IsoWorldTest, SpriteShapedClickablesUseTheirSprites) {
    auto object = Add("client", {0, 0, 0}, {1, 1, 1});
    auto sprite = object->GetComponent<IsoSprite>();
    sprite->Size = {20, 100};
    Clicks(object);
    object->GetComponent<IsoClickable>()->Shape = IsoHitShape::Sprites;
    const Vector2 anchor = world->Projection.ToScreen({0.5f, 0.5f, 0});
    // The anchor is (0, 16), so the 20 by 100 sprite spans x from -10 to 10 and y from 16 to 116.
    // This tap at y = 111 is inside it, while the box ends at y = 64.
    EXPECT_TRUE(world->HandleWorldTap(anchor + Vector2(0, 95)));  // the sprite's top, above the box
    EXPECT_FALSE(world->HandleWorldTap(anchor + Vector2(25, 5))); // inside the box, beside the sprite
    // With the sprite shape the hit area comes from enabled sprites; once the sprite is off, the
    // same point misses.
    sprite->SetEnabled(false);
    EXPECT_FALSE(world->HandleWorldTap(anchor + Vector2(0, 95)));
    EXPECT_EQ(tapped.size(), 1u);
}
