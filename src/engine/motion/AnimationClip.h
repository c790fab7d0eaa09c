#pragma once

#include "engine/motion/AnimationCurve.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Engine {
class GameObject;
class Component;
} // namespace Engine

namespace Engine::Motion {

// A named call at a time of a clip; it reaches the methods of that name registered for the
// components of the animated object (AnimationEvents).
struct AnimationEvent {
    float Time = 0.0f;
    std::string FunctionName{};
    std::string StringParameter{};
    float FloatParameter = 0.0f;
    int IntParameter = 0;
};

// Keyframes of one property of the animated object or of a child found by path ("" is the object
// itself). Properties have one channel ("alpha", "active": above 0.5 is active) or three
// ("scale", "position": x, y, z).
struct ClipTrack {
    std::string Path;
    std::string Property;
    std::vector<AnimationCurve> Channels;
};

struct AnimationClip {
    std::string Name;
    float Length = 0.0f;
    bool Loop = false;
    std::vector<ClipTrack> Tracks;
    std::vector<AnimationEvent> Events; // kept in time order by AddEvent

    void AddEvent(AnimationEvent event);
    // The clip's own time for a time since its start (wrapped when looping, else held at the end).
    float LocalTime(double time) const;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

// Writes the clip's tracks at a time onto the object and its children.
void SampleClip(const AnimationClip& clip, GameObject& root, double time);
// Samples at cur and sends the events passed since prev (negative prev: just started).
void PlayClipSpan(const AnimationClip& clip, GameObject& root, double prev, double cur);

// How clips write properties: a setter per property name, given the target object and the
// sampled channels; it returns false when the object cannot take the property. "active" is
// built in; the interface registers its transform and alpha properties.
class AnimatedProperties {
public:
    using Setter = std::function<bool(GameObject& target, std::span<const float> values)>;
    static void Register(std::string name, Setter setter);
    static void Unregister(std::string_view name);
    static bool Apply(GameObject& target, std::string_view name, std::span<const float> values);
};

// The methods animation events may call, by name and component type.
class AnimationEvents {
public:
    using Receiver = std::function<bool(Component& component, const AnimationEvent& event)>;

    template <typename T>
    static void Register(std::string name, void (T::*method)()) {
        Add(std::move(name), Key<T>(""), [method](Component& c, const AnimationEvent&) { return Call<T>(c, [&](T& t) { (t.*method)(); }); });
    }
    template <typename T>
    static void Register(std::string name, void (T::*method)(float)) {
        Add(std::move(name), Key<T>("f"),
            [method](Component& c, const AnimationEvent& e) { return Call<T>(c, [&](T& t) { (t.*method)(e.FloatParameter); }); });
    }
    template <typename T>
    static void Register(std::string name, void (T::*method)(int)) {
        Add(std::move(name), Key<T>("i"),
            [method](Component& c, const AnimationEvent& e) { return Call<T>(c, [&](T& t) { (t.*method)(e.IntParameter); }); });
    }
    template <typename T>
    static void Register(std::string name, void (T::*method)(const std::string&)) {
        Add(std::move(name), Key<T>("s"),
            [method](Component& c, const AnimationEvent& e) { return Call<T>(c, [&](T& t) { (t.*method)(e.StringParameter); }); });
    }
    template <typename T>
    static void Register(std::string name, void (T::*method)(const AnimationEvent&)) {
        Add(std::move(name), Key<T>("e"), [method](Component& c, const AnimationEvent& e) { return Call<T>(c, [&](T& t) { (t.*method)(e); }); });
    }

    // Calls the event's method on every component of the object that has it; logs a
    // warning when none has. Returns the number of calls.
    static int Send(GameObject& target, const AnimationEvent& event);

private:
    template <typename T, typename F>
    static bool Call(Component& component, F&& call) {
        auto* typed = dynamic_cast<T*>(&component);
        if (!typed) return false;
        call(*typed);
        return true;
    }
    // One receiver per name, component type and parameter kind: registering again replaces it.
    template <typename T>
    static std::string Key(const char* kind) {
        return std::string(typeid(T).name()) + "/" + kind;
    }
    static void Add(std::string name, std::string key, Receiver receiver);
};

} // namespace Engine::Motion
