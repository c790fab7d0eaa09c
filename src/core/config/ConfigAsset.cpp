#include "core/config/ConfigAsset.h"

namespace Quarvel::Configs {

namespace {
std::string LastSegment(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
} // namespace

ConfigAsset::ConfigAsset(std::string resourcePath) : Engine::Object(LastSegment(resourcePath)), _resourcePath(std::move(resourcePath)) {}

std::string NotFoundMessage(std::string_view className, std::string_view path) {
    return "Resource " + std::string(className) + " not found at path `" + std::string(path) + "`";
}

} // namespace Quarvel::Configs
