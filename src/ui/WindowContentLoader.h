#pragma once

#include "core/utils/EnumTraits.h"
#include "engine/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Blueprint;
}

namespace Quarvel::UI {

// Where a window resource comes from; both kinds load the same way.
enum class WindowContentType : std::int32_t { Resources = 0, Common = 1 };
QUARVEL_ENUM_NAMES(WindowContentType, "Quarvel.UI.WindowContentType", Resources, Common)

// Turns a registry identifier into a loaded window blueprint, at once or over frames.
class WindowContentLoader {
public:
    using Callback = std::function<void(std::shared_ptr<Engine::Blueprint>)>;

    virtual ~WindowContentLoader() = default;
    virtual bool IsCacheRequired() const = 0;
    virtual void TryFillResourcesCache(const std::vector<std::string>& paths) = 0;
    // None when there is no usable blueprint at the path (a malformed one is logged).
    virtual std::shared_ptr<Engine::Blueprint> Load(WindowContentType type, const std::string& name) = 0;
    // Calls back once, with the blueprint or none.
    virtual Engine::Routine LoadAsync(WindowContentType type, std::string name, Callback callback) = 0;
    virtual void OnLoadFailed(const std::string& name) = 0;
    virtual bool CanLoad(WindowContentType type) const = 0;

    bool UseOnlyNames() const;
    static std::unique_ptr<WindowContentLoader> CreateInstance();
};

// Loads window blueprints from the assets by resource path.
class ResourcesWindowContentLoader final : public WindowContentLoader {
public:
    bool IsCacheRequired() const override { return false; }
    void TryFillResourcesCache(const std::vector<std::string>& /*paths*/) override {}
    std::shared_ptr<Engine::Blueprint> Load(WindowContentType type, const std::string& name) override;
    Engine::Routine LoadAsync(WindowContentType type, std::string name, Callback callback) override;
    void OnLoadFailed(const std::string& /*name*/) override {}
    bool CanLoad(WindowContentType /*type*/) const override { return true; }

private:
    // Seconds of scaled time added to every asynchronous load; nothing sets it.
    float testDelay = 0.0f;
};

} // namespace Quarvel::UI
