#pragma once

#include "core/config/defs/GoalInfo.h"
#include "core/config/defs/LevelsDefs.h"
#include "core/utils/OrderedMap.h"
#include "engine/motion/StateMachineBehaviour.h"
#include "ui/AWindow.h"

#include <memory>

namespace Engine {
class LocalizationParamsManager;
namespace Motion {
class Animator;
class Tween;
} // namespace Motion
} // namespace Engine

namespace Quarvel::UI {

class ObjectiveElement;

// The level's objectives at the start of play; it closes itself a moment after they show.
class ObjectivesWindow final : public AWindow {
public:
    using ObjectiveType = Core::Defs::ObjectiveType;
    using ObjectiveSettings = Core::Utils::OrderedMap<ObjectiveType, std::shared_ptr<ObjectiveElement>>;

    static constexpr float HideDelay = 2.5f;

    ObjectiveSettings objectiveSettings;
    std::shared_ptr<Engine::Motion::Animator> animator;
    std::shared_ptr<Engine::LocalizationParamsManager> localeParams;

    // Throws "cant find objective GO by key {0}" for an objective without an element.
    void Show(const Core::Defs::LevelInfo& levelInfo);
    // The objectives are up: the hide starts 2.5 s of real time later.
    void ShowObjectives();
    // For the hide animation's end.
    void CloseWindow();

    static void RegisterAnimationEvents();

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<Engine::Motion::Tween> hideDelay;
};

// On the objectives window's animator state in which the objectives show.
class ObjectiveWindowShowObjsState final : public Engine::Motion::StateMachineBehaviour {
public:
    void OnStateEnter(Engine::Motion::Animator& animator, const Engine::Motion::AnimatorStateInfo& state) override;
};

} // namespace Quarvel::UI
