/*
 * Tracks where the player stands in the configured regions and locations and moves that position
 * when a level is won or a location is chosen. The current level id, the level stored with each
 * location and the cached location info describe the same position. Init has to run before Load,
 * because it fetches the regions configuration that repairing, AddRegion and SetCurrentLocation
 * dereference. A win moves the current level forward and copies it into the stored location;
 * SetCurrentLocation works the other way and makes a location's stored level current.
 */
#include "meta/ProgressController.h"

#include "core/GameState.h"
#include "core/config/RegionsConfigData.h"
#include "core/config/defs/DefsController.h"
#include "core/utils/Format.h"
#include "engine/Log.h"
#include "events/EventManager.h"
#include "events/MetaEvents.h"
#include "meta/MetaGateways.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>
#include <utility>

namespace Quarvel::Core::State {

// The type; inside the controller LevelId names the current level.
using Id = Quarvel::State::Common::LevelId;

namespace {

// Level and attempt counters stop at this value, since one more step would overflow a signed
// integer.
constexpr std::int32_t MaxIndex = std::numeric_limits<std::int32_t>::max();

std::int32_t Index(std::size_t value) { return static_cast<std::int32_t>(value); }

} // namespace

void ProgressController::Init() {
    StateController<ProgressController>::Init();
    const auto& provider = DefsController::RegionsConfigData;
    _regionsConfig = provider ? provider->GetConfigData() : nullptr;
    if (!_regionsConfig) throw std::runtime_error("ProgressController.Init() no regions configuration");
    const Id current = LevelId();
    // The location is put into the record first, so it already counts as visited when the unforced
    // call below checks whether it is ready.
    AddRegion(current);
    SetCurrentLocation(current.Region, current.Location, false);
}

// The regions configuration is kept, while the cached location info stays null until a location is
// set again.
void ProgressController::Reset() {
    state = Progress::LevelProgressState();
    _currentLocationInfo = nullptr;
    _firstLevelWithLikesGoal = _firstLevelWithEmojiGoal = _firstLevelWithClientsGoal = Id::Default;
    StateController<ProgressController>::Reset();
}

// The position after loading is derived from the furthest stored location, not from the saved
// current level, which decides only when no regions are stored. If the furthest location is 0-2
// and its level satisfies the check for 0-3, the player is placed in 0-3; otherwise in 0-2, at the
// level stored there.
void ProgressController::Load(const pugi::xml_node& node) {
    state.Load(node);
    RepairLoaded();
    if (state.Regions.empty()) {
        // The save names where the player is: that location is taken as reached.
        const Id loaded = LevelId();
        AddRegion(loaded);
        SetCurrentLocation(loaded.Region, loaded.Location, true);
    }
    const std::int32_t region = MaxRegionIndex();
    // A last region without locations would make GetMaxLocationIndex return -1, so its first
    // location is added before the index is taken.
    if (state.Regions.back().Locations.empty()) AddRegion(Id(region, 0, 0));
    const std::int32_t location = GetMaxLocationIndex(region);
    std::int32_t nextRegion = 0;
    std::int32_t nextLocation = 0;
    if (_regionsConfig->TryGetNextLocationNum(region, location, nextRegion, nextLocation) && IsLocationReady(nextRegion, nextLocation)) {
        SetCurrentLocation(nextRegion, nextLocation, false);
    } else {
        SetCurrentLocation(region, location, false);
    }
}

// What the configuration cannot hold is dropped or moved to the nearest sound value: progress
// past the configured regions and locations, stored levels of another location or below 0, and
// a current level outside every configured location.
void ProgressController::RepairLoaded() {
    const auto& regions = _regionsConfig->Regions();
    if (state.Regions.size() > regions.size()) {
        Engine::Log::Warning("ProgressController.Load() {0} regions stored, {1} configured: the others are dropped", state.Regions.size(),
                             regions.size());
        // Cutting the list down first keeps regions[r] in range in the loop below.
        state.Regions.resize(regions.size());
    }
    for (std::size_t r = 0; r < state.Regions.size(); ++r) {
        auto& locations = state.Regions[r].Locations;
        const auto& configured = regions[r].Locations();
        if (locations.size() > configured.size()) {
            Engine::Log::Warning("ProgressController.Load() region {0}: {1} locations stored, {2} configured: the others are dropped", r,
                                 locations.size(), configured.size());
            locations.resize(configured.size());
        }
        for (std::size_t l = 0; l < locations.size(); ++l) {
            auto& stored = locations[l].LevelId;
            // An entry's place in the lists decides its region and location; only the level number
            // is taken from the save. An entry at 0-2 that holds 1-1-7 becomes 0-2-7, and a level
            // of -4 becomes 0.
            const Id sound(Index(r), Index(l), std::max(stored.Level, 0));
            if (stored != sound) {
                Engine::Log::Warning("ProgressController.Load() location {0}-{1} holds the level {2}-{3}-{4}: {5}-{6}-{7} is kept", r, l,
                                     stored.Region, stored.Location, stored.Level, sound.Region, sound.Location, sound.Level);
                stored = sound;
            }
        }
    }
    const Id current = LevelId();
    if (current.Level >= 0 && _regionsConfig->FindLocationInfo(current)) return;
    Id fallback = Id::Default;
    // The furthest surviving location supplies the replacement. Its level was already corrected by
    // the loop above, which is why the current level is examined last.
    if (!state.Regions.empty() && !state.Regions.back().Locations.empty()) fallback = state.Regions.back().Locations.back().LevelId;
    Engine::Log::Warning("ProgressController.Load() the current level {0}-{1}-{2} is in no configured location: {3}-{4}-{5} is kept", current.Region,
                         current.Location, current.Level, fallback.Region, fallback.Location, fallback.Level);
    state.SetLevelId(fallback);
}

// Finds the first level, in the order of the definitions, that has each kind of goal. The ids are
// cleared beforehand so that a second load keeps nothing from the previous one; a goal that no
// level has stays at Id::Default.
void ProgressController::PostLoad() {
    _firstLevelWithLikesGoal = _firstLevelWithEmojiGoal = _firstLevelWithClientsGoal = Id::Default;
    const DefsController* defs = DefsController::Instance();
    if (!defs) return;
    bool likes = false, emoji = false, clients = false;
    for (const auto& level : defs->LevelsDefs().Levels()) {
        const Id& id = level.LevelConfigData().LevelId;
        if (!likes && level.Goals.LikesCount > 0) likes = true, _firstLevelWithLikesGoal = id;
        if (!emoji && level.Goals.EmojiCount > 0) emoji = true, _firstLevelWithEmojiGoal = id;
        if (!clients && level.Goals.ClientsCount > 0) clients = true, _firstLevelWithClientsGoal = id;
    }
}

void ProgressController::Save(pugi::xml_node& element) { state.Save(element); }

// Index 4 gives "5". The sum is made in 64 bits because adding 1 to the largest 32-bit index would
// overflow. The same text is the key under which attempts are counted.
std::string ProgressController::GetCurrentLevelString() const { return std::to_string(std::int64_t{GetCurrentLevelIndex()} + 1); }

std::string ProgressController::GetCurrentLevelId() const { return LevelId().String(_regionsConfig.get()); }

std::int32_t ProgressController::GetLevelIndexById(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be one number in range: "12" passes, while "12a", " 12" and "+12" are
    // refused, as from_chars skips neither spaces nor a plus sign.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        throw std::invalid_argument("cant parse id:" + std::string(text) + " to int");
    }
    return value;
}

std::int32_t ProgressController::AllLevelsCount() const {
    const DefsController* defs = DefsController::Instance();
    return defs ? Index(defs->LevelsDefs().Levels().size()) : 0;
}

// With 40 levels, index 39 is the last level, and index 40 means that all are finished.
bool ProgressController::IsLastLevel() const { return std::int64_t{GetCurrentLevelIndex()} + 1 == AllLevelsCount(); }

bool ProgressController::AllLevelsFinished() const { return GetCurrentLevelIndex() >= AllLevelsCount(); }

std::int32_t ProgressController::GetCurrentAttempt() {
    Progress::Location* location = CurrentLocation();
    return location ? location->AttemptsCount[GetCurrentLevelString()] : 0;
}

void ProgressController::OnStartLevel() {
    Progress::Location* location = CurrentLocation();
    if (!location) {
        Engine::Log::Error("ProgressController.OnStartLevel() the current location is not stored");
        return;
    }
    // Held by reference, so the increment goes straight into the record. Attempts belong to the
    // current location and are keyed by the one-based level number.
    std::int32_t& attempts = location->AttemptsCount[GetCurrentLevelString()];
    if (attempts < MaxIndex) ++attempts;
    const std::int32_t attempt = attempts;
    Owner.Save();
    if (IEconomyAnalytics* analytics = MetaGateways::Analytics()) analytics->LevelStart(attempt);
}

// The group is opened first and lives to the end of the function, so the saves requested on the
// way, including those inside PushLevel, are gathered into one. An absent upgrades or lives
// gateway costs only its own step: the level still advances.
void ProgressController::OnFinishLevel(std::int32_t ind) {
    auto group = Owner.BeginUnsaveGroup();
    // Fired before PushLevel, so the event carries the level just finished, not the next one. The
    // automatic unlocks are likewise pushed while that level is still current.
    Ostrel::Events::EventManager::Fire(Events::Progress_LevelChanged(LevelId()));
    if (IUpgradesGateway* upgrades = MetaGateways::Upgrades()) {
        upgrades->PushAutoUnlocks(false, false);
    } else {
        Engine::Log::Warning("ProgressController.OnFinishLevel() no upgrades controller: no automatic unlocks");
    }
    PushLevel(ind);
    // Looked up after PushLevel, which may first have to add the location to the record. Without
    // this copy, SetCurrentLocation would later bring back the old level.
    if (Progress::Location* location = CurrentLocation()) location->LevelId = LevelId();
    if (ILivesGateway* lives = MetaGateways::Lives()) {
        lives->RestoreDroppedLive();
    } else {
        Engine::Log::Warning("ProgressController.OnFinishLevel() no lives controller: no life given back");
    }
    Owner.Save();
}

// Naming the current index moves on by one, and any other index is taken as it is: at level 7,
// PushLevel(7) gives 8 and PushLevel(3) gives 3. Region and location do not change, and copying
// the new level into the stored location is left to the caller.
void ProgressController::PushLevel(std::int32_t ind) {
    if (ind < 0) {
        Engine::Log::Error("ProgressController.PushLevel() level index {0} is below 0: the level stays", ind);
        return;
    }
    AddRegion(LevelId());
    auto next = LevelId();
    if (ind == next.Level) {
        if (next.Level < MaxIndex) ++next.Level;
    } else {
        next.Level = ind;
    }
    state.SetLevelId(next);
    Owner.Save();
}

Progress::Location* ProgressController::StoredLocation(std::int32_t region, std::int32_t location) {
    // The bounds checks live in the const overload alone. Casting const away is valid because this
    // overload is called on a non-const object.
    return const_cast<Progress::Location*>(std::as_const(*this).StoredLocation(region, location));
}

// Null means that the record holds no such location, even if it is configured. The pointer leads
// into the record's own lists, so fetch it again after AddRegion, which may lengthen them.
const Progress::Location* ProgressController::StoredLocation(std::int32_t region, std::int32_t location) const {
    if (region < 0 || location < 0 || static_cast<std::size_t>(region) >= state.Regions.size()) return nullptr;
    const auto& locations = state.Regions[static_cast<std::size_t>(region)].Locations;
    if (static_cast<std::size_t>(location) >= locations.size()) return nullptr;
    return &locations[static_cast<std::size_t>(location)];
}

Progress::Location* ProgressController::CurrentLocation() { return StoredLocation(LevelId().Region, LevelId().Location); }

bool ProgressController::AddRegion(const Progress::LevelId& id) {
    const auto& regions = _regionsConfig->Regions();
    if (id.Region < 0 || static_cast<std::size_t>(id.Region) >= regions.size()) {
        Engine::Log::Error("ProgressController.AddRegion() region {0} is not configured", id.Region);
        return false;
    }
    // Regions are appended in configured order without gaps, so a position in the record equals
    // the region index. Regions passed over get a name but no locations: for 2-1 on an empty
    // record, regions 0 to 2 appear, and only region 2 receives locations 0 and 1.
    while (state.Regions.size() <= static_cast<std::size_t>(id.Region)) {
        Progress::Region region;
        region.Name = regions[state.Regions.size()].Name();
        state.Regions.push_back(std::move(region));
    }
    auto& locations = state.Regions[static_cast<std::size_t>(id.Region)].Locations;
    const auto& configured = regions[static_cast<std::size_t>(id.Region)].Locations();
    // Starts after the locations already stored, so their levels are not touched. An index past
    // the configured ones adds no more than exist, and the result is still true, since it speaks
    // only for the region.
    for (std::size_t l = locations.size(); Index(l) <= id.Location && l < configured.size(); ++l) {
        Progress::Location location;
        location.Name = configured[l].Name();
        location.LevelId = Id(id.Region, Index(l), 0);
        locations.push_back(std::move(location));
    }
    Owner.Save();
    return true;
}

// Without force, a location that is not ready is refused and nothing changes. Otherwise the player
// resumes at the level stored there, or at level 0 on a first visit.
void ProgressController::SetCurrentLocation(std::int32_t region, std::int32_t location, bool force) {
    if (!force && !IsLocationReady(region, location)) {
        Engine::Log::Error(Utils::Format("Can't set location, it's not ready! Region: {0}, location: {1}", region, location));
        return;
    }
    const Progress::Location* stored = StoredLocation(region, location);
    const Id current = stored ? stored->LevelId : Id(region, location, 0);
    state.SetLevelId(current);
    AddRegion(current);
    // Fetched again because AddRegion may only now have created the entry, or moved it.
    if (Progress::Location* reached = StoredLocation(region, location)) reached->LevelId = current;
    _currentLocationInfo = _regionsConfig->FindLocationInfo(current);
    Owner.Save();
}

void ProgressController::SetCurrentLocation(const Configs::LocationInfo* locationInfo, bool force) {
    if (!locationInfo) {
        Engine::Log::Error("ProgressController.SetCurrentLocation() no location");
        return;
    }
    _currentLocationInfo = locationInfo;
    for (std::size_t r = 0; r < state.Regions.size(); ++r) {
        const auto& locations = state.Regions[r].Locations;
        for (std::size_t l = 0; l < locations.size(); ++l) {
            // Stored locations are matched by name; the position of the first match gives the
            // indexes for the other overload.
            if (locations[l].Name != locationInfo->Name()) continue;
            state.SetLevelId(locations[l].LevelId);
            SetCurrentLocation(Index(r), Index(l), force);
            return;
        }
    }
    // Reached only when the record has no location of that name: its indexes then come from the
    // configuration.
    const Id first = _regionsConfig->GetLocationFirstLevel(locationInfo);
    SetCurrentLocation(first.Region, first.Location, force);
    Owner.Save();
}

bool ProgressController::IsLocationVisited(std::int32_t region, std::int32_t location) const {
    if (region < 0 || state.Regions.empty()) return false;
    const std::int32_t last = MaxRegionIndex();
    // Regions before the last stored one count as visited as a whole, which fits AddRegion leaving
    // skipped regions without locations. With two regions stored and three locations in the
    // second, 0-9 and 1-2 are visited, while 1-3 and 2-0 are not.
    if (region < last) return true;
    if (region > last) return false;
    return location >= 0 && location < Index(state.Regions.back().Locations.size());
}

// The very first location and visited ones are ready at once. Any other has to be configured, and
// the location before it has to be visited and played far enough.
bool ProgressController::IsLocationReady(std::int32_t region, std::int32_t location) const {
    if ((region == 0 && location == 0) || IsLocationVisited(region, location)) return true;
    std::int32_t prevRegion = 0;
    std::int32_t prevLocation = 0;
    if (!_regionsConfig->CheckLocationExists(region, location) ||
        !_regionsConfig->TryGetPrevLocationNum(region, location, prevRegion, prevLocation)) {
        return false;
    }
    if (!IsLocationVisited(prevRegion, prevLocation)) return false;
    const Configs::LocationInfo* previous = _regionsConfig->FindLocationInfo(Id(prevRegion, prevLocation, 0));
    // If the previous location's last progress level is 20, a stored level of 19 keeps this one
    // closed and 20 opens it. A previous location without an entry of its own reports -1.
    return previous && GetLocationLevel(prevRegion, prevLocation) >= previous->LastProgressLevel().Level;
}

bool ProgressController::IsNextLocationReady() const {
    std::int32_t nextRegion = 0;
    std::int32_t nextLocation = 0;
    // Testing the configuration first lets this be asked before Init; the answer is then false. It
    // is also false when no next location exists, so IsOnLastLocation is true both there and while
    // the next one is still closed.
    return _regionsConfig && _regionsConfig->TryGetNextLocationNum(LevelId().Region, LevelId().Location, nextRegion, nextLocation) &&
           IsLocationReady(nextRegion, nextLocation);
}

bool ProgressController::IsLocationFromLastRegionReached(std::string_view name) const {
    if (state.Regions.empty()) return false;
    // Only the last stored region is searched, so a location of an earlier region gives false even
    // if it was visited.
    for (const auto& location : state.Regions.back().Locations) {
        if (location.Name == name) return true;
    }
    return false;
}

// Gives -1 for a region outside the record and also for a stored one that has no locations.
std::int32_t ProgressController::GetMaxLocationIndex(std::int32_t region) const {
    if (region < 0 || region > MaxRegionIndex()) return -1;
    return Index(state.Regions[static_cast<std::size_t>(region)].Locations.size()) - 1;
}

std::int32_t ProgressController::GetLocationLevel(std::int32_t region, std::int32_t location) const {
    const Progress::Location* stored = StoredLocation(region, location);
    // -1 marks a location that is not stored, as distinct from 0, the level a new entry starts
    // with.
    return stored ? stored->LevelId.Level : -1;
}

Progress::LevelId ProgressController::GetCurrentLevelId(std::int32_t region) const {
    if (region < 0 || region > MaxRegionIndex()) return Id::Default;
    return state.Regions[static_cast<std::size_t>(region)].CurrentLevel;
}

} // namespace Quarvel::Core::State
