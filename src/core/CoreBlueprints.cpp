/*
 * Tells the blueprint registry which core components a blueprint may name and how its text fills
 * their fields. Plain values are parsed at once, while references to scene objects in the custom
 * handlers are queued with the resolver's Later until the objects exist. Unknown child attributes,
 * unknown enum names and object paths that lead nowhere throw std::runtime_error with the
 * offending text. RegisterCoreBlueprintComponents is the single entry and hands one registry to
 * the three helpers.
 */
#include "core/CoreBlueprints.h"

#include "core/AudioChecker.h"
#include "core/ButtonSoundClicker.h"
#include "core/MaterialTimeSetter.h"
#include "core/StateAnimator.h"
#include "core/components/AnimatorParamRandomiser.h"
#include "core/components/ObjectPool.h"
#include "core/components/ParticlesSystemsActivator.h"
#include "core/components/SemiEllipseLayout.h"
#include "core/components/SiblingOrderer.h"
#include "core/components/WarningMessage.h"
#include "core/utils/EnumTraits.h"
#include "engine/blueprints/BlueprintFields.h"
#include "engine/blueprints/FieldText.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Quarvel {

namespace {

using Engine::BlueprintResolver;

// Reads the attributes of one child element; an attribute not listed is an error naming it.
void ReadAttributes(const pugi::xml_node& node, const std::function<bool(std::string_view name, const char* value)>& read) {
    // Only attributes present on the element are visited, so a field whose attribute is left out
    // keeps the record's initial value.
    for (const auto& attribute : node.attributes()) {
        if (!read(attribute.name(), attribute.value()))
            throw std::runtime_error("<" + std::string(node.name()) + "> has no attribute '" + std::string(attribute.name()) + "'");
    }
}

// Its signature, text in and value out, lets it be passed directly to Parsed as the converter for
// an enum field.
template <typename E>
E ParseEnum(const std::string& text) {
    if (auto value = Quarvel::Core::Utils::EnumTraits<E>::TryParse(text, false)) return *value;
    throw std::runtime_error("'" + text + "' is not a member of " + std::string(Quarvel::Core::Utils::EnumTraits<E>::FullName()));
}

// A scene object by path, resolved once every object of the blueprint exists.
template <typename T>
std::function<void(T&, const std::string&, BlueprintResolver&)> ObjectSetter(void (T::*set)(std::shared_ptr<Engine::GameObject>)) {
    // Wraps a setter such as ObjectPool::SetSample as a Custom handler. The handler itself only
    // queues work; the setter runs when the resolver gets to its deferred steps.
    return [set](T& component, const std::string& path, BlueprintResolver& resolver) {
        auto self = std::static_pointer_cast<T>(component.shared_from_this());
        // The shared pointer keeps the component alive until the step runs, and the path is copied
        // because the argument may be gone by then. The resolver is held by reference, so it must
        // outlive its queue.
        resolver.Later([self, set, path, &resolver] {
            auto found = resolver.FindObject(*self->GetGameObject(), path);
            // A wrong path therefore fails in the deferred step, not while the attribute is being
            // read.
            if (!found) throw std::runtime_error("no object at '" + path + "'");
            ((*self).*set)(found);
        });
    };
}

void RegisterAnimationHelpers(Engine::BlueprintRegistry& registry) {
    registry.Register<Common::StateAnimator>("StateAnimator").Ref("animator", &Common::StateAnimator::animator);

    using Ostrel::Helpers::AnimatorParamRandomiser;
    registry.Register<AnimatorParamRandomiser>("AnimatorParamRandomiser")
        .Ref("animator", &AnimatorParamRandomiser::animator)
        .Children("AnimParam", [](AnimatorParamRandomiser& randomiser, const pugi::xml_node& node, BlueprintResolver&) {
            AnimatorParamRandomiser::AnimParam parameter;
            // The callback writes into the local record by reference, which works because
            // ReadAttributes finishes with it before returning.
            ReadAttributes(node, [&](std::string_view name, const char* value) {
                if (name == "paramName") parameter.paramName = value;
                else if (name == "min") parameter.min = Engine::BlueprintFields::Parse<float>(value);
                else if (name == "max") parameter.max = Engine::BlueprintFields::Parse<float>(value);
                else return false;
                // True reports the name as known; the false branch above makes ReadAttributes
                // throw.
                return true;
            });
            // Each element adds one parameter, and only after all its attributes were accepted, so
            // an error leaves no half-filled entry in the list.
            randomiser.parameters.push_back(parameter);
        });

    using Ostrel::Helpers::ParticlesSystemsActivator;
    registry.Register<ParticlesSystemsActivator>("ParticlesSystemsActivator").RefList("particleSystems", &ParticlesSystemsActivator::particleSystems);

    using Ostrel::Helpers::WarningMessage;
    registry.Register<WarningMessage>("WarningMessage")
        .Ref("animatorController", &WarningMessage::animatorController)
        .Ref("warningText", &WarningMessage::warningText)
        .Field("showPosition", &WarningMessage::showPosition);

    // Materials are named drawing effects; each record of a blueprint gets one of its own.
    registry.Register<MaterialTimeSetter>("MaterialTimeSetter")
        .Children("TimedMaterial", [](MaterialTimeSetter& setter, const pugi::xml_node& node, BlueprintResolver&) {
            MaterialTimeSetter::TimedMaterial record;
            ReadAttributes(node, [&](std::string_view name, const char* value) {
                if (name == "material") record.material = std::make_shared<Engine::Material>(value);
                else if (name == "timeFieldName") record.timeFieldName = value;
                else if (name == "timeScale") record.timeScale = Engine::BlueprintFields::Parse<float>(value);
                else return false;
                return true;
            });
            // Reached only when every attribute was accepted; the record is moved because it is
            // not used again.
            setter.materials.push_back(std::move(record));
        });
}

void RegisterAudioComponents(Engine::BlueprintRegistry& registry) {
    // Takes no attributes: what it needs comes from code, through
    // ButtonSoundClicker::SetClickHookup.
    registry.Register<Core::ButtonSoundClicker>("ButtonSoundClicker");

    using Audio::AudioChecker;
    // Both fields are written by member name, not number: SourceType given as Order stores the
    // member whose value is 4.
    registry.Register<AudioChecker>("AudioChecker")
        .Parsed("SourceType", &AudioChecker::SourceType, ParseEnum<AudioChecker::SourceTypes>)
        .Parsed("AudioType", &AudioChecker::AudioType, ParseEnum<AudioChecker::AudioTypes>);
}

void RegisterLayoutAndPooling(Engine::BlueprintRegistry& registry) {
    using Utils::ManualSemiEllipseLayout;
    using Utils::SemiEllipseLayout;
    registry.Register<SemiEllipseLayout>("SemiEllipseLayout")
        .Field("SemiMajorAxis", &SemiEllipseLayout::SemiMajorAxis)
        .Field("SemiMinorAxis", &SemiEllipseLayout::SemiMinorAxis);
    // Takes the same two axes as the layout above, but bound to this class's own members, so a new
    // attribute for both has to be added twice.
    registry.Register<ManualSemiEllipseLayout>("ManualSemiEllipseLayout")
        .Field("SemiMajorAxis", &ManualSemiEllipseLayout::SemiMajorAxis)
        .Field("SemiMinorAxis", &ManualSemiEllipseLayout::SemiMinorAxis);

    using Quarvel::ObjectPool;
    // Both references go through setters in deferred steps, since the sample and the pooled
    // objects may be created after the pool itself.
    registry.Register<ObjectPool>("ObjectPool")
        .Custom("sample", ObjectSetter<ObjectPool>(&ObjectPool::SetSample), true)
        .Custom("pool", [](ObjectPool& objectPool, const std::string& text, BlueprintResolver& resolver) {
            // Taken as a shared pointer so the queued step still has a live component to fill.
            auto self = std::static_pointer_cast<ObjectPool>(objectPool.shared_from_this());
            resolver.Later([self, text, &resolver] {
                std::vector<std::shared_ptr<Engine::GameObject>> objects;
                // Paths are resolved in the order of the text, and the pool receives the objects
                // in that same order.
                for (const auto& path : Engine::FieldText::SplitList(text)) {
                    auto found = resolver.FindObject(*self->GetGameObject(), path);
                    // One bad path rejects the whole list: with three paths and the second
                    // missing, the first is found, the second throws and SetPooled is never
                    // called.
                    if (!found) throw std::runtime_error("no object at '" + path + "'");
                    objects.push_back(found);
                }
                self->SetPooled(std::move(objects));
            });
        });
    // The other half of the link: a pooled object names its pool. The text has to lead to an
    // ObjectPool component, not just to an object, hence ResolveComponent in place of FindObject.
    registry.Register<ObjectPool::PooledObject>("PooledObject")
        .Custom("pool", [](ObjectPool::PooledObject& pooled, const std::string& text, BlueprintResolver& resolver) {
            auto self = std::static_pointer_cast<ObjectPool::PooledObject>(pooled.shared_from_this());
            // Deferred like the pool's own list, so the two sides can refer to each other
            // whichever is created first.
            resolver.Later([self, text, &resolver] {
                self->SetPool(Engine::ComponentFields<ObjectPool::PooledObject>::ResolveComponent<ObjectPool>(*self, text, resolver));
            });
        });

    using Utils::ConfiguredSiblingOrder;
    using Utils::SiblingOrderer;
    registry.Register<SiblingOrderer>("SiblingOrderer");
    // Name and order depend on no other object, so both setters run at once without Later. The
    // order is parsed as an int.
    registry.Register<ConfiguredSiblingOrder>("ConfiguredSiblingOrder")
        .Custom("configName", [](ConfiguredSiblingOrder& entry, const std::string& text, BlueprintResolver&) { entry.SetConfigName(text); })
        .Custom("order", [](ConfiguredSiblingOrder& entry, const std::string& text, BlueprintResolver&) {
            entry.SetOrder(Engine::BlueprintFields::Parse<int>(text));
        });
}

} // namespace

// Run this before loading a blueprint that uses any of these components, because their names enter
// the registry here. A new component goes into the helper that fits its kind.
void RegisterCoreBlueprintComponents() {
    auto& registry = Engine::BlueprintRegistry::Instance();
    RegisterAnimationHelpers(registry);
    RegisterAudioComponents(registry);
    RegisterLayoutAndPooling(registry);
}

} // namespace Quarvel
