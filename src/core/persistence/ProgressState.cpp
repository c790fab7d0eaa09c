#include "core/persistence/ProgressState.h"

#include "core/utils/XmlUtils.h"
#include "engine/Log.h"
#include "events/EventManager.h"
#include "events/MetaEvents.h"

#include <utility>

namespace Quarvel::Core::State::Progress {

namespace X = Ostrel::Utils::XmlUtils;

Location& Location::Load(pugi::xml_node node) {
    AttemptsCount = X::LoadNodeDict<std::int32_t>(node, "attempts_count", 0);
    Name = X::GetAttrValue(node, "name", "");
    LevelId = Quarvel::State::Common::LevelId().Load(node);
    return *this;
}

void Location::Save(pugi::xml_node elem) const {
    X::SaveNodeDict(elem, "attempts_count", AttemptsCount);
    X::AddAttrValue(elem, "name", Name);
    LevelId.Save(elem);
}

Region& Region::Load(pugi::xml_node node) {
    Name = X::GetAttrValue(node, "name", "");
    Locations = X::LoadNodeList(node, "location", [](int) { return Location(); });
    CurrentLevel = Quarvel::State::Common::LevelId().Load(node);
    return *this;
}

void Region::Save(pugi::xml_node elem) const {
    X::AddAttrValue(elem, "name", Name);
    X::SaveNodeList(elem, "location", Locations);
    CurrentLevel.Save(elem);
}

void LevelProgressState::SetLevelId(const Quarvel::State::Common::LevelId& value) {
    const auto old = std::exchange(levelId, value);
    if (old.Region != value.Region) Ostrel::Events::EventManager::Fire(Events::Region_Changed(old.Region, value.Region));
    if (old != value) Ostrel::Events::EventManager::Fire(Events::Level_Changed(old, value));
}

LevelProgressState& LevelProgressState::Load(pugi::xml_node node) {
    Regions = X::LoadNodeList(node, "region", [](int) { return Region(); });
    SetLevelId(Quarvel::State::Common::LevelId().Load(node));
    return *this;
}

void LevelProgressState::Save(pugi::xml_node elem) const {
    if (levelId.Region >= 0 && static_cast<std::size_t>(levelId.Region) < Regions.size()) {
        Regions[static_cast<std::size_t>(levelId.Region)].CurrentLevel = levelId;
    } else {
        Engine::Log::Error("LevelProgressState.Save() Error: the region {0} of the current level is not among the {1} regions", levelId.Region,
                           Regions.size());
    }
    X::SaveNodeList(elem, "region", Regions);
    levelId.Save(elem);
}

} // namespace Quarvel::Core::State::Progress
