#pragma once

#include "engine/ui/UIBehaviour.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

// The parameters of the localized label on its object: name-value pairs in the order they
// were first set, filled into "{[NAME]}" of the term's text.
class LocalizationParamsManager final : public UI::UIBehaviour {
public:
    QUARVEL_UI_CLONEABLE(LocalizationParamsManager)

    using Parameter = std::pair<std::string, std::string>;

    const std::vector<Parameter>& Parameters() const { return _params; }
    std::optional<std::string> GetParameterValue(std::string_view name) const;
    // Sets (or appends) a value; with localize, the label on the object shows it at once.
    void SetParameterValue(std::string_view name, std::string value, bool localize = true);

private:
    std::vector<Parameter> _params;
};

} // namespace Engine
