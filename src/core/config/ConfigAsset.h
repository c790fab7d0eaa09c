#pragma once

#include "engine/Object.h"
#include "engine/resources/Resources.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Quarvel::Configs {

// No asset of the class at its default path.
class ResourceNotFoundException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Base of the configuration assets: authored records that the resource store loads by path,
// shares between readers and keeps for the process.
class ConfigAsset : public Engine::Object {
public:
    explicit ConfigAsset(std::string resourcePath);
    const std::string& ResourcePath() const { return _resourcePath; }

private:
    std::string _resourcePath;
};

// "Resource {className} not found at path `{path}`"
std::string NotFoundMessage(std::string_view className, std::string_view path);

// The asset of type T at the path, or the not-found exception.
template <typename T>
std::shared_ptr<T> LoadDefaultAsset(std::string_view className, std::string_view path) {
    auto asset = Engine::Resources::Load<T>(path);
    if (!asset) throw ResourceNotFoundException(NotFoundMessage(className, path));
    return asset;
}

} // namespace Quarvel::Configs
