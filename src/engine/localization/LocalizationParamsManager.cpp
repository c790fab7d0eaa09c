/*
 * Stores a label's parameters in a small list searched by name, and can have the Localize beside
 * it redraw after a change.
 */
#include "engine/localization/LocalizationParamsManager.h"

#include "engine/GameObject.h"
#include "engine/localization/Localize.h"

namespace Engine {

std::optional<std::string> LocalizationParamsManager::GetParameterValue(std::string_view name) const {
    for (const auto& [key, value] : _params) {
        if (key == name) return value;
    }
    return std::nullopt;
}

// An existing name keeps its place in the list. Pass localize as false when setting several
// values, and true with the last.
void LocalizationParamsManager::SetParameterValue(std::string_view name, std::string value, bool localize) {
    auto it = std::find_if(_params.begin(), _params.end(), [&](const Parameter& p) { return p.first == name; });
    if (it == _params.end()) _params.emplace_back(std::string(name), std::move(value));
    else it->second = std::move(value);
    if (!localize) return;
    if (auto label = GetComponent<Localize>()) label->OnLocalize();
}

} // namespace Engine
