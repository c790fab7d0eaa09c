#pragma once

#include "core/StateController.h"
#include "core/persistence/ProgressState.h"
#include "engine/di/Container.h"
#include "meta/LevelId.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Quarvel::Configs {
class LocationInfo;
class RegionsConfigData;
} // namespace Quarvel::Configs

namespace Quarvel::Core::State {

// State controller "progress": the level the player plays next, the regions and locations
// visited with the level reached in each, and the starts of each level. Its Level is the current
// level index of the whole game; a Level past the last defined level is a player who finished
// them all.
class ProgressController final : public StateController<ProgressController> {
public:
    using Inject = Engine::DI::Inject<GameState&>;

    explicit ProgressController(GameState& owner) : StateController<ProgressController>(owner) {}

    void Init() override;
    void Reset() override;
    // A current level or stored locations outside the configured regions load as the nearest
    // sound progress, with a warning each.
    void Load(const pugi::xml_node& node) override;
    void PostLoad() override;
    void Save(pugi::xml_node& element) override;

    // The current level.
    const Progress::LevelId& LevelId() const { return state.GetLevelId(); }
    std::int32_t GetCurrentLevelIndex() const { return LevelId().Level; }
    // The one-based level number.
    std::string GetCurrentLevelString() const;
    // The player's text of the current level ("1-1-005").
    std::string GetCurrentLevelId() const;
    // Throws "cant parse id:<text> to int".
    static std::int32_t GetLevelIndexById(std::string_view text);
    std::int32_t AllLevelsCount() const;
    bool IsLastLevel() const;
    bool AllLevelsFinished() const;

    std::int32_t GetCurrentAttempt();
    // A level start: counts the attempt, saves and reports it.
    void OnStartLevel();
    // A level won: advances the current level, gives back a life, in one save.
    void OnFinishLevel(std::int32_t ind);
    void PushLevel(std::int32_t ind);
    void CheatActiveLevelIndex(std::int32_t ind) { OnFinishLevel(ind); }

    void SetCurrentLocation(std::int32_t region, std::int32_t location, bool force);
    void SetCurrentLocation(const ::Quarvel::Configs::LocationInfo* locationInfo, bool force);
    bool IsLocationReady(std::int32_t region, std::int32_t location) const;
    bool IsLocationVisited(std::int32_t region, std::int32_t location) const;
    bool IsNextLocationReady() const;
    bool IsOnLastLocation() const { return !IsNextLocationReady(); }
    bool IsLocationFromLastRegionReached(std::string_view name) const;

    std::int32_t MaxRegionIndex() const { return static_cast<std::int32_t>(state.Regions.size()) - 1; }
    std::int32_t GetMaxLocationIndex(std::int32_t region) const;
    std::int32_t GetLocationLevel(std::int32_t region, std::int32_t location) const;
    Progress::LevelId GetCurrentLevelId(std::int32_t region) const;

    const ::Quarvel::Configs::LocationInfo* CurrentLocationInfo() const { return _currentLocationInfo; }
    const Progress::LevelId& FirstLevelWithLikesGoal() const { return _firstLevelWithLikesGoal; }
    const Progress::LevelId& FirstLevelWithEmojiGoal() const { return _firstLevelWithEmojiGoal; }
    const Progress::LevelId& FirstLevelWithClientsGoal() const { return _firstLevelWithClientsGoal; }

    const Progress::LevelProgressState& Record() const { return state; }

private:
    // Makes the record hold every region up to id's and, in id's region, every configured
    // location up to id's; then saves. False when id's region is not configured.
    bool AddRegion(const Progress::LevelId& id);
    Progress::Location* StoredLocation(std::int32_t region, std::int32_t location);
    const Progress::Location* StoredLocation(std::int32_t region, std::int32_t location) const;
    Progress::Location* CurrentLocation();
    void RepairLoaded();

    Progress::LevelProgressState state;
    std::shared_ptr<::Quarvel::Configs::RegionsConfigData> _regionsConfig;
    const ::Quarvel::Configs::LocationInfo* _currentLocationInfo = nullptr;
    Progress::LevelId _firstLevelWithLikesGoal;
    Progress::LevelId _firstLevelWithEmojiGoal;
    Progress::LevelId _firstLevelWithClientsGoal;
};

} // namespace Quarvel::Core::State
