/*
 * Checks a banner that shows a text at a given height and plays an animation. The fixture builds
 * the banner with a two-state animator and a text child, wires both into the message component and
 * runs one frame so that Start can record the rectangle and its position. The tests then call Show
 * and look at position, text, animator speed and state.
 */
#include "core/components/WarningMessage.h"

#include "engine/GameObject.h"
#include "engine/motion/Animator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/TestWorld.h"

using namespace Engine;
using Ostrel::Helpers::WarningMessage;

namespace {

class WarningMessageTest : public QuarvelTest::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        _banner = GameObject::Create("Banner");
        auto rect = UI::RectTransform::Of(*_banner);
        rect->SetAnchoredPosition({5, 300});
        auto controller = std::make_shared<Motion::AnimatorController>();
        Motion::AnimatorParameter show;
        show.Name = "show";
        show.Type = Motion::AnimatorParameterType::Trigger;
        controller->Parameters.push_back(show);
        for (const char* name : {"Idle", "Shown"}) {
            Motion::AnimatorState state;
            state.Name = name;
            controller->States.push_back(state);
        }
        // The only transition leads from Idle to Shown, so once the trigger has fired the animator
        // stays in Shown and the tests can check it at leisure.
        Motion::AnimatorTransition toShown;
        toShown.From = "Idle";
        toShown.To = "Shown";
        // The condition finds the trigger by name, so this string has to match the parameter added
        // above.
        toShown.Conditions.push_back({Motion::ConditionMode::If, "show", 0});
        controller->Transitions.push_back(toShown);
        _animator = _banner->AddComponent<Motion::Animator>(controller);
        auto textObject = GameObject::Create("Text", _banner.get());
        _text = textObject->AddComponent<UI::Text>();
        _message = _banner->AddComponent<WarningMessage>();
        _message->animatorController = _animator;
        _message->warningText = _text;
        // Start runs in this frame; before it, rectTransform and startPosition are not filled in.
        Frames(1);
    }
    std::shared_ptr<GameObject> _banner;
    std::shared_ptr<Motion::Animator> _animator;
    std::shared_ptr<UI::Text> _text;
    std::shared_ptr<WarningMessage> _message;
};

TEST_F(WarningMessageTest, StartTakesTheRectangleAndItsPosition) {
    EXPECT_EQ(_message->rectTransform, _banner->GetComponent<UI::RectTransform>());
    EXPECT_EQ(_message->startPosition, (Vector2{5, 300}));
}

TEST_F(WarningMessageTest, ShowPlacesTheBannerSetsTheTextAndPlaysShow) {
    _message->Show("No coins", {77, 600}, 1.5f);
    EXPECT_FLOAT_EQ(_animator->Speed, 1.5f);
    // Just the height of the requested position is used: the 77 is dropped and x becomes 0.
    EXPECT_EQ(_message->showPosition, (Vector2{0, 600}));
    EXPECT_FLOAT_EQ(_message->rectTransform->Position().x, 0);
    EXPECT_FLOAT_EQ(_message->rectTransform->Position().y, 600);
    EXPECT_EQ(_text->GetText(), "No coins");
    // Show only sets the trigger; the state changes when the animator next updates.
    Frames(1);
    EXPECT_EQ(_animator->CurrentState().Name, "Shown");
}

TEST_F(WarningMessageTest, AZeroHeightGoesBackToTheStartAndAnEmptyTextKeepsThePreviousOne) {
    _message->Show("First", {0, 600}, 1);
    // A height of 0 stands for the place recorded at Start, so the banner returns to (5, 300) and
    // not to (0, 0). The speed and the trigger still apply.
    _message->Show("", {0, 0}, 2);
    EXPECT_EQ(_message->rectTransform->AnchoredPosition(), (Vector2{5, 300}));
    EXPECT_EQ(_text->GetText(), "First");
    Frames(1);
    EXPECT_EQ(_animator->CurrentState().Name, "Shown");
}

TEST_F(WarningMessageTest, WithoutARectangleStartRaisesAnError) {
    auto plain = GameObject::Create("Plain");
    // Adding the component without a rectangle does not fail by itself; the error comes out of the
    // frame that runs Start, and names the object.
    plain->AddComponent<WarningMessage>();
    try {
        Frames(1);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "cant find rect transform on GO:Plain");
    }
}

} // namespace
