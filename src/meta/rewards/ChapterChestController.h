#pragma once

#include "core/StateController.h"
#include "core/config/defs/ProgressRewardInfo.h"
#include "core/persistence/EconomyStates.h"

#include <string>

namespace Quarvel::Core::State {

// State controller "chapter_chest_controller": the chests that certain levels carry, keyed by the
// current level index as text, and which of them were collected.
class ChapterChestController final : public StateController<ChapterChestController> {
public:
    explicit ChapterChestController(GameState& owner) : StateController<ChapterChestController>(owner) {}

    const ProgressRewardInfo& GetRewardInfo() const { return _rewardInfo; }
    // Throws "cant find reward info by levelID:<text>".
    const ProgressReward& GetRewardInfoByLevelId(const std::string& text) const;
    const ProgressReward& GetCurrentReward() const;
    bool HasActiveReward() const;
    bool RewardIsGained(const std::string& text) const;
    // Collects the current level's chest; false (nothing paid) when it was collected before.
    // Throws on a level without a chest.
    bool GainReward();

    const ChapterChest::State& Record() const { return state; }

    void Init() override;
    void Load(const pugi::xml_node& node) override;
    void Save(pugi::xml_node& element) override;

private:
    static std::string CurrentKey();

    ChapterChest::State state;
    ProgressRewardInfo _rewardInfo;
};

} // namespace Quarvel::Core::State
