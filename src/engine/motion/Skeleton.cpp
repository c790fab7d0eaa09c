/*
 * Plays named animations on numbered tracks and reports their progress through signals; no bones
 * are posed. Each track holds a current entry whose Next pointers form a queue. Update applies
 * time scales and delays, lets Step advance the entry and raise its events, then clears the track
 * or hands it to the next entry. Listeners may change tracks during a signal, so the code looks
 * the current entry up again after invoking them. SkeletonAnimation feeds frame time into this
 * state and derives the sprite name from track 0.
 */
#include "engine/motion/Skeleton.h"

#include "engine/Log.h"
#include "engine/motion/Timeline.h"

#include <algorithm>
#include <cmath>

namespace Engine::Motion {

// The result points into Animations, so it is valid only while the data lives and that vector is
// unchanged. With duplicate names the first one wins.
const SkeletonAnimationData* SkeletonData::FindAnimation(std::string_view name) const {
    const auto it = std::find_if(Animations.begin(), Animations.end(), [&](const SkeletonAnimationData& a) { return a.Name == name; });
    return it == Animations.end() ? nullptr : &*it;
}

void AnimationState::SetData(SkeletonDataPtr data) {
    // Entries hold raw pointers into the old data, so they are cleared, and their End signals
    // sent, before it is released.
    ClearTracks();
    _data = std::move(data);
}

// Creates a null slot for a track not used before, whereas GetCurrent looks up without inserting.
TrackEntryPtr& AnimationState::Slot(int track) { return _tracks[track]; }

TrackEntryPtr AnimationState::GetCurrent(int track) const {
    const auto it = _tracks.find(track);
    return it == _tracks.end() ? nullptr : it->second;
}

TrackEntryPtr AnimationState::Make(int track, const SkeletonAnimationData* animation, bool loop) {
    auto entry = std::make_shared<TrackEntry>();
    entry->Animation = animation;
    entry->TrackIndex = track;
    entry->Loop = loop;
    return entry;
}

void AnimationState::Replace(int track, TrackEntryPtr entry) {
    // The slot is switched before the signals, so an End listener asking for the current entry
    // already sees the new one.
    TrackEntryPtr old = std::exchange(Slot(track), entry);
    if (old) End.Invoke(*old);
    if (entry) Start.Invoke(*entry);
}

TrackEntryPtr AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    const SkeletonAnimationData* animation = _data ? _data->FindAnimation(name) : nullptr;
    // An unknown name, or no data at all, leaves the track as it was.
    if (!animation) {
        Log::Error("AnimationState.SetAnimation() Error: animation not found: {}", name);
        return nullptr;
    }
    auto entry = Make(track, animation, loop);
    Replace(track, entry);
    return entry;
}

TrackEntryPtr AnimationState::SetEmptyAnimation(int track, float mixDuration) {
    auto entry = Make(track, nullptr, false);
    entry->MixDuration = std::max(0.0f, mixDuration);
    Replace(track, entry);
    return entry;
}

TrackEntryPtr AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    const SkeletonAnimationData* animation = _data ? _data->FindAnimation(name) : nullptr;
    if (!animation) {
        Log::Error("AnimationState.AddAnimation() Error: animation not found: {}", name);
        return nullptr;
    }
    auto entry = Make(track, animation, loop);
    TrackEntryPtr& slot = Slot(track);
    if (!slot) {
        entry->Delay = std::max(0.0f, delay);
        slot = entry;
        Start.Invoke(*entry);
        return entry;
    }
    TrackEntry* last = slot.get();
    while (last->Next) last = last->Next.get();
    // StartAt is measured in the previous entry's TrackTime. After a 2 s animation, a delay of 0
    // gives 2, -0.5 gives 1.5, 0.3 gives 0.3, and -3 is clamped to 0.
    const float previousLength = last->IsEmptyAnimation() ? last->MixDuration : last->Duration();
    entry->StartAt = delay > 0.0f ? delay : std::max(0.0f, previousLength + delay);
    last->Next = entry;
    return entry;
}

void AnimationState::ClearTrack(int track) {
    const auto it = _tracks.find(track);
    if (it == _tracks.end()) return;
    // The copy keeps the entry alive for the End listeners, which run after the track has been
    // erased.
    TrackEntryPtr old = it->second;
    _tracks.erase(it);
    if (old) End.Invoke(*old);
}

void AnimationState::ClearTracks() {
    // ClearTrack erases from the map, so the indexes are copied first.
    std::vector<int> tracks;
    for (const auto& [index, entry] : _tracks) tracks.push_back(index);
    for (int track : tracks) ClearTrack(track);
}

void AnimationState::Step(TrackEntry& entry, float seconds) {
    // The -1 marks time 0 as not yet reached, so that the first step can tell a start at 0 from a
    // later step that begins there.
    const double prev = entry._fresh ? -1.0 : entry.TrackTime;
    entry._fresh = false;
    entry.TrackTime += seconds;
    const double cur = entry.TrackTime;
    if (!entry.Animation) return;
    const float duration = entry.Animation->Duration;
    // Events and pass ends are gathered first, in time order (listeners may change the track): an
    // event on a pass's last instant comes before that pass completes, one at the next pass's
    // start after it.
    struct Happening {
        double Time;
        int Rank;
        const SkeletonEvent* Event;
    };
    std::vector<Happening> happenings;
    ForEachCrossedMark(entry.Animation->Events, duration, entry.Loop, prev, cur, [&](std::size_t i, double at) {
        const auto& event = entry.Animation->Events[i];
        // Ranks order things that share an instant: in a 1 s loop with events at 0 and 1, time 1
        // yields the event at 1, then Complete (rank 1), then the event at 0.
        happenings.push_back({at, event.Time > 0.0f ? 0 : 2, &event});
    });
    if (duration > 0.0f) {
        const double from = std::max(prev, 0.0);
        if (entry.Loop) {
            // Begins at the first pass end strictly after from: with a 1 s duration, going from
            // 0.5 to 2.2 completes at 1 and 2. A step starting exactly at 1 looks for 2, so no
            // pass is reported twice.
            for (double end = (std::floor(from / duration) + 1.0) * duration; end <= cur; end += duration) happenings.push_back({end, 1, nullptr});
        } else if (from < duration && duration <= cur) {
            happenings.push_back({duration, 1, nullptr});
        }
    } else if (prev < 0.0) {
        // A zero-length animation completes once, on its first step, even when looping.
        happenings.push_back({0.0, 1, nullptr});
    }
    std::stable_sort(happenings.begin(), happenings.end(),
                     [](const Happening& a, const Happening& b) { return a.Time < b.Time || (a.Time == b.Time && a.Rank < b.Rank); });
    for (const auto& happening : happenings) {
        if (happening.Event) Event.Invoke(entry, *happening.Event);
        else Complete.Invoke(entry);
    }
}

void AnimationState::Update(float seconds) {
    // Listeners may add or clear tracks while they are being updated, so the map itself isn't
    // iterated.
    std::vector<int> tracks;
    for (const auto& [index, entry] : _tracks) tracks.push_back(index);
    for (int track : tracks) {
        TrackEntryPtr entry = GetCurrent(track);
        if (!entry) continue;
        float step = seconds * TimeScale * entry->TimeScale;
        if (entry->Delay > 0.0f) {
            entry->Delay -= step;
            if (entry->Delay > 0.0f) continue;
            // Time left after the delay is played at once: a delay of 0.1 with a step of 0.25
            // leaves -0.15, so the entry advances 0.15.
            step = -entry->Delay;
            entry->Delay = 0.0f;
        }
        Step(*entry, step);
        // A listener may have replaced or cleared the entry during Step; the new occupant is then
        // left for the next update.
        if (GetCurrent(track) != entry) continue;
        if (entry->IsEmptyAnimation() && !entry->Next && entry->TrackTime >= entry->MixDuration) {
            ClearTrack(track);
            continue;
        }
        if (entry->Next && entry->TrackTime >= entry->Next->StartAt) {
            TrackEntryPtr next = entry->Next;
            const float leftover = entry->TrackTime - next->StartAt;
            // Detached first, so the finished entry no longer holds the queue that continues from
            // next.
            entry->Next.reset();
            Replace(track, next);
            // End and Start listeners may have put something else on the track, in which case next
            // isn't advanced.
            if (GetCurrent(track) == next) Step(*next, leftover * TimeScale * next->TimeScale);
        }
    }
}

// ---- component ----

void SkeletonAnimation::Start() {
    // An animation already set on track 0 before the start is kept.
    if (!StartingAnimation.empty() && !_state.GetCurrent(0)) _state.SetAnimation(0, StartingAnimation, StartingLoop);
}

std::string SkeletonAnimation::CurrentSpriteName() const {
    // The setup pose, a missing entry and an empty animation all fall through to SetupSprite, or
    // to the skeleton's own name if that is empty.
    if (!_setupPose) {
        const auto entry = _state.GetCurrent(0);
        if (entry && entry->Animation) return entry->Animation->Name;
    }
    const auto& data = _state.Data();
    if (!data) return {};
    return data->SetupSprite.empty() ? data->Name : data->SetupSprite;
}

void SkeletonAnimation::MotionUpdate(float deltaTime, float unscaledDeltaTime) {
    if (_frozen) return;
    // A listener could release the last outside reference to this component during Update; the
    // members used afterwards must still exist.
    const auto keepAlive = shared_from_this();
    _state.Update((UnscaledTime ? unscaledDeltaTime : deltaTime) * TimeScale);
    _setupPose = false;
}

} // namespace Engine::Motion
