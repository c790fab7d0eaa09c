#pragma once

#include "engine/Math.h"
#include "engine/Signal.h"
#include "engine/motion/MotionSystem.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Motion {

// A named event at a time of a skeletal animation.
struct SkeletonEvent {
    float Time = 0.0f;
    std::string Name{};
    int Int = 0;
    float Float = 0.0f;
    std::string String{};
};

struct SkeletonAnimationData {
    std::string Name{};
    float Duration = 0.0f;
    std::vector<SkeletonEvent> Events{};
};

// The authored skeleton: its animations. The stand-in has no bones; what it shows is the sprite
// named after the animation playing on track 0, or SetupSprite in the setup pose.
struct SkeletonData {
    std::string Name{};
    std::string SetupSprite{};
    std::vector<SkeletonAnimationData> Animations{};

    const SkeletonAnimationData* FindAnimation(std::string_view name) const;
};

using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;

// One animation set on a track: its own time, time scale and the entry queued after it.
class TrackEntry {
public:
    // Null for an empty animation (the track fades out over MixDuration and is cleared).
    const SkeletonAnimationData* Animation = nullptr;
    int TrackIndex = 0;
    bool Loop = false;
    float TimeScale = 1.0f;
    // Seconds waited before it starts (only for an entry queued on an empty track).
    float Delay = 0.0f;
    float MixDuration = 0.0f;
    // Seconds played on this track.
    float TrackTime = 0.0f;
    // The entry that follows, started when this one's TrackTime reaches its StartAt.
    std::shared_ptr<TrackEntry> Next;
    float StartAt = 0.0f;

    bool IsEmptyAnimation() const { return Animation == nullptr; }
    std::string_view AnimationName() const { return Animation ? std::string_view(Animation->Name) : std::string_view("<empty>"); }
    float Duration() const { return Animation ? Animation->Duration : 0.0f; }

private:
    friend class AnimationState;
    bool _fresh = true;
};

using TrackEntryPtr = std::shared_ptr<TrackEntry>;

// The tracks of a skeleton and what plays on each.
class AnimationState {
public:
    explicit AnimationState(SkeletonDataPtr data = nullptr) : _data(std::move(data)) {}

    void SetData(SkeletonDataPtr data);
    const SkeletonDataPtr& Data() const { return _data; }

    // Replaces what plays on the track (the queue too). Null and an error for an unknown name.
    TrackEntryPtr SetAnimation(int track, std::string_view name, bool loop);
    TrackEntryPtr SetEmptyAnimation(int track, float mixDuration);
    // Queues after the last entry of the track: with a delay above 0 it starts that many seconds
    // after the previous entry started, otherwise when the previous one ends (its first pass
    // when it loops) plus the delay. On an empty track it starts after the delay.
    TrackEntryPtr AddAnimation(int track, std::string_view name, bool loop, float delay);
    TrackEntryPtr GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();

    float TimeScale = 1.0f;

    // An entry began; an entry completed a pass (every pass when looping); an entry ended
    // (replaced, cleared or followed by the next); an event was passed.
    Signal<TrackEntry&> Start;
    Signal<TrackEntry&> Complete;
    Signal<TrackEntry&> End;
    Signal<TrackEntry&, const SkeletonEvent&> Event;

    void Update(float seconds);

private:
    TrackEntryPtr Make(int track, const SkeletonAnimationData* animation, bool loop);
    TrackEntryPtr& Slot(int track);
    void Replace(int track, TrackEntryPtr entry);
    void Step(TrackEntry& entry, float seconds);

    SkeletonDataPtr _data;
    std::map<int, TrackEntryPtr> _tracks;
};

// The skeletal animation of an object: the state, a tint colour, freezing and the setup pose.
class SkeletonAnimation : public MotionComponent {
public:
    SkeletonAnimation() = default;
    explicit SkeletonAnimation(SkeletonDataPtr data) : _state(std::move(data)) {}

    void SetSkeletonData(SkeletonDataPtr data) { _state.SetData(std::move(data)); }
    const SkeletonDataPtr& SkeletonDataAsset() const { return _state.Data(); }
    AnimationState& State() { return _state; }

    // The animation started on track 0 when the component starts (none when empty).
    std::string StartingAnimation;
    bool StartingLoop = true;
    bool UnscaledTime = false;
    float TimeScale = 1.0f;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    // A frozen skeleton keeps its pose and time.
    void Freeze() { _frozen = true; }
    void Play() { _frozen = false; }
    bool IsFrozen() const { return _frozen; }

    // Shows the setup pose until the next update applies the tracks again.
    void SetToSetupPose() { _setupPose = true; }
    // What a renderer shows: the sprite named after the animation on track 0, else the setup sprite.
    std::string CurrentSpriteName() const;

    void MotionUpdate(float deltaTime, float unscaledDeltaTime) override;

protected:
    void Start() override;

private:
    AnimationState _state;
    Color _color = Color::White();
    bool _frozen = false;
    bool _setupPose = true;
};

} // namespace Engine::Motion
