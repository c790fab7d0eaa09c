#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

// A blueprint that cannot be read or built. The message names the blueprint, the node and the
// field.
class BlueprintError : public std::runtime_error {
public:
    BlueprintError(const std::string& blueprint, const std::string& node, const std::string& field, const std::string& what)
        : std::runtime_error(Compose(blueprint, node, field, what)) {}

private:
    static std::string Compose(const std::string& blueprint, const std::string& node, const std::string& field, const std::string& what) {
        std::string text = "Blueprint '" + blueprint + "'";
        if (!node.empty()) text += " node '" + node + "'";
        if (!field.empty()) text += " field '" + field + "'";
        return text + ": " + what;
    }
};

} // namespace Engine
