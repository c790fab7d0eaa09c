#include "core/CoreBlueprints.h"

#include "core/StateAnimator.h"
#include "core/components/AnimatorParamRandomiser.h"
#include "core/components/ParticlesSystemsActivator.h"
#include "core/components/WarningMessage.h"
#include "engine/blueprints/BlueprintFields.h"

namespace Quarvel {

void RegisterCoreBlueprintComponents() {
    using Engine::BlueprintResolver;
    auto& registry = Engine::BlueprintRegistry::Instance();
    registry.Register<Common::StateAnimator>("StateAnimator").Ref("animator", &Common::StateAnimator::animator);

    using Ostrel::Helpers::AnimatorParamRandomiser;
    registry.Register<AnimatorParamRandomiser>("AnimatorParamRandomiser")
        .Ref("animator", &AnimatorParamRandomiser::animator)
        .Children("AnimParam", [](AnimatorParamRandomiser& randomiser, const pugi::xml_node& node, BlueprintResolver&) {
            AnimatorParamRandomiser::AnimParam parameter;
            for (const auto& attribute : node.attributes()) {
                const std::string_view name = attribute.name();
                if (name == "paramName") parameter.paramName = attribute.value();
                else if (name == "min") parameter.min = Engine::BlueprintFields::Parse<float>(attribute.value());
                else if (name == "max") parameter.max = Engine::BlueprintFields::Parse<float>(attribute.value());
                else throw std::runtime_error("<AnimParam> has no attribute '" + std::string(name) + "'");
            }
            randomiser.parameters.push_back(parameter);
        });

    using Ostrel::Helpers::ParticlesSystemsActivator;
    registry.Register<ParticlesSystemsActivator>("ParticlesSystemsActivator").RefList("particleSystems", &ParticlesSystemsActivator::particleSystems);

    using Ostrel::Helpers::WarningMessage;
    registry.Register<WarningMessage>("WarningMessage")
        .Ref("animatorController", &WarningMessage::animatorController)
        .Ref("warningText", &WarningMessage::warningText)
        .Field("showPosition", &WarningMessage::showPosition);
}

} // namespace Quarvel
