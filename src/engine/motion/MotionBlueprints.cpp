/*
 * Registers the animator, clip, particle and skeleton components with the blueprint registry and
 * turns their XML attributes and child elements into controllers, clips, module values and
 * skeleton data. Controllers and skeleton data are held as shared const objects, so an element
 * that changes one copies the current object, edits the copy and sets it back on the component.
 * CheckAttributes and CheckChildren reject unknown names on the elements they are given, and bad
 * input is reported by throwing std::runtime_error. Names that may be declared further down, such
 * as the states of a transition, are checked by callbacks handed to the resolver.
 */
#include "engine/motion/MotionBlueprints.h"

#include "engine/blueprints/BlueprintFields.h"
#include "engine/motion/Animator.h"
#include "engine/motion/ClipAnimation.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/motion/Skeleton.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace Engine::Motion {

namespace {

using namespace Engine::BlueprintFields;

// The child elements of a component element are checked as strictly as its attributes.
void CheckAttributes(const pugi::xml_node& node, std::initializer_list<const char*> allowed) {
    // A misspelt attribute throws here; otherwise it would be ignored and the value it was meant
    // to set would silently keep its default.
    for (const auto& attribute : node.attributes()) {
        const bool known = std::any_of(allowed.begin(), allowed.end(), [&](const char* name) { return std::string_view(name) == attribute.name(); });
        if (!known) throw std::runtime_error("<" + std::string(node.name()) + "> has no attribute '" + attribute.name() + "'");
    }
}

void CheckChildren(const pugi::xml_node& node, std::initializer_list<const char*> allowed) {
    for (const auto& child : node.children()) {
        // Text between the elements is a node as well and is passed over. An empty list of allowed
        // names therefore means that no child elements are accepted, while text is.
        if (child.type() != pugi::node_element) continue;
        const bool known = std::any_of(allowed.begin(), allowed.end(), [&](const char* name) { return std::string_view(name) == child.name(); });
        if (!known) throw std::runtime_error("<" + std::string(node.name()) + "> has no child element <" + child.name() + ">");
    }
}

// An attribute that is present but empty counts as missing, so name="" throws just as an absent
// name does. Callers can rely on a result that is not empty.
std::string Required(const pugi::xml_node& node, const char* name) {
    const auto attribute = node.attribute(name);
    if (!attribute || std::string_view(attribute.value()).empty()) {
        throw std::runtime_error("<" + std::string(node.name()) + "> needs the attribute '" + name + "'");
    }
    return attribute.value();
}

// The fallback stands in only for an absent attribute. One that is present always goes to Parse,
// and an error from there is thrown again with the element and attribute in front, because the
// parser sees only the text and cannot say where it came from.
template <typename V>
V Optional(const pugi::xml_node& node, const char* name, V fallback) {
    const auto attribute = node.attribute(name);
    if (!attribute) return fallback;
    try {
        return Parse<V>(attribute.value());
    } catch (const std::exception& e) {
        throw std::runtime_error("<" + std::string(node.name()) + "> attribute '" + name + "': " + e.what());
    }
}

const EnumNames<AnimatorParameterType> ParameterTypes("AnimatorParameterType", {{"Int", AnimatorParameterType::Int},
                                                                                {"Bool", AnimatorParameterType::Bool},
                                                                                {"Trigger", AnimatorParameterType::Trigger},
                                                                                {"Float", AnimatorParameterType::Float}});
const EnumNames<ConditionMode> ConditionModes("ConditionMode", {{"If", ConditionMode::If},
                                                                {"IfNot", ConditionMode::IfNot},
                                                                {"Greater", ConditionMode::Greater},
                                                                {"Less", ConditionMode::Less},
                                                                {"Equals", ConditionMode::Equals},
                                                                {"NotEqual", ConditionMode::NotEqual}});
const EnumNames<AnimatorUpdateMode> UpdateModes("AnimatorUpdateMode",
                                                {{"Normal", AnimatorUpdateMode::Normal}, {"UnscaledTime", AnimatorUpdateMode::UnscaledTime}});

// <Track path=".." property="alpha" curve=".."/> or, for three channels, x= y= z=.
ClipTrack ReadTrack(const pugi::xml_node& node) {
    CheckAttributes(node, {"path", "property", "curve", "x", "y", "z"});
    CheckChildren(node, {});
    ClipTrack track;
    // An absent path is accepted and reads as an empty string, while the property is mandatory.
    track.Path = node.attribute("path").as_string();
    track.Property = Required(node, "property");
    // A track has one channel from curve, or exactly three pushed in the order x, y, z. As each of
    // the three is required, a track with only x and y throws, and so does one with no curve at
    // all.
    if (node.attribute("curve")) {
        // Without this check, x, y or z written next to a curve would be dropped without a
        // message.
        if (node.attribute("x") || node.attribute("y") || node.attribute("z"))
            throw std::runtime_error("<Track> has either 'curve' or 'x', 'y' and 'z'");
        track.Channels.push_back(ParseCurve(node.attribute("curve").as_string()));
    } else {
        for (const char* channel : {"x", "y", "z"}) track.Channels.push_back(ParseCurve(Required(node, channel)));
    }
    return track;
}

// Only the function name is mandatory. An absent time, float or int reads as 0 and an absent
// string as empty.
AnimationEvent ReadClipEvent(const pugi::xml_node& node) {
    CheckAttributes(node, {"time", "function", "string", "float", "int"});
    CheckChildren(node, {});
    AnimationEvent event;
    event.Time = Optional<float>(node, "time", 0.0f);
    event.FunctionName = Required(node, "function");
    event.StringParameter = node.attribute("string").as_string();
    event.FloatParameter = Optional<float>(node, "float", 0.0f);
    event.IntParameter = Optional<int>(node, "int", 0);
    return event;
}

// The tracks and events of a clip element (a state or a <Clip>).
void ReadClipContent(AnimationClip& clip, const pugi::xml_node& node) {
    for (const auto& child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        const std::string_view name = child.name();
        // Other names, such as the <Behaviour> of a state, are passed over without an error here,
        // because both callers have already run CheckChildren on the node.
        if (name == "Track") clip.Tracks.push_back(ReadTrack(child));
        else if (name == "Event") clip.AddEvent(ReadClipEvent(child));
    }
}

// Returns a copy, since other animators may share the stored controller. An animator without one
// starts from an empty controller, so whichever attribute or child is handled first can create it
// and later ones add to it.
AnimatorController Editable(const Animator& animator) { return animator.Controller() ? *animator.Controller() : AnimatorController{}; }

// Replaces the whole controller. The old one may be freed by this, so a state or parameter pointer
// found in it must not be used after the call unless something else still owns that controller.
void Store(Animator& animator, AnimatorController controller) {
    animator.SetController(std::make_shared<const AnimatorController>(std::move(controller)));
}

void AddParameter(Animator& animator, const pugi::xml_node& node) {
    CheckAttributes(node, {"name", "type", "default"});
    CheckChildren(node, {});
    AnimatorParameter parameter;
    parameter.Name = Required(node, "name");
    parameter.Type = ParameterTypes.Parse(Required(node, "type"));
    // The type decides how the default is parsed and which field receives it: default="3" on an
    // Int sets DefaultInt to 3 and leaves DefaultBool false. Without the attribute the value is
    // zero or false.
    switch (parameter.Type) {
    case AnimatorParameterType::Int:
        parameter.DefaultInt = Optional<int>(node, "default", 0);
        break;
    case AnimatorParameterType::Float:
        parameter.DefaultFloat = Optional<float>(node, "default", 0.0f);
        break;
    case AnimatorParameterType::Bool:
    case AnimatorParameterType::Trigger:
        parameter.DefaultBool = Optional<bool>(node, "default", false);
        break;
    }
    auto controller = Editable(animator);
    // Thrown before Store, so a duplicate leaves the animator with the controller it had.
    if (controller.FindParameter(parameter.Name)) throw std::runtime_error("parameter '" + parameter.Name + "' is declared twice");
    controller.Parameters.push_back(std::move(parameter));
    Store(animator, std::move(controller));
}

// <State name length loop speed> with <Behaviour type=".." field=".."/>, <Track>, <Event>.
void AddState(Animator& animator, const pugi::xml_node& node) {
    CheckAttributes(node, {"name", "length", "loop", "speed"});
    CheckChildren(node, {"Behaviour", "Track", "Event"});
    AnimatorState state;
    state.Name = Required(node, "name");
    state.Speed = Optional<float>(node, "speed", 1.0f);
    // Any one of these gives the state a clip of its own, whose loop defaults to false. With none
    // of them Clip stays null, which AnimatorState treats as one second, looping. So a state with
    // only a name loops, while the same state with length="1" has the same length and does not
    // loop.
    if (node.attribute("length") || node.attribute("loop") || node.child("Track") || node.child("Event")) {
        auto clip = std::make_shared<AnimationClip>();
        clip->Name = state.Name;
        clip->Length = Optional<float>(node, "length", 1.0f);
        clip->Loop = Optional<bool>(node, "loop", false);
        // The tracks and events sit directly under the state element, so the state's own node is
        // read as the clip.
        ReadClipContent(*clip, node);
        state.Clip = clip;
    }
    for (const auto& behaviour : node.children("Behaviour")) {
        BehaviourDescription description;
        description.TypeName = Required(behaviour, "type");
        // Only the type name is checked at this point; the fields below are taken as they are.
        if (!StateBehaviours::IsRegistered(description.TypeName)) throw std::runtime_error("unknown state behaviour '" + description.TypeName + "'");
        // Every attribute except type is kept as unparsed text under its own name: speed="2"
        // becomes Fields["speed"] = "2".
        for (const auto& attribute : behaviour.attributes()) {
            if (std::string_view(attribute.name()) != "type") description.Fields[attribute.name()] = attribute.value();
        }
        state.Behaviours.push_back(std::move(description));
    }
    auto controller = Editable(animator);
    if (controller.FindState(state.Name)) throw std::runtime_error("state '" + state.Name + "' is declared twice");
    controller.States.push_back(std::move(state));
    Store(animator, std::move(controller));
}

// <Transition from to hasExitTime exitTime canTransitionToSelf> with <Condition mode parameter
// threshold/>. States and parameters may be declared after it: they are checked once the
// whole blueprint is read.
void AddTransition(Animator& animator, const pugi::xml_node& node, BlueprintResolver& resolver) {
    CheckAttributes(node, {"from", "to", "hasExitTime", "exitTime", "canTransitionToSelf"});
    CheckChildren(node, {"Condition"});
    AnimatorTransition transition;
    // An absent from reads as an empty string, which stands for a transition from any state.
    transition.From = node.attribute("from").as_string();
    transition.To = Required(node, "to");
    transition.ExitTime = Optional<float>(node, "exitTime", 1.0f);
    // Writing exitTime is enough to switch the exit time on: exitTime="0.9" alone gives
    // HasExitTime true. With neither attribute it is false and ExitTime stays 1. An explicit
    // hasExitTime="false" wins even when exitTime is given.
    transition.HasExitTime = Optional<bool>(node, "hasExitTime", static_cast<bool>(node.attribute("exitTime")));
    transition.CanTransitionToSelf = Optional<bool>(node, "canTransitionToSelf", false);
    for (const auto& child : node.children("Condition")) {
        CheckAttributes(child, {"mode", "parameter", "threshold"});
        AnimatorCondition condition;
        condition.Mode = ConditionModes.Parse(Required(child, "mode"));
        condition.Parameter = Required(child, "parameter");
        condition.Threshold = Optional<int>(child, "threshold", 0);
        transition.Conditions.push_back(std::move(condition));
    }
    // The callback outlives this call, so it owns the animator through a shared pointer instead of
    // keeping the reference.
    auto self = std::static_pointer_cast<Animator>(animator.shared_from_this());
    // The transition is captured by copy, and this has to happen before it is moved into the
    // controller further down; in the other order the callback would check a moved-from object.
    resolver.Later([self, transition] {
        // Fetched when the callback runs, not captured. Each later element stores a new
        // controller, so one captured here would lack the states and parameters declared after
        // this transition.
        const auto& controller = self->Controller();
        for (const auto& state : {transition.From, transition.To}) {
            // An empty From names no state and is skipped. To cannot be empty here, as Required
            // has already refused that.
            if (!state.empty() && (!controller || !controller->FindState(state)))
                throw std::runtime_error("a transition names the unknown state '" + state + "'");
        }
        for (const auto& condition : transition.Conditions) {
            if (!controller || !controller->FindParameter(condition.Parameter)) {
                throw std::runtime_error("a condition names the unknown parameter '" + condition.Parameter + "'");
            }
        }
    });
    auto controller = Editable(animator);
    // Appended in document order, which matters because transitions of the same group are checked
    // in that order.
    controller.Transitions.push_back(std::move(transition));
    Store(animator, std::move(controller));
}

void RegisterAnimator(BlueprintRegistry& registry) {
    registry.Register<Animator>("Animator")
        .Parsed("updateMode", &Animator::UpdateMode, UpdateModes.Parser())
        .Field("speed", &Animator::Speed)
        .Field("keepStateOnDisable", &Animator::KeepStateOnDisable)
        .Custom("controller",
                [](Animator& animator, const std::string& text, Resolver&) {
                    // The attribute only names the controller and loads nothing. States,
                    // parameters and transitions already read are in the copy and survive the
                    // change.
                    auto controller = Editable(animator);
                    controller.Name = text;
                    Store(animator, std::move(controller));
                })
        .Custom("defaultState",
                [](Animator& animator, const std::string& text, Resolver& resolver) {
                    auto controller = Editable(animator);
                    controller.DefaultState = text;
                    Store(animator, std::move(controller));
                    auto self = std::static_pointer_cast<Animator>(animator.shared_from_this());
                    // The name is stored at once but checked later, since the <State> it refers to
                    // may not have been read yet. The callback asks the animator itself and so
                    // sees the final controller.
                    resolver.Later([self, text] {
                        if (!self->HasState(text)) throw std::runtime_error("no state '" + text + "'");
                    });
                })
        .Children("Parameter", [](Animator& a, const pugi::xml_node& node, Resolver&) { AddParameter(a, node); })
        .Children("State", [](Animator& a, const pugi::xml_node& node, Resolver&) { AddState(a, node); })
        .Children("Transition", [](Animator& a, const pugi::xml_node& node, Resolver& resolver) { AddTransition(a, node, resolver); });
}

void RegisterClipAnimation(BlueprintRegistry& registry) {
    registry.Register<ClipAnimation>("ClipAnimation")
        .Field("playAutomatically", &ClipAnimation::PlayAutomatically)
        .Field("unscaledTime", &ClipAnimation::UnscaledTime)
        .Children("Clip", [](ClipAnimation& animation, const pugi::xml_node& node, Resolver&) {
            // A second <Clip> throws instead of replacing the first.
            if (animation.Clip) throw std::runtime_error("a clip animation holds one <Clip>");
            CheckAttributes(node, {"name", "length", "loop"});
            CheckChildren(node, {"Track", "Event"});
            auto clip = std::make_shared<AnimationClip>();
            clip->Name = node.attribute("name").as_string();
            clip->Length = Optional<float>(node, "length", 1.0f);
            clip->Loop = Optional<bool>(node, "loop", false);
            ReadClipContent(*clip, node);
            // Assigned only after all content has been read, so an error in a track or event
            // leaves the component without a clip and not with half of one.
            animation.Clip = clip;
        });
}

// Main is a nested module, and a pointer to a member of ParticleSystem cannot name a field inside
// it. This builds a writer that reaches through Main instead; the type of the member pointer
// selects the parser, so adding an attribute needs no conversion code.
template <typename V>
Writer<ParticleSystem> MainField(V ParticleMainModule::*member) {
    return [member](ParticleSystem& system, const std::string& text, Resolver&) { system.Main.*member = Parse<V>(text); };
}

template <typename V>
Writer<ParticleSystem> EmissionField(V ParticleEmissionModule::*member) {
    return [member](ParticleSystem& system, const std::string& text, Resolver&) { system.Emission.*member = Parse<V>(text); };
}

void RegisterParticleSystem(BlueprintRegistry& registry) {
    // The values of both modules are written as flat attributes of the component element; only
    // bursts are child elements.
    registry.Register<ParticleSystem>("ParticleSystem")
        .Custom("duration", MainField(&ParticleMainModule::Duration))
        .Custom("loop", MainField(&ParticleMainModule::Loop))
        .Custom("startLifetime", MainField(&ParticleMainModule::StartLifetime))
        .Custom("startSpeed", MainField(&ParticleMainModule::StartSpeed))
        .Custom("startSize", MainField(&ParticleMainModule::StartSize))
        .Custom("startColor", MainField(&ParticleMainModule::StartColor))
        .Custom("maxParticles", MainField(&ParticleMainModule::MaxParticles))
        .Custom("playOnAwake", MainField(&ParticleMainModule::PlayOnAwake))
        .Custom("unscaledTime", MainField(&ParticleMainModule::UnscaledTime))
        .Custom("emissionEnabled", EmissionField(&ParticleEmissionModule::Enabled))
        .Custom("rateOverTime", EmissionField(&ParticleEmissionModule::RateOverTime))
        .Custom("rateOverDistance", EmissionField(&ParticleEmissionModule::RateOverDistance))
        .Custom("rateOverDistanceMultiplier", EmissionField(&ParticleEmissionModule::RateOverDistanceMultiplier))
        .Field("position", &ParticleSystem::Position)
        .Children("Burst", [](ParticleSystem& system, const pugi::xml_node& node, Resolver&) {
            CheckAttributes(node, {"time", "count"});
            CheckChildren(node, {});
            ParticleBurst burst;
            burst.Time = Optional<float>(node, "time", 0.0f);
            burst.Count = Optional<int>(node, "count", 0);
            auto& bursts = system.Emission.Bursts;
            // Keeps the bursts sorted by time in whatever order they are written, which relies on
            // the list being sorted before each insert. A burst goes behind those with the same
            // time: times 0, 2 and 0 end up as 0, 0, 2, with the later 0 second.
            bursts.insert(std::upper_bound(bursts.begin(), bursts.end(), burst.Time, [](float t, const ParticleBurst& b) { return t < b.Time; }),
                          burst);
        });
}

// A copy for the same reason as in Editable: the stored data is const and may be shared.
SkeletonData EditableSkeleton(SkeletonAnimation& animation) {
    return animation.SkeletonDataAsset() ? *animation.SkeletonDataAsset() : SkeletonData{};
}

// Wraps an edit in the cycle of copy, change and set back, so the lambdas passed in touch just
// their own field. Since each one starts from the current data, attributes and animations do not
// overwrite each other.
template <typename F>
Writer<SkeletonAnimation> EditSkeleton(F edit) {
    return [edit](SkeletonAnimation& animation, const std::string& text, Resolver&) {
        auto data = EditableSkeleton(animation);
        edit(data, text);
        animation.SetSkeletonData(std::make_shared<const SkeletonData>(std::move(data)));
    };
}

void RegisterSkeletonAnimation(BlueprintRegistry& registry) {
    registry.Register<SkeletonAnimation>("SkeletonAnimation")
        .Field("startingAnimation", &SkeletonAnimation::StartingAnimation)
        .Field("startingLoop", &SkeletonAnimation::StartingLoop)
        .Field("unscaledTime", &SkeletonAnimation::UnscaledTime)
        .Field("timeScale", &SkeletonAnimation::TimeScale)
        .Custom("color", Set<SkeletonAnimation>(&SkeletonAnimation::SetColor))
        .Custom("skeleton", EditSkeleton([](SkeletonData& data, const std::string& text) { data.Name = text; }))
        .Custom("setupSprite", EditSkeleton([](SkeletonData& data, const std::string& text) { data.SetupSprite = text; }))
        .Children("Animation", [](SkeletonAnimation& animation, const pugi::xml_node& node, Resolver&) {
            CheckAttributes(node, {"name", "duration"});
            CheckChildren(node, {"Event"});
            SkeletonAnimationData entry;
            entry.Name = Required(node, "name");
            entry.Duration = Optional<float>(node, "duration", 0.0f);
            for (const auto& child : node.children("Event")) {
                CheckAttributes(child, {"time", "name", "int", "float", "string"});
                SkeletonEvent event;
                event.Time = Optional<float>(child, "time", 0.0f);
                event.Name = Required(child, "name");
                event.Int = Optional<int>(child, "int", 0);
                event.Float = Optional<float>(child, "float", 0.0f);
                event.String = child.attribute("string").as_string();
                entry.Events.push_back(std::move(event));
            }
            // Events may be written in any order. The sort is stable, so events at the same time
            // keep their document order: A at 0.5, B at 0.2 and C at 0.5 become B, A, C.
            std::stable_sort(entry.Events.begin(), entry.Events.end(),
                             [](const SkeletonEvent& a, const SkeletonEvent& b) { return a.Time < b.Time; });
            auto data = EditableSkeleton(animation);
            // The copy holds the animations read so far, so this finds an earlier one of the same
            // name, and the throw leaves the component's data untouched.
            if (data.FindAnimation(entry.Name)) throw std::runtime_error("animation '" + entry.Name + "' is declared twice");
            data.Animations.push_back(std::move(entry));
            animation.SetSkeletonData(std::make_shared<const SkeletonData>(std::move(data)));
        });
}

} // namespace

// Reads each key, sorts the keys by time and then fills in the tangents that were not written,
// using the slope of the straight line to the neighbouring key. The keys 0:0 and 1:2 give an out
// tangent of 2 on the first and an in tangent of 2 on the second; their outer tangents are 0.
AnimationCurve ParseCurve(const std::string& text) {
    struct Key {
        float Time, Value;
        // Empty means not written, which has to stay distinct from a written tangent of 0.
        std::optional<float> In, Out;
    };
    std::vector<Key> keys;
    for (const auto& entry : FieldText::SplitList(text)) {
        std::vector<float> parts;
        std::size_t start = 0;
        // Each pass parses the text up to the next colon, or up to the end when there is none
        // left: 0.5:1:0:2 gives 0.5, 1, 0 and 2. One part that is not a number rejects the whole
        // curve.
        while (true) {
            const auto colon = entry.find(':', start);
            const auto value =
                FieldText::ParseFloat(FieldText::Trim(entry.substr(start, colon == std::string::npos ? std::string::npos : colon - start)));
            if (!value) throw std::runtime_error("cannot read the curve key '" + entry + "'");
            parts.push_back(*value);
            if (colon == std::string::npos) break;
            start = colon + 1;
        }
        // Three parts are refused too: a key gives both tangents or neither.
        if (parts.size() != 2 && parts.size() != 4)
            throw std::runtime_error("a curve key is 'time:value' or 'time:value:in:out', not '" + entry + "'");
        Key key{parts[0], parts[1], std::nullopt, std::nullopt};
        if (parts.size() == 4) {
            key.In = parts[2];
            key.Out = parts[3];
        }
        keys.push_back(key);
    }
    // Must come before the slopes, which treat neighbours in the list as neighbours in time. Keys
    // at the same time stay in the order they were written.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.Time < b.Time; });
    const auto slope = [&](std::size_t a, std::size_t b) {
        const float dt = keys[b].Time - keys[a].Time;
        // Two keys at the same time have no finite slope, so 0 replaces a division by zero.
        return dt > 0 ? (keys[b].Value - keys[a].Value) / dt : 0.0f;
    };
    std::vector<Keyframe> frames;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // The first key has nothing before it and the last nothing after it, so those sides get 0.
        // For the keys 0:0, 1:2 and 3:2 the middle one gets in = 2 / 1 = 2 and out = 0 / 2 = 0.
        const float in = i > 0 ? slope(i - 1, i) : 0.0f;
        const float out = i + 1 < keys.size() ? slope(i, i + 1) : 0.0f;
        // A written tangent wins over the computed slope, on each side separately.
        frames.push_back(Keyframe{keys[i].Time, keys[i].Value, keys[i].In.value_or(in), keys[i].Out.value_or(out)});
    }
    return AnimationCurve(std::move(frames));
}

// The registry is a single shared instance, so the components are known to every user of it once
// this has run.
void RegisterBlueprintComponents() {
    auto& registry = BlueprintRegistry::Instance();
    RegisterAnimator(registry);
    RegisterClipAnimation(registry);
    RegisterParticleSystem(registry);
    RegisterSkeletonAnimation(registry);
}

} // namespace Engine::Motion
