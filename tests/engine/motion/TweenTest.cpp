/*
 * Drives tweens and sequences frame by frame and checks the values they write, the callbacks they
 * fire and when they are killed. Most tests animate a float through a getter and a setter with
 * linear easing, so the expected value is simply the elapsed share of the distance. A tween reads
 * its start value when it begins to run, not when it is created, which the delay and sequence
 * tests depend on. Finished tweens are killed unless auto kill is off, so the active count falls
 * back to zero.
 */
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/motion/Tweens.h"

#include "MotionTestSupport.h"

#include <cmath>

using namespace Engine;
using namespace Engine::Motion;

namespace {

class TweenTest : public MotionTest::MotionWorld {
protected:
    // Getter and setter hold a reference to the value, so it must outlive every frame in which the
    // tween runs. Linear easing is set here because the expected numbers rely on it.
    TweenPtr Float(float& value, float end, float duration) {
        return Tweens::To<float>([&value] { return value; }, [&value](float v) { value = v; }, end, duration)->SetEase(Ease::Linear);
    }
    float a = 0.0f;
    float b = 0.0f;
};

TEST_F(TweenTest, ValueTweenReachesItsEndValueAfterItsDurationAndIsKilled) {
    bool completed = false;
    auto tween = Float(a, 10.0f, 1.0f)->OnComplete([&] { completed = true; });
    Frames(2);
    EXPECT_FLOAT_EQ(a, 5.0f);
    EXPECT_FALSE(completed);
    Frames(2);
    EXPECT_FLOAT_EQ(a, 10.0f);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayHasPassed) {
    Float(a, 10.0f, 1.0f)->SetDelay(0.5f);
    // The first two frames use up the delay exactly, so the tween has read 6 but not moved. Two
    // more frames cover half of 6 to 10, which gives 8.
    Frames(1);
    a = 6.0f; // changed during the delay: the tween starts from here
    Frames(1);
    EXPECT_FLOAT_EQ(a, 6.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(a, 8.0f);
}

TEST_F(TweenTest, SequencePlacesAppendJoinInsertIntervalsAndCallbacks) {
    auto seq = Tweens::CreateSequence();
    seq->Append(Float(a, 1.0f, 1.0f));                    // 0 … 1
    // Join starts together with the item appended before it, so b runs beside a and does not push
    // later appends back.
    seq->Join(Float(b, 2.0f, 0.5f));                      // 0 … 0.5
    seq->AppendInterval(0.5f);                            // 1 … 1.5
    seq->AppendCallback([&] { Calls.push_back("end"); }); // 1.5
    seq->InsertCallback(0.5f, [&] { Calls.push_back("half"); });
    seq->InsertCallback(0.0f, [&] { Calls.push_back("start"); });
    seq->OnComplete([&] { Calls.push_back("complete"); });
    // One second of a plus the 0.5 interval. The joined tween and the inserted callbacks lie
    // inside that span and add nothing.
    EXPECT_FLOAT_EQ(seq->LoopDuration(), 1.5f);

    Frames(1); // 0.25
    EXPECT_EQ(Calls, (std::vector<std::string>{"start"}));
    EXPECT_FLOAT_EQ(a, 0.25f);
    // b covers 2.0 in 0.5 s, so one frame brings it halfway.
    EXPECT_FLOAT_EQ(b, 1.0f);
    Frames(1); // 0.5
    EXPECT_EQ(Calls, (std::vector<std::string>{"start", "half"}));
    EXPECT_FLOAT_EQ(b, 2.0f);
    Frames(2); // 1.0
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_EQ(Calls.size(), 2u);
    Frames(1); // 1.25: inside the interval
    EXPECT_EQ(Calls.size(), 2u);
    Frames(1); // 1.5
    // The callback at the very end of the timeline still fires, and it fires before the completion
    // of the sequence itself.
    EXPECT_EQ(Calls, (std::vector<std::string>{"start", "half", "end", "complete"}));
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(TweenTest, LaterItemsOfASequenceStartFromWhereEarlierOnesLeftTheValue) {
    auto seq = Tweens::CreateSequence();
    seq->Append(Float(a, 4.0f, 0.5f));
    seq->Append(Float(a, 0.0f, 0.5f));
    // At creation a is 0, so a start value read then would leave the second tween running from 0
    // to 0. Read at 0.5 it is 4, and halfway to 0 gives 2.
    Frames(3); // 0.75: second tween halfway from 4 to 0
    EXPECT_FLOAT_EQ(a, 2.0f);
}

TEST_F(TweenTest, CompleteJumpsToTheEndButKillLeavesTheValueWhereItIs) {
    auto seq = Tweens::CreateSequence();
    seq->Append(Float(a, 4.0f, 1.0f));
    seq->AppendCallback([&] { Calls.push_back("inner"); });
    seq->OnComplete([&] { Calls.push_back("complete"); });
    seq->OnKill([&] { Calls.push_back("kill"); });
    auto other = Float(b, 4.0f, 1.0f)->OnComplete([&] { Calls.push_back("other complete"); });
    other->OnKill([&] { Calls.push_back("other kill"); });
    Frames(1);

    // Takes effect inside the call: value, completion and kill are all checked before another
    // frame runs.
    seq->Complete();
    EXPECT_FLOAT_EQ(a, 4.0f);
    other->Kill();
    EXPECT_FLOAT_EQ(b, 1.0f);
    // Inner callbacks are skipped unless asked for; completing kills once.
    EXPECT_EQ(Calls, (std::vector<std::string>{"complete", "kill", "other kill"}));
    Frames(4);
    EXPECT_FLOAT_EQ(b, 1.0f);
    // Both are already killed, so these calls add no callback and the count stays at three.
    other->Kill();
    seq->Complete();
    EXPECT_EQ(Calls.size(), 3u);
}

TEST_F(TweenTest, CompleteWithCallbacksFiresTheSequencesInnerCallbacks) {
    auto seq = Tweens::CreateSequence();
    seq->AppendInterval(1.0f);
    seq->AppendCallback([&] { Calls.push_back("inner"); });
    // No frame has run, so the one-second interval is jumped over and the callback behind it fires
    // inside the call.
    seq->Complete(true);
    EXPECT_EQ(Calls, (std::vector<std::string>{"inner"}));
}

TEST_F(TweenTest, KillWithCompleteAndKillByLink) {
    auto owner = GameObject::Create("owner");
    // The link also serves as the key by which IsTweening and Kill find the tweens of an object.
    Float(a, 8.0f, 1.0f)->SetLink(owner.get());
    Float(b, 8.0f, 1.0f)->SetLink(owner.get());
    Frames(1);
    EXPECT_TRUE(Tweens::IsTweening(owner.get()));
    // The second argument completes each tween before killing it, so both values land on 8 rather
    // than on the 2 reached so far. The result is the number of tweens killed.
    EXPECT_EQ(Tweens::Kill(owner.get(), true), 2);
    EXPECT_FLOAT_EQ(a, 8.0f);
    EXPECT_FLOAT_EQ(b, 8.0f);
    EXPECT_FALSE(Tweens::IsTweening(owner.get()));
}

TEST_F(TweenTest, TweenLinkedToADestroyedObjectIsKilledWithoutCompleting) {
    auto owner = GameObject::Create("owner");
    bool completed = false;
    bool killed = false;
    auto tween = Float(a, 8.0f, 1.0f)->SetLink(owner.get())->OnComplete([&] { completed = true; })->OnKill([&] { killed = true; });
    Frames(1);
    EXPECT_FLOAT_EQ(a, 2.0f);
    Object::Destroy(owner);
    Frames(1); // destroyed at the end of this frame, after the tweens ran
    EXPECT_FLOAT_EQ(a, 4.0f);
    // The value stays at the 4 written in the frame of the destruction. The tween ends through the
    // kill callback alone, not through completion.
    Frames(3);
    EXPECT_FLOAT_EQ(a, 4.0f);
    EXPECT_TRUE(killed);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(tween->IsActive());
}

TEST_F(TweenTest, UnscaledTweensRunWhileTheGameIsPausedAndScaledOnesWait) {
    Time::SetTimeScale(0.0f);
    Float(a, 1.0f, 1.0f)->SetUnscaledTime();
    Float(b, 1.0f, 1.0f);
    // Two frames of real time move a by 0.5 while b stands still at scale 0.
    Frames(2);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    Time::SetTimeScale(0.5f);
    // At scale 0.5 these two frames give b 0.5 × 0.5 = 0.25, while a gets the full 0.5 and
    // finishes.
    Frames(2);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 0.25f);
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
    int steps = 0;
    Float(a, 1.0f, 0.5f)->SetLoops(3, LoopType::Restart)->OnStepComplete([&] { ++steps; });
    Float(b, 1.0f, 0.5f)->SetLoops(2, LoopType::Yoyo);
    Frames(3); // 0.75: second loop halfway
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    // Exactly on a loop boundary Restart shows the end value 1, not the start of the next loop.
    // Yoyo has finished its way back and stands at 0.
    Frames(1); // 1.0
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    EXPECT_EQ(steps, 2);
    // The third loop ends at 1.5 s. The last pass counts as a step like the others, and nothing is
    // counted after the kill.
    Frames(4);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, EndlessPulseSequenceKeepsItsStartValueAcrossLoopsAndCannotComplete) {
    float scale = 1.0f;
    auto seq = Tweens::CreateSequence();
    seq->Append(Float(scale, 1.5f, 0.5f));
    seq->Append(Float(scale, 1.0f, 0.5f));
    seq->SetLoops(-1);
    // One pass takes 1.0 s, so 1.25 is 0.25 into the second pass: 1.0 + 0.5 × 0.25 / 0.5 = 1.25.
    // Had the start drifted between loops, this would differ.
    Frames(5); // 1.25: second loop, first half, a quarter in
    EXPECT_FLOAT_EQ(scale, 1.25f);
    // With endless loops there is no end to jump to, so the call leaves the sequence active and
    // its value unchanged.
    seq->Complete();
    EXPECT_TRUE(seq->IsActive());
    seq->Pause();
    Frames(2);
    EXPECT_FLOAT_EQ(scale, 1.25f);
    // Continues from the paused position: one more frame ends the first half at 1.5.
    seq->Play();
    Frames(1);
    EXPECT_FLOAT_EQ(scale, 1.5f);
}

TEST_F(TweenTest, ZeroLengthTweensAndEmptySequencesCompleteOnTheirFirstStep) {
    bool done = false;
    Float(a, 3.0f, 0.0f);
    Tweens::CreateSequence()->OnComplete([&] { done = true; });
    Frames(1);
    EXPECT_FLOAT_EQ(a, 3.0f);
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, RelativeEndsAreOffsetsFromTheStart) {
    a = 2.0f;
    // The end of 3 is added to the start value of 2, so the tween finishes at 5.
    Float(a, 3.0f, 1.0f)->SetRelative();
    Frames(4);
    EXPECT_FLOAT_EQ(a, 5.0f);
}

TEST_F(TweenTest, ColourAndVectorTweens) {
    Color colour = Color::White();
    Vector3 point{};
    Tweens::To<Color>([&] { return colour; }, [&](Color c) { colour = c; }, Color::Clear(), 1.0f)->SetEase(Ease::Linear);
    Tweens::To<Vector3>([&] { return point; }, [&](Vector3 p) { point = p; }, Vector3{4, 8, 0}, 1.0f)->SetEase(Ease::Linear);
    // Each component is interpolated by itself, alpha included, so halfway every one has covered
    // half its distance.
    Frames(2);
    EXPECT_FLOAT_EQ(colour.a, 0.5f);
    EXPECT_FLOAT_EQ(colour.r, 0.5f);
    EXPECT_EQ(point, (Vector3{2, 4, 0}));
}

TEST_F(TweenTest, PathsMoveAtEvenSpeedAndEndExactlyOnTheLastPoint) {
    Vector3 point{};
    // The segments are 3 and 1 long, 4 in total. Half the time therefore means 2 units along the
    // first segment; equal time for each segment would already have reached the corner at x = 3.
    auto path = Tweens::Path([&] { return point; }, [&](Vector3 p) { point = p; }, {{0, 0, 0}, {3, 0, 0}, {3, 1, 0}}, 1.0f);
    path->SetEase(Ease::Linear);
    Frames(2); // half of length 4
    EXPECT_NEAR(point.x, 2.0f, 1e-5f);
    EXPECT_NEAR(point.y, 0.0f, 1e-5f);
    Frames(2);
    EXPECT_EQ(point, (Vector3{3, 1, 0}));

    Vector3 curved{};
    // The list does not include the start: the path begins at the value the getter returns, here
    // the origin. The curve passes through both points, so it can't be shorter than the straight
    // lines between them, about 2.83; the 1e-3 allows for rounding.
    auto smooth = Tweens::Path([&] { return curved; }, [&](Vector3 p) { curved = p; }, {{1, 1, 0}, {2, 0, 0}}, 1.0f, PathType::CatmullRom);
    Frames(4);
    EXPECT_EQ(curved, (Vector3{2, 0, 0}));
    EXPECT_GT(smooth->PathLength(), Vector3::Distance({0, 0, 0}, {1, 1, 0}) + Vector3::Distance({1, 1, 0}, {2, 0, 0}) - 1e-3f);
}

TEST_F(TweenTest, DelayedCallAndWaitForCompletionInARoutine) {
    auto tween = Float(a, 1.0f, 1.0f);
    Tweens::DelayedCall(0.5f, [&] { Calls.push_back("delayed"); });
    bool resumed = false;
    // Tween and flag are parameters because a coroutine keeps its parameters in its own frame, but
    // not the captures of a lambda. The flag is still a reference, so the variable behind it must
    // outlive the routine.
    auto routine = [](TweenPtr t, bool& flag) -> Routine {
        co_await t->WaitForCompletion();
        flag = true;
    };
    App().Routines().StartCoroutine(routine(tween, resumed));
    Frames(2);
    EXPECT_EQ(Calls, (std::vector<std::string>{"delayed"}));
    EXPECT_FALSE(resumed);
    // The tween completes at 1.0 s, in the second of these frames; the third leaves the routine
    // room to resume.
    Frames(3);
    EXPECT_TRUE(resumed);
}

TEST_F(TweenTest, RestartPlaysAgainFromTheSameStartValue) {
    // Without this the tween would be killed on completion and could not be restarted.
    auto tween = Float(a, 4.0f, 1.0f)->SetAutoKill(false);
    Frames(4);
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_TRUE(tween->IsActive());
    // The start value is written back inside the call, before any frame runs.
    tween->Restart();
    EXPECT_FLOAT_EQ(a, 0.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(a, 2.0f);
}

TEST_F(TweenTest, ShutdownDropsEveryTween) {
    Float(a, 4.0f, 1.0f);
    Application::Shutdown();
    // The next use of App works on a new engine, so the step is set again as in SetUp.
    App().SetFixedDeltaTime(Step);
    // Four frames would have finished the tween had it survived; a still being 0 shows that it
    // never ran.
    Frames(4);
    EXPECT_FLOAT_EQ(a, 0.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

} // namespace
