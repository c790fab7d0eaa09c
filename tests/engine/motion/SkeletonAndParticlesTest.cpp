/*
 * Runs a skeleton component and particle components through quarter-second frames and checks what
 * they report after each step. The skeleton fixture attaches listeners that append text to the
 * shared call list, so the order of completions and events is compared as one list of strings. The
 * particle tests read counts and the playing, emitting and alive states instead. Durations, delays
 * and lifetimes are multiples of the frame length, so expected values follow from counting frames.
 */
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/motion/Skeleton.h"

#include "MotionTestSupport.h"

using namespace Engine;
using namespace Engine::Motion;

namespace {

// The event of pack sits halfway through its 0.5 s and the one of happy at time 0, so a test can
// see an event both inside a pass and at its very start.
SkeletonDataPtr CourierSkeleton() {
    auto data = std::make_shared<SkeletonData>();
    data->Name = "courier";
    data->SetupSprite = "courier_setup";
    data->Animations = {{"idle", 1.0f, {}}, {"pack", 0.5f, {{0.25f, "drop"}}}, {"happy", 1.0f, {{0.0f, "smile"}}}};
    return data;
}

class SkeletonTest : public MotionTest::MotionWorld {
protected:
    void SetUp() override {
        MotionWorld::SetUp();
        skeleton = GameObject::Create("courier")->AddComponent<SkeletonAnimation>(CourierSkeleton());
        // The flags are read while the callback runs, so " queued" shows that the following entry
        // is still linked when the completion fires.
        State().Complete.Add(Signal<TrackEntry&>::Callback::FromCallable([this](TrackEntry& e) {
            Calls.push_back(std::string("complete ") + std::string(e.AnimationName()) + (e.Loop ? " loop" : "") + (e.Next ? " queued" : ""));
        }));
        State().Event.Add(Signal<TrackEntry&, const SkeletonEvent&>::Callback::FromCallable(
            [this](TrackEntry&, const SkeletonEvent& e) { Calls.push_back("event " + e.Name); }));
    }
    AnimationState& State() { return skeleton->State(); }
    std::shared_ptr<SkeletonAnimation> skeleton;
};

TEST_F(SkeletonTest, CompletionsComeOncePerPassWithLoopAndQueueFlags) {
    State().SetAnimation(0, "pack", false);
    State().AddAnimation(0, "happy", true, 0.0f); // after pack ends
    Frames(2);                                    // 0.5: pack completes, happy starts
    // Frame one reaches 0.25 and fires drop. Frame two completes pack at 0.5 and starts happy
    // within the same frame, so its event at time 0 follows at once.
    EXPECT_EQ(Calls, (std::vector<std::string>{"event drop", "complete pack queued", "event smile"}));
    EXPECT_EQ(skeleton->CurrentSpriteName(), "happy");
    Calls.clear();
    // Eight frames are 2.0 s, two passes of the one-second clip. At each wrap the completion comes
    // before the event that opens the next pass.
    Frames(8);
    EXPECT_EQ(Calls, (std::vector<std::string>{"complete happy loop", "event smile", "complete happy loop", "event smile"}));
}

TEST_F(SkeletonTest, PositiveDelayCountsFromThePreviousEntrysStart) {
    State().SetAnimation(0, "idle", false);
    // happy takes over 0.5 s after idle began, in frame two, although idle would run to 1.0.
    State().AddAnimation(0, "happy", true, 0.5f);
    Frames(1);
    EXPECT_EQ(State().GetCurrent(0)->AnimationName(), "idle");
    Frames(1);
    EXPECT_EQ(State().GetCurrent(0)->AnimationName(), "happy");
}

TEST_F(SkeletonTest, TimeScalesFreezeAndEmptyAnimations) {
    auto entry = State().SetAnimation(0, "idle", true);
    entry->TimeScale = 2.0f;
    State().TimeScale = 0.5f;
    // Both scales multiply: 0.5 s of frames times 0.5 for the state times 2.0 for the entry gives
    // 0.5 of track time.
    Frames(2);
    EXPECT_FLOAT_EQ(entry->TrackTime, 0.5f);
    skeleton->Freeze();
    Frames(4);
    EXPECT_FLOAT_EQ(entry->TrackTime, 0.5f);
    skeleton->Play();
    // The empty entry stays current during its 0.5 s mix. After 0.25 it is still there; four
    // frames later the track is clear and the setup sprite shows.
    State().SetEmptyAnimation(0, 0.5f);
    Frames(1);
    ASSERT_TRUE(State().GetCurrent(0));
    EXPECT_TRUE(State().GetCurrent(0)->IsEmptyAnimation());
    Frames(4);
    EXPECT_FALSE(State().GetCurrent(0));
    EXPECT_EQ(skeleton->CurrentSpriteName(), "courier_setup");
}

TEST_F(SkeletonTest, SetupPoseTintAndUnknownAnimations) {
    ScopedLogCapture log;
    EXPECT_FALSE(State().SetAnimation(0, "fly", true));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "fly"));
    State().SetAnimation(0, "idle", true);
    Frames(1);
    EXPECT_EQ(skeleton->CurrentSpriteName(), "idle");
    // The pose holds only until the next frame, because the idle track is still set and is applied
    // again by the update.
    skeleton->SetToSetupPose();
    EXPECT_EQ(skeleton->CurrentSpriteName(), "courier_setup");
    skeleton->SetColor(Color(1, 1, 1, 0.5f));
    EXPECT_FLOAT_EQ(skeleton->GetColor().a, 0.5f);
    Frames(1);
    EXPECT_EQ(skeleton->CurrentSpriteName(), "idle");
}

class ParticleTest : public MotionTest::MotionWorld {};

TEST_F(ParticleTest, PlayStopClearAndChildren) {
    auto root = GameObject::Create("fx");
    auto fx = root->AddComponent<ParticleSystem>();
    // Parented to the root, so Play and Stop on the root's system reach this one too.
    auto child = GameObject::Create("sparks", root.get())->AddComponent<ParticleSystem>();
    fx->Emission.RateOverTime = 8.0f;
    fx->Main.StartLifetime = 1.0f;
    fx->Play();
    EXPECT_TRUE(child->IsPlaying());
    Frames(2);
    EXPECT_TRUE(fx->IsEmitting());
    EXPECT_EQ(fx->ParticleCount(), 4);
    fx->Stop();
    EXPECT_FALSE(fx->IsPlaying());
    EXPECT_FALSE(child->IsEmitting());
    EXPECT_TRUE(fx->IsAlive());
    // Each emitting frame adds 8 × 0.25 = 2 particles. Stop ends emission but lets living ones
    // age; at 1.25 s the second pair is still under its lifetime of 1.0.
    Frames(3);
    EXPECT_EQ(fx->ParticleCount(), 2); // the first two reached their lifetime
    fx->Clear();
    EXPECT_FALSE(fx->IsAlive());
}

TEST_F(ParticleTest, SingleCycleBurstsAndDistanceEmission) {
    auto fx = GameObject::Create("burst")->AddComponent<ParticleSystem>();
    fx->Main.Loop = false;
    fx->Main.Duration = 0.5f;
    fx->Main.StartLifetime = 0.75f;
    fx->Emission.RateOverTime = 0.0f;
    fx->Emission.Bursts = {{0.0f, 5}};
    fx->Play();
    Frames(1);
    EXPECT_EQ(fx->ParticleCount(), 5);
    // At 0.5 the single cycle ends and emission with it, but the burst lives 0.75 s and keeps the
    // system playing until it dies.
    Frames(1);
    EXPECT_FALSE(fx->IsEmitting());
    EXPECT_TRUE(fx->IsPlaying());
    Frames(2);
    EXPECT_FALSE(fx->IsPlaying());

    auto trail = GameObject::Create("trail")->AddComponent<ParticleSystem>();
    trail->Emission.RateOverTime = 0.0f;
    trail->Emission.RateOverDistance = 2.0f;
    trail->Emission.RateOverDistanceMultiplier = 1.5f;
    trail->Play();
    // The move counts from where the system stood at Play: 2 units × rate 2.0 × multiplier 1.5 = 6
    // particles.
    trail->Position = {2, 0, 0};
    Frames(1);
    EXPECT_EQ(trail->ParticleCount(), 6);
}

} // namespace
