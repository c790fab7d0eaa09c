#pragma once

#include "core/config/ConfigAsset.h"
#include "core/config/IConfigDataProvider.h"
#include "core/utils/OrderedMap.h"
#include "meta/LevelId.h"
#include "meta/LockId.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>

namespace Quarvel::Configs {

// The level from which each feature is open.
struct LocksConfigData {
    Core::Utils::OrderedMap<Core::State::LockId, State::Common::LevelId> Locks;
};

// The older form of the table (a level number per feature); nothing reads it.
struct LocksConfigDataOld {
    Core::Utils::OrderedMap<Core::State::LockId, std::int32_t> Locks;
};

class LocksDefsAsset : public ConfigAsset, public IConfigDataProvider<LocksConfigData> {
public:
    static constexpr const char* DefaultResourcePath = "Configs/LocksDefsAsset";

    explicit LocksDefsAsset(std::string resourcePath = DefaultResourcePath) : ConfigAsset(std::move(resourcePath)) {}

    static std::shared_ptr<LocksDefsAsset> LoadDefault();
    // {"locks": {"MainMenu": {"region": 0, "location": 0, "level": 1}, ...}}
    static std::shared_ptr<LocksDefsAsset> FromJson(const nlohmann::json& json, const std::string& resourcePath);

    std::shared_ptr<LocksConfigData> GetConfigData() override { return locks; }

    std::shared_ptr<LocksConfigData> locks = std::make_shared<LocksConfigData>();
};

} // namespace Quarvel::Configs
