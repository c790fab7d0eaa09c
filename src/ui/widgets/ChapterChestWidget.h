#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
namespace UI {
class Image;
class Text;
} // namespace UI
} // namespace Engine

namespace Quarvel::Core::State {
class ProgressReward;
}

namespace Quarvel::UI {

// The lobby's bar towards the next chapter chests, and the opening of the current level's chest.
class ChapterChestWidget final : public Engine::Component {
public:
    struct Bracket {
        std::size_t First = 0;
        std::size_t Last = 0; // inclusive
        std::int32_t StartLevel = 0;
        std::int32_t EndLevel = 0;
        float Fill = 0.0f;
    };

    std::string chestWindowBigChestBlueprint = "UserInterface/Blueprints/Rewards/BigChest";
    std::string chestWindowLittleChestBlueprint = "UserInterface/Blueprints/Rewards/LittleChest";
    std::shared_ptr<Engine::UI::Image> bar;
    std::shared_ptr<Engine::UI::Image> barOverlight;
    std::shared_ptr<Engine::GameObject> barSparking;
    std::string chest = "UserInterface/Blueprints/Rewards/BarChest";
    std::string bigChest = "UserInterface/Blueprints/Rewards/BarBigChest";
    std::shared_ptr<Engine::UI::Text> chapterLabel;
    std::shared_ptr<Engine::GameObject> chapterCheck;
    std::shared_ptr<Engine::GameObject> chapterList;
    bool isLastLevelInChapter = false;

    // The process-wide fill of the last bar shown; -1 until a bar was shown.
    static float last_fill_amount;

    // The bracket of three chests shown for the current level, with its fill.
    static Bracket ShownBracket(const std::vector<const Core::State::ProgressReward*>& rewards, std::int32_t currentLevel);
    void SetupBar();
    // The lobby step: opens the current level's chest when it has one.
    Engine::Routine Play();

    const std::vector<std::shared_ptr<Engine::GameObject>>& BarChests() const { return barChests; }
    bool Animating() const { return _animating; }

protected:
    void Start() override;

private:
    Engine::Routine AnimateBar(float from, float to);

    std::vector<const Core::State::ProgressReward*> rewardsInfoList;
    std::vector<std::shared_ptr<Engine::GameObject>> barChests;
    std::shared_ptr<Engine::GameObject> check;
    std::shared_ptr<Engine::GameObject> boxToFly;
    float _fill = 0.0f;
    bool _animating = false;
};

} // namespace Quarvel::UI
