/*
 * Hooks the two localization components into blueprints, so that a label's term and its parameters
 * can be declared in XML. Bad <Param> input is thrown as a runtime_error.
 */
#include "engine/localization/LocalizationBlueprints.h"

#include "engine/blueprints/BlueprintFields.h"
#include "engine/localization/LocalizationParamsManager.h"
#include "engine/localization/Localize.h"

namespace Engine {

void RegisterLocalizationBlueprintComponents() {
    auto& registry = BlueprintRegistry::Instance();
    registry.Register<Localize>("Localize").Custom("term", BlueprintFields::Set<Localize>(&Localize::SetTerm));
    registry.Register<LocalizationParamsManager>("LocalizationParamsManager")
        .Children("Param", [](LocalizationParamsManager& manager, const pugi::xml_node& node, BlueprintResolver&) {
            for (const auto& attribute : node.attributes()) {
                const std::string_view name = attribute.name();
                if (name != "name" && name != "value") throw std::runtime_error("<Param> has no attribute '" + std::string(name) + "'");
            }
            // pugixml gives an empty string for a missing attribute, so a missing name and an
            // empty one end in the same error.
            const std::string name = node.attribute("name").as_string();
            if (name.empty()) throw std::runtime_error("<Param> needs the attribute 'name'");
            if (manager.GetParameterValue(name)) throw std::runtime_error("parameter '" + name + "' is declared twice");
            // The false keeps the label from being localized again for each <Param>. A missing
            // value is stored as empty text.
            manager.SetParameterValue(name, node.attribute("value").as_string(), false);
        });
}

} // namespace Engine
