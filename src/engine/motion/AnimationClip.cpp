/*
 * Plays keyframed clips on a game object and its children. SampleClip turns a running time into
 * clip time, evaluates each track's curves and hands the values to the setter registered under the
 * property's name. PlayClipSpan does the same and then sends the events crossed since the previous
 * time to receivers matched by name and component type. Setters and receivers live in registries
 * shared by the whole program.
 */
#include "engine/motion/AnimationClip.h"

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/motion/Timeline.h"
#include "engine/motion/UiTweens.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace Engine::Motion {

namespace {
using SetterMap = std::map<std::string, AnimatedProperties::Setter, std::less<>>;
SetterMap& RawSetters() {
    static SetterMap setters;
    return setters;
}
// The built-in properties are added on first use; a registration made later replaces them.
SetterMap& Setters() {
    // The flag is raised before filling, because a Register call made while filling comes back
    // through Setters() and would otherwise recurse.
    static bool filled = false;
    if (!filled) {
        filled = true;
        RawSetters()["active"] = [](GameObject& target, std::span<const float> values) {
            if (values.empty()) return false;
            const bool active = values[0] > 0.5f;
            if (target.ActiveSelf() != active) target.SetActive(active);
            return true;
        };
        UiTweens::AddInterfaceProperties();
    }
    return RawSetters();
}

using ReceiverList = std::vector<std::pair<std::string, AnimationEvents::Receiver>>;
std::map<std::string, ReceiverList, std::less<>>& Receivers() {
    static std::map<std::string, ReceiverList, std::less<>> receivers;
    return receivers;
}
} // namespace

// An event goes behind those with the same time, so simultaneous events keep the order in which
// they were added.
void AnimationClip::AddEvent(AnimationEvent event) {
    const auto at = std::upper_bound(Events.begin(), Events.end(), event.Time, [](float t, const AnimationEvent& e) { return t < e.Time; });
    Events.insert(at, std::move(event));
}

// With a Length of 2, time 5 gives 1 when looping and 2 when not. A looping clip gives 2 at time
// 4, but 0 at time 0. Negative times count as 0.
float AnimationClip::LocalTime(double time) const {
    if (Length <= 0.0f) return 0.0f;
    if (!Loop) return static_cast<float>(std::clamp(time, 0.0, static_cast<double>(Length)));
    const double wrapped = std::fmod(std::max(time, 0.0), static_cast<double>(Length));
    // A looping clip shows its last frame exactly on a pass's end rather than jumping to the first.
    return static_cast<float>(wrapped == 0.0 && time > 0.0 ? Length : wrapped);
}

void SampleClip(const AnimationClip& clip, GameObject& root, double time) {
    const float local = clip.LocalTime(time);
    std::array<float, 4> values{};
    for (const auto& track : clip.Tracks) {
        GameObject* target = &root;
        std::shared_ptr<GameObject> child;
        if (!track.Path.empty()) {
            child = root.Find(track.Path);
            target = child.get();
        }
        // A track whose child is not found is skipped, and the other tracks still play.
        if (!target) continue;
        // At most four channels are used; further ones are ignored.
        const std::size_t count = std::min(track.Channels.size(), values.size());
        for (std::size_t i = 0; i < count; ++i) values[i] = track.Channels[i].Evaluate(local);
        AnimatedProperties::Apply(*target, track.Property, std::span<const float>(values.data(), count));
    }
}

// The pose at cur is written before the events go out, so receivers see the object as it looks at
// that time. The collected pointers lead into clip.Events, so the clip must stay alive and
// unchanged until the last receiver returns.
void PlayClipSpan(const AnimationClip& clip, GameObject& root, double prev, double cur) {
    SampleClip(clip, root, cur);
    // Events are copied out first: a receiver may change or destroy the object.
    std::vector<const AnimationEvent*> crossed;
    ForEachCrossedMark(clip.Events, clip.Length, clip.Loop, prev, cur, [&](std::size_t i, double) { crossed.push_back(&clip.Events[i]); });
    // Holding the object keeps the IsDestroyed() check valid after a receiver has destroyed it.
    const auto keepAlive = root.SharedFromThis();
    for (const auto* event : crossed) {
        if (root.IsDestroyed()) break;
        AnimationEvents::Send(root, *event);
    }
}

void AnimatedProperties::Register(std::string name, Setter setter) { Setters()[std::move(name)] = std::move(setter); }

// Going through Setters() adds the built-in properties first, so one removed here does not return
// on a later use.
void AnimatedProperties::Unregister(std::string_view name) {
    if (const auto it = Setters().find(name); it != Setters().end()) Setters().erase(it);
}

bool AnimatedProperties::Apply(GameObject& target, std::string_view name, std::span<const float> values) {
    const auto it = Setters().find(name);
    return it != Setters().end() && it->second(target, values);
}

// The key holds type and parameter kind, so one name can have several receivers on the same type,
// while registering the same kind again replaces the callback in its place.
void AnimationEvents::Add(std::string name, std::string key, Receiver receiver) {
    auto& list = Receivers()[std::move(name)];
    for (auto& [existing, callback] : list) {
        if (existing == key) {
            callback = std::move(receiver);
            return;
        }
    }
    list.emplace_back(std::move(key), std::move(receiver));
}

int AnimationEvents::Send(GameObject& target, const AnimationEvent& event) {
    int calls = 0;
    const auto it = Receivers().find(event.FunctionName);
    if (it != Receivers().end()) {
        const auto components = target.Components();
        // Looping over a copy lets a receiver register others without disturbing the loop; they
        // take part from the next event.
        const auto receivers = it->second;
        for (const auto& component : components) {
            if (component->IsDestroyed()) continue;
            for (const auto& [key, receiver] : receivers) {
                if (receiver(*component, event)) ++calls;
            }
        }
    }
    if (calls == 0) Log::Warning("AnimationEvents.Send() Warning: '{}' on '{}' has no receiver", event.FunctionName, target.Name());
    return calls;
}

} // namespace Engine::Motion
