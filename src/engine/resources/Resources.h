#pragma once

#include "engine/AsyncOperation.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Engine {

// A resource that exists but cannot be read: malformed JSON, a missing field, a bad value or a
// reference that leads nowhere. The message names the resource.
class ResourceError : public std::runtime_error {
public:
    ResourceError(const std::string& resourcePath, const std::string& what)
        : std::runtime_error("Resource '" + resourcePath + "': " + what), ResourcePath(resourcePath) {}
    std::string ResourcePath;
};

// An asynchronous load; the result is there once IsDone().
template <typename T>
class ResourceRequest final : public AsyncOperation {
public:
    std::shared_ptr<T> Asset;
    std::string Error;
};

// Authored content, found by its resource path without extension under the assets folder
// ("Configs/LevelsListAsset" is assets/Configs/LevelsListAsset.json). Typed assets are loaded
// once and shared, so two references to one path give one object.
class Resources {
public:
    // The assets folder: Application::AssetsPath.
    static std::filesystem::path Root();

    // The file of a resource path, trying the given extensions in order (every known one when
    // none is given). Paths that leave the assets folder find nothing.
    static std::optional<std::filesystem::path> Find(std::string_view resourcePath, const std::vector<std::string>& extensions = {});
    static bool Exists(std::string_view resourcePath, const std::vector<std::string>& extensions = {});

    // A text resource (.xml, .json, .txt, .csv); none when there is no such resource.
    static std::optional<std::string> LoadText(std::string_view resourcePath);
    // A JSON resource, parsed once and shared; null when missing, ResourceError when malformed.
    static std::shared_ptr<const nlohmann::json> LoadJson(std::string_view resourcePath);

    // A typed asset made by T::FromJson(const nlohmann::json&, const std::string& resourcePath),
    // loaded once per path and shared. Null when the resource is missing; ResourceError when it
    // cannot be read, or when assets refer to each other in a cycle.
    template <typename T>
    static std::shared_ptr<T> Load(std::string_view resourcePath) {
        const std::string key(resourcePath);
        if (auto cached = Cached(key, typeid(T))) return std::static_pointer_cast<T>(cached);
        auto json = LoadJson(key);
        if (!json) return nullptr;
        LoadingScope scope(key);
        std::shared_ptr<T> asset;
        try {
            asset = T::FromJson(*json, key);
        } catch (const ResourceError&) {
            throw;
        } catch (const std::exception& e) {
            throw ResourceError(key, e.what());
        }
        Store(key, typeid(T), asset);
        return asset;
    }

    // As Load, completing on a later frame (the next drain of the main-thread queue).
    template <typename T>
    static std::shared_ptr<ResourceRequest<T>> LoadAsync(std::string_view resourcePath) {
        auto request = std::make_shared<ResourceRequest<T>>();
        PostToNextFrame([request, key = std::string(resourcePath)] {
            try {
                request->Asset = Load<T>(key);
                if (!request->Asset) request->Error = "Resource '" + key + "' not found";
            } catch (const std::exception& e) {
                request->Error = e.what();
            }
            request->Complete();
        });
        return request;
    }

    struct TextFile {
        std::string ResourcePath; // without extension, e.g. "Sprites/Ui"
        std::string Text;
    };
    // Every file with the extension in an assets folder (and below it when recursive), by path.
    static std::vector<TextFile> ReadFolder(std::string_view folder, std::string_view extension, bool recursive);

    // Forgets every loaded asset (also done when the application shuts down).
    static void ClearCache();

private:
    class LoadingScope {
    public:
        explicit LoadingScope(const std::string& key);
        ~LoadingScope();
        LoadingScope(const LoadingScope&) = delete;
        LoadingScope& operator=(const LoadingScope&) = delete;

    private:
        std::string _key;
    };

    static std::shared_ptr<void> Cached(const std::string& key, std::type_index type);
    static void Store(const std::string& key, std::type_index type, std::shared_ptr<void> asset);
    static void PostToNextFrame(std::function<void()> work);
};

} // namespace Engine
