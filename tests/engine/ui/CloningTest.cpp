/*
 * Copies small object trees with Instantiate and checks what the copy shares with the original.
 * References to objects inside the tree are redirected to their copies, references to objects
 * outside it are kept, and event listeners are not carried over.
 */
#include "UiTestSupport.h"

#include "engine/Component.h"
#include "engine/ui/Cloning.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

#include <stdexcept>

using namespace Engine;
using namespace Engine::UI;

namespace {

class CloningTest : public UiTest::UiFixture {};

// Has no support for copying, which is what makes Instantiate refuse a tree that contains it.
struct PlainComponent final : Component {};

TEST_F(CloningTest, CopiesPointAtTheCopiesInsideTheTree) {
    auto canvas = MakeCanvas();
    auto scrollObject = MakeRect(*canvas, "List", {10, 20}, {200, 300});
    auto scroll = scrollObject->AddComponent<ScrollRect>();
    auto content = MakeRect(*scrollObject, "Content", {0, 0}, {200, 900});
    scroll->SetContent(RectTransform::Of(*content));
    auto button = scrollObject->AddComponent<Button>();
    int clicks = 0;
    button->OnClick.AddListener([&] { ++clicks; });
    auto outside = MakeRect(*canvas, "Outside", {}, {1, 1});
    auto image = outside->AddComponent<Image>();
    // The image lies outside the copied tree, so the copy is expected to point at this same
    // object.
    button->SetTargetGraphic(image);

    auto copy = Instantiate(*scrollObject, canvas.get());
    EXPECT_EQ(copy->Parent(), canvas.get());
    EXPECT_EQ(RectTransform::Of(*copy)->AnchoredPosition(), (Vector2{10, 20}));
    auto copiedScroll = copy->GetComponent<ScrollRect>();
    ASSERT_TRUE(copiedScroll);
    // The copied scroll area must move its own content. Pointing at the original's would make the
    // two lists scroll together.
    EXPECT_EQ(copiedScroll->Content()->GetGameObject(), copy->Find("Content").get());
    auto copiedButton = copy->GetComponent<Button>();
    // References out of the tree stay; listeners stay with the original.
    EXPECT_EQ(copiedButton->TargetGraphic(), image);
    EXPECT_EQ(copiedButton->OnClick.ListenerCount(), 0u);
    EXPECT_TRUE(copiedButton->IsActive());
}

TEST_F(CloningTest, ATreeWithAComponentThatCannotBeCopiedIsRefused) {
    auto object = GameObject::Create("Thing");
    // The component sits on a child, so the refusal has to look below the root object.
    GameObject::Create("Child", object.get())->AddComponent<PlainComponent>();
    EXPECT_THROW(Instantiate(*object), std::logic_error);
}

} // namespace
