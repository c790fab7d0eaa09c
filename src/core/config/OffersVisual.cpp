/*
 * Fills the offers' window, widget and icon tables from JSON. Load fetches the asset under its
 * default path, while FromJson builds one from a parsed document, and the icon structs read their
 * own members through the same kind of field reader.
 */
#include "core/config/OffersVisual.h"

#include "core/config/ConfigEnumNames.h"
#include "core/config/ConfigJson.h"
#include "engine/Log.h"

namespace Quarvel::Configs {

void PayoutIconsStruct::ReadFields(const Json::FieldReader& reader) {
    reader.Required("Big", Big);
    reader.Required("Little", Little);
}

void OfferIconsStruct::ReadFields(const Json::FieldReader& reader) {
    reader.Required("Main", Main);
    reader.Optional("Shine", Shine);
}

std::shared_ptr<OffersVisual> OffersVisual::Load() {
    auto asset = Engine::Resources::Load<OffersVisual>(DefaultResourcesAssetPath);
    // The null is logged here and still returned, so a caller has to test the result before use.
    if (!asset) Engine::Log::Error("OffersVisual doesn't found at path: 'Configs/OffersVisual'!");
    return asset;
}

std::shared_ptr<OffersVisual> OffersVisual::FromJson(const nlohmann::json& json, const std::string& resourcePath) {
    auto asset = std::make_shared<OffersVisual>(resourcePath);
    // The empty second argument is the path of the enclosing value: these fields sit at the
    // document root.
    const Json::FieldReader reader(json, {});
    reader.Required("offersWindows", asset->offersWindows);
    reader.Required("offersWidgets", asset->offersWidgets);
    reader.Required("crystalsConsumablesIcons", asset->crystalsConsumablesIcons);
    reader.Required("boostersConsumablesIcons", asset->boostersConsumablesIcons);
    reader.Required("offersImages", asset->offersImages);
    return asset;
}

} // namespace Quarvel::Configs
