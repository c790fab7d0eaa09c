/*
 * Checks an object pool that hands out copies of a sample, treating an inactive entry as free. Get
 * looks for such an entry first and copies the sample when there is none; the caller then
 * activates what it received, and that marks it as taken. Entries carry a PooledObject component
 * that refers back to their pool and is used to return them. Destruction needs a stepped frame
 * before its effect is checked.
 */
#include "core/components/ObjectPool.h"

#include "core/utils/SceneObjectExtensions.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITestDriver.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::UI;
using Quarvel::ObjectPool;

namespace {

class ObjectPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        auto poolObject = GameObject::Create("Pool", canvas.get());
        // The pool and the sample sit at different places, so a copy moved under the pool without
        // correcting its position would show up in the placement check.
        RectTransform::Of(*poolObject)->SetAnchoredPosition({100, 0});
        sample = GameObject::Create("Entry", canvas.get());
        RectTransform::Of(*sample)->SetAnchoredPosition({-50, 20});
        sample->AddComponent<Image>()->SetSprite("coin");
        pool = poolObject->AddComponent<ObjectPool>();
        pool->SetSample(sample);
    }
    void TearDown() override { Application::Shutdown(); }

    std::shared_ptr<GameObject> sample;
    std::shared_ptr<ObjectPool> pool;
    UITestDriver driver;
};

TEST_F(ObjectPoolTest, GetCopiesTheSampleWhenNothingIsFree) {
    // Layout is brought up to date first, so that the world positions compared below are settled.
    Canvas::ForceUpdateCanvases();
    auto first = pool->Get();
    ASSERT_TRUE(first);
    EXPECT_NE(first, sample);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(first->Parent(), pool->GetGameObject());
    EXPECT_EQ(first->GetComponent<Image>()->Sprite(), "coin");
    EXPECT_EQ(first->GetComponent<ObjectPool::PooledObject>()->Pool(), pool);
    // Re-parented keeping the sample's world placement.
    EXPECT_EQ(RectTransform::Of(*first)->Position(), RectTransform::Of(*sample)->Position());
    ASSERT_TRUE(pool->Pooled().has_value());
    EXPECT_EQ(pool->Pooled()->size(), 1u);

    // Handed out but still inactive: the same copy comes back.
    EXPECT_EQ(pool->Get(), first);
    first->SetActive(true);
    auto second = pool->Get();
    EXPECT_NE(second, first);
    EXPECT_EQ(pool->Pooled()->size(), 2u);
    second->SetActive(true);
    // Deactivating the first entry frees it while the second stays taken, so Get returns the first
    // and the list does not need to grow.
    first->SetActive(false);
    EXPECT_EQ(pool->Get(), first);
}

TEST_F(ObjectPoolTest, DestroyedEntriesAreSkippedAndCountsAreHonoured) {
    // A count of zero makes nothing and returns null. A count of two adds two entries and returns
    // the one made last, which is also the last in the list.
    EXPECT_EQ(pool->InstantiateSample(0), nullptr);
    auto last = pool->InstantiateSample(2);
    ASSERT_EQ(pool->Pooled()->size(), 2u);
    EXPECT_EQ(pool->Pooled()->back(), last);
    auto first = pool->Pooled()->front();
    // The entry at the front is destroyed, so a search from the start meets it before the live one
    // and has to pass over it.
    Object::Destroy(first);
    driver.StepFrames(1);
    EXPECT_EQ(pool->Get(), last);
}

TEST_F(ObjectPoolTest, ReturnToPoolDeactivatesOrDestroysWithoutAPool) {
    auto item = pool->Get();
    auto canvas = sample->Parent();
    // Moving the item out to the canvas first shows that returning it restores the parent as well
    // as switching it off.
    RectTransform::Of(*item)->SetParent(canvas, true);
    item->SetActive(true);
    auto marker = item->GetComponent<ObjectPool::PooledObject>();
    marker->ReturnToPool();
    EXPECT_FALSE(item->ActiveSelf());
    EXPECT_EQ(item->Parent(), pool->GetGameObject());

    item->SetActive(true);
    Object::Destroy(pool->GetGameObject());
    driver.StepFrames(1);
    marker->ReturnToPool();
    driver.StepFrames(1);
    EXPECT_TRUE(item->IsDestroyed());
}

TEST_F(ObjectPoolTest, EnablingMarksListedObjects) {
    auto holder = GameObject::Create("Holder");
    // The holder is inactive while its list is filled, so the marking happens at the later
    // activation, with the list already complete.
    holder->SetActive(false);
    auto listed = GameObject::Create("Listed", holder.get());
    listed->SetActive(false);
    auto other = holder->AddComponent<ObjectPool>();
    other->SetPooled({listed});
    EXPECT_FALSE(listed->GetComponent<ObjectPool::PooledObject>());
    holder->SetActive(true);
    ASSERT_TRUE(listed->GetComponent<ObjectPool::PooledObject>());
    EXPECT_EQ(listed->GetComponent<ObjectPool::PooledObject>()->Pool(), other);
    // A listed object is lent out like a copy: it is inactive, so it counts as free.
    EXPECT_EQ(other->Get(), listed);
    // Without a sample nothing can be made.
    listed->SetActive(true);
    EXPECT_EQ(other->Get(), nullptr);
}

TEST_F(ObjectPoolTest, GetOrAddComponentAddsOnlyWhenMissing) {
    // The sample already has an Image, so the same component must come back and the count stay at
    // one; the bare object gets a new one.
    auto image = Quarvel::Utils::SceneObjectExtensions::GetOrAddComponent<Image>(*sample);
    EXPECT_EQ(image, sample->GetComponent<Image>());
    EXPECT_EQ(sample->GetComponents<Image>().size(), 1u);
    auto object = GameObject::Create("Bare");
    EXPECT_TRUE(Quarvel::Utils::SceneObjectExtensions::GetOrAddComponent<Image>(*object));
}

} // namespace
