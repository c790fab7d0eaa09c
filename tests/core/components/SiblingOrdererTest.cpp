/*
 * Checks how children that carry an order value are sorted under a parent with an orderer.
 * Enabling such a child registers it and sorts, and disabling takes it off the list without moving
 * anything. AddOrdered builds these children, and Names reads the resulting hierarchy back for
 * comparison.
 */
#include "core/components/SiblingOrderer.h"

#include "engine/Application.h"
#include "engine/GameObject.h"

#include <gtest/gtest.h>

using namespace Engine;
using Quarvel::Utils::ConfiguredSiblingOrder;
using Quarvel::Utils::SiblingOrderer;

namespace {

class SiblingOrdererTest : public ::testing::Test {
protected:
    void TearDown() override { Application::Shutdown(); }

    std::shared_ptr<ConfiguredSiblingOrder> AddOrdered(GameObject& parent, const std::string& name, int order) {
        auto child = GameObject::Create(name);
        // The child stays inactive until its order is set, so that it registers with the final
        // value and not with the default one.
        child->SetActive(false);
        child->SetParent(&parent);
        auto entry = child->AddComponent<ConfiguredSiblingOrder>();
        entry->SetOrder(order);
        child->SetActive(true);
        return entry;
    }

    static std::vector<std::string> Names(const GameObject& parent) {
        std::vector<std::string> names;
        for (auto& child : parent.Children()) names.push_back(child->Name());
        return names;
    }
};

TEST_F(SiblingOrdererTest, RegisteredChildrenSortStablyByOrder) {
    auto parent = GameObject::Create("Parent");
    parent->AddComponent<SiblingOrderer>();
    GameObject::Create("plain", parent.get());
    AddOrdered(*parent, "first2", 2);
    AddOrdered(*parent, "only1", 1);
    AddOrdered(*parent, "second2", 2);
    // plain was created first but ends last, because registered children take the front places.
    // The two entries of order 2 keep the sequence in which they were added.
    EXPECT_EQ(Names(*parent), (std::vector<std::string>{"only1", "first2", "second2", "plain"}));
}

TEST_F(SiblingOrdererTest, DisablingLeavesTheOrderAndReEnablingSortsAgain) {
    auto parent = GameObject::Create("Parent");
    auto orderer = parent->AddComponent<SiblingOrderer>();
    auto a = AddOrdered(*parent, "a", 5);
    auto b = AddOrdered(*parent, "b", 1);
    EXPECT_EQ(Names(*parent), (std::vector<std::string>{"b", "a"}));
    b->GetGameObject()->SetActive(false);
    EXPECT_EQ(orderer->Siblings.size(), 1u);
    EXPECT_EQ(Names(*parent), (std::vector<std::string>{"b", "a"}));
    // An order set while the child is inactive counts once it is enabled again: 9 now sorts b
    // behind a, whose order is 5.
    b->SetOrder(9);
    b->GetGameObject()->SetActive(true);
    EXPECT_EQ(Names(*parent), (std::vector<std::string>{"a", "b"}));
    // Destroyed entries are passed over.
    Object::DestroyImmediate(a->GetGameObject());
    // The test still holds a's component after its object is gone, so the sort has to cope with an
    // entry that outlives its object.
    b->UpdatePriority();
    EXPECT_EQ(Names(*parent), (std::vector<std::string>{"b"}));
}

TEST_F(SiblingOrdererTest, WithoutAnOrdererNothingHappens) {
    auto parent = GameObject::Create("Parent");
    GameObject::Create("x", parent.get());
    // An order of -1 would sort y ahead if anything sorted; y staying behind x shows that nothing
    // did.
    auto entry = AddOrdered(*parent, "y", -1);
    EXPECT_FALSE(entry->Orderer());
    entry->GetGameObject()->SetActive(false);
    entry->GetGameObject()->SetActive(true);
    EXPECT_EQ(Names(*parent), (std::vector<std::string>{"x", "y"}));
}

} // namespace
