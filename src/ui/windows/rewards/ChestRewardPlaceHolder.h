#pragma once

#include "engine/Component.h"
#include "meta/RewardInfo.h"

#include <memory>
#include <string>

namespace Engine {
class GameObject;
namespace UI {
class Image;
class Text;
} // namespace UI
} // namespace Engine

namespace Quarvel::Configs {
class RewardIconsAsset;
}

namespace Quarvel::UI {

// One reward of a chest or a reward list: its picture, its count and a title.
class ChestRewardPlaceHolder final : public Engine::Component {
public:
    std::shared_ptr<Engine::UI::Text> title;
    std::shared_ptr<Engine::UI::Image> icon;
    std::shared_ptr<Engine::UI::Text> counter;
    std::shared_ptr<Engine::GameObject> FLY; // the part that flies in
    std::shared_ptr<const Configs::RewardIconsAsset> rewardIcons;

    // Throws "Icon {0} not found" for a reward type without a picture.
    void Setup(const Core::State::RewardInfo& reward);
    const Core::State::RewardInfo& Reward() const { return _reward; }

    static constexpr const char* DefaultIconsPath = "Configs/RewardIconsAsset";

private:
    Core::State::RewardInfo _reward;
};

} // namespace Quarvel::UI
