#pragma once

#include "core/StateController.h"
#include "core/config/defs/PlayerReturnDefs.h"
#include "core/persistence/EconomyStates.h"
#include "engine/Routine.h"

#include <vector>

namespace Quarvel::Events {
struct Level_End;
struct Window_Hide;
} // namespace Quarvel::Events

namespace Quarvel::Core::State {

// State controller "player_return": a player back after days away gets a base reward at once and
// a main reward after three won levels. The time away is measured on the device's local clock
// between application starts.
class PlayerReturnController final : public StateController<PlayerReturnController> {
public:
    using DateTime = Utils::DateTime;
    static constexpr std::int32_t WinsForMainReward = 3;

    explicit PlayerReturnController(GameState& owner) : StateController<PlayerReturnController>(owner) {}

    bool InProgress() const { return state.BaseRewardConfirmed; }
    std::int32_t Wins() const { return state.Wins; }
    std::int32_t ShownWins() const { return state.ShownWins; }
    bool IsLocked() const;
    // The running campaign's type; otherwise the last row the time away and level qualify for.
    ReturnedPlayerType PlayerType() const;
    // Throws "ReturnedPlayerInfo ReturnedPlayerType.{0} not found".
    const ReturnedPlayerInfo& GetReturnedPlayerInfo(ReturnedPlayerType type) const;
    std::vector<RewardInfo> GetBaseReward() const;
    std::vector<RewardInfo> GetMainReward() const;
    // Starts the campaign with its base reward; false (and nothing paid) while one runs or when
    // no type applies.
    bool OnBaseRewardConfirmed();
    // Ends the campaign with its main reward; false (and nothing paid) unless a campaign runs and
    // has its wins.
    bool OnMainRewardConfirmed();
    bool IsRewardAwailable() const;
    // The lobby step that shows the campaign's window due; false when none is.
    bool TryGetActivity(Engine::Routine& activity);
    // Debugging.
    void PlusTime(float hours);
    void SetLastSessionTime(float days);

    const PlayerReturn::State& Record() const { return state; }
    DateTime PreviousSessionTime() const { return _previousStart; }

    void Init() override;
    void Reset() override;
    void Load(const pugi::xml_node& node) override;
    void PostLoad() override;
    void Save(pugi::xml_node& element) override;

private:
    void HandleLevelEnd(const Events::Level_End& e);
    void HandleWindowHide(const Events::Window_Hide& e);
    const PlayerReturnDefs* Defs() const;

    PlayerReturn::State state;
    DateTime _previousStart;
};

} // namespace Quarvel::Core::State
