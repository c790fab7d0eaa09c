/*
 * Checks tweens and clips that write to UI components: alpha, scale, position, rotation, fill and
 * colour. The fixture builds one window object that carries every element, and each test animates
 * it for a few quarter-second frames and reads the components back. Ownership matters as well: the
 * fixture's shared pointers keep the elements reachable, while a running tween must not.
 */
#include "engine/motion/UiTweens.h"
#include "engine/GameObject.h"
#include "engine/motion/ClipAnimation.h"
#include "engine/motion/Skeleton.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "MotionTestSupport.h"

using namespace Engine;
using namespace Engine::Motion;

namespace {

class UiTweensTest : public MotionTest::MotionWorld {
protected:
    void SetUp() override {
        MotionWorld::SetUp();
        window = GameObject::Create("window");
        rect = UI::RectTransform::Of(*window);
        group = window->AddComponent<UI::CanvasGroup>();
        image = window->AddComponent<UI::Image>();
    }
    std::shared_ptr<GameObject> window;
    std::shared_ptr<UI::RectTransform> rect;
    std::shared_ptr<UI::CanvasGroup> group;
    std::shared_ptr<UI::Image> image;
};

// The show animation of a window: alpha 0, fade in, then scale up, on unscaled time while paused.
TEST_F(UiTweensTest, WindowShowSequenceRunsWhileThePauseHolds) {
    // Set before anything runs, so only the unscaled time of the sequence can move it forward.
    Time::SetTimeScale(0.0f);
    group->SetAlpha(0.0f);
    rect->SetLocalScale({0.5f, 0.5f, 1});
    bool shown = false;
    auto seq = Tweens::CreateSequence();
    seq->Append(UiTweens::Fade(group, 1.0f, 0.5f)->SetEase(Ease::Linear));
    // Placed exactly where the fade ends, so the two effects follow each other without
    // overlapping.
    seq->Insert(0.5f, UiTweens::ScaleTo(rect, 1.0f, 0.5f)->SetEase(Ease::Linear));
    seq->InsertCallback(0.5f, [&] { shown = true; });
    seq->SetUnscaledTime();
    Frames(1);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
    // At 0.5 the callback fires and the scale tween has only just begun, so the scale still shows
    // its start of 0.5. The next two frames bring 0.75 and 1.
    Frames(1);
    EXPECT_TRUE(shown);
    EXPECT_EQ(rect->LocalScale(), (Vector3{0.5f, 0.5f, 1}));
    Frames(1);
    EXPECT_EQ(rect->LocalScale(), (Vector3{0.75f, 0.75f, 1}));
    Frames(1);
    EXPECT_EQ(rect->LocalScale(), (Vector3{1, 1, 1}));
}

TEST_F(UiTweensTest, FillColourMoveAndRotation) {
    UiTweens::FillTo(image, 0.0f, 1.0f)->SetEase(Ease::Linear);
    UiTweens::ColorTo(image, Color(0, 0, 0, 0.5f), 1.0f)->SetEase(Ease::Linear);
    UiTweens::LocalMoveXTo(rect, 30.0f, 1.0f)->SetEase(Ease::Linear);
    // The angle is interpolated as a plain number and is not shortened to the nearest turn:
    // halfway to 720 reads 360.
    UiTweens::RotateZTo(rect, 720.0f, 1.0f)->SetEase(Ease::Linear);
    Frames(2);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.5f);
    EXPECT_FLOAT_EQ(image->GetColor().r, 0.5f);
    EXPECT_FLOAT_EQ(rect->LocalPosition().x, 15.0f);
    EXPECT_FLOAT_EQ(rect->LocalRotationZ(), 360.0f);
}

TEST_F(UiTweensTest, ElementTweensDieWithTheirObjectAndDoNotKeepItAlive) {
    auto fade = UiTweens::Fade(group, 0.0f, 1.0f);
    std::weak_ptr<UI::CanvasGroup> weak = group;
    // Every shared pointer of the fixture is dropped as well, while fade itself is kept. If the
    // tween held the group strongly, the weak pointer could not expire.
    Object::Destroy(window);
    window.reset();
    rect.reset();
    group.reset();
    image.reset();
    Frames(2);
    EXPECT_FALSE(fade->IsActive());
    EXPECT_TRUE(weak.expired());
}

TEST_F(UiTweensTest, ClipsAnimateScaleAlphaAndPositionOfElements) {
    auto clip = std::make_shared<AnimationClip>();
    clip->Name = "pop";
    clip->Length = 1.0f;
    // Runs from 0 at time 0 to 2 at time 1, so it gives 1 after the two frames below.
    const auto line = AnimationCurve::Linear(0, 0, 1, 2);
    // A track carries one curve for each component: three for scale and position, one for alpha.
    clip->Tracks.push_back({"", "scale", {line, line, AnimationCurve::Constant(1)}});
    clip->Tracks.push_back({"", "alpha", {AnimationCurve::Linear(0, 1, 1, 0)}});
    clip->Tracks.push_back({"", "position", {line, AnimationCurve::Constant(5), AnimationCurve::Constant(0)}});
    window->AddComponent<ClipAnimation>(clip)->Play();
    Frames(2);
    EXPECT_EQ(rect->LocalScale(), (Vector3{1, 1, 1}));
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
    EXPECT_EQ(rect->LocalPosition(), (Vector3{1, 5, 0}));
}

TEST_F(UiTweensTest, SkeletonFade) {
    auto skeleton = window->AddComponent<SkeletonAnimation>();
    UiTweens::Fade(skeleton, 0.0f, 1.0f)->SetEase(Ease::Linear);
    // After 0.75 of the second, alpha has fallen from 1 to 0.25. The component was added without
    // skeleton data, which the tint does not need.
    Frames(3);
    EXPECT_FLOAT_EQ(skeleton->GetColor().a, 0.25f);
}

} // namespace
