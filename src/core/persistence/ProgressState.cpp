/*
 * Loads and saves level progress as XML and announces changes of the current level. Location and
 * Region each list their fields once in Describe, which serves both directions, while
 * LevelProgressState handles its region list and current level itself.
 */
#include "core/persistence/ProgressState.h"

#include "core/utils/XmlFields.h"
#include "engine/Log.h"
#include "events/EventManager.h"
#include "events/MetaEvents.h"

#include <utility>

namespace Quarvel::Core::State::Progress {

namespace X = Ostrel::Utils::XmlUtils;

// Self is deduced so that one field list can serve a const object when saving and a mutable one
// when loading.
template <typename Self, typename Fields>
void Location::Describe(Self& self, Fields& fields) {
    fields.Dict("attempts_count", self.AttemptsCount, 0);
    fields.Attr("name", self.Name, "");
    fields.Inline(self.LevelId);
}
Location& Location::Load(pugi::xml_node node) { return X::LoadFields(*this, node); }
void Location::Save(pugi::xml_node elem) const { X::SaveFields(*this, elem); }

template <typename Self, typename Fields>
void Region::Describe(Self& self, Fields& fields) {
    fields.Attr("name", self.Name, "");
    fields.List("location", self.Locations, [](int) { return Location(); });
    fields.Inline(self.CurrentLevel);
}
Region& Region::Load(pugi::xml_node node) { return X::LoadFields(*this, node); }
void Region::Save(pugi::xml_node elem) const { X::SaveFields(*this, elem); }

void LevelProgressState::SetLevelId(const Quarvel::State::Common::LevelId& value) {
    // The new value is stored before any event fires, so a listener calling GetLevelId already
    // sees it.
    const auto old = std::exchange(levelId, value);
    if (old.Region != value.Region) Ostrel::Events::EventManager::Fire(Events::Region_Changed(old.Region, value.Region));
    if (old != value) Ostrel::Events::EventManager::Fire(Events::Level_Changed(old, value));
}

LevelProgressState& LevelProgressState::Load(pugi::xml_node node) {
    // Regions are replaced first, so listeners woken by SetLevelId find the loaded list.
    Regions = X::LoadNodeList(node, "region", [](int) { return Region(); });
    SetLevelId(Quarvel::State::Common::LevelId().Load(node));
    return *this;
}

void LevelProgressState::Save(pugi::xml_node elem) const {
    if (levelId.Region >= 0 && static_cast<std::size_t>(levelId.Region) < Regions.size()) {
        // Must precede writing the regions, or the file would get the previous snapshot. With 2
        // regions, only numbers 0 and 1 come here.
        Regions[static_cast<std::size_t>(levelId.Region)].CurrentLevel = levelId;
    } else {
        Engine::Log::Error("LevelProgressState.Save() Error: the region {0} of the current level is not among the {1} regions", levelId.Region,
                           Regions.size());
    }
    X::SaveNodeList(elem, "region", Regions);
    levelId.Save(elem);
}

} // namespace Quarvel::Core::State::Progress
