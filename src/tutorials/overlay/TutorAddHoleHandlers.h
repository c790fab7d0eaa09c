#pragma once

#include "core/config/defs/GoalInfo.h"
#include "tutorials/overlay/ATutorAddEllipseHole.h"
#include "ui/WindowType.h"

#include <memory>
#include <string>

namespace Engine {
class GameObject;
namespace Iso {
class IsoObject;
}
} // namespace Engine

namespace Quarvel::UI {
class WindowController;
}

namespace Quarvel::Tutorials {

// The hole handlers by kind of target. Targets in the scene are held weakly: one gone when the
// step starts is not found (the handler's error); one destroyed later changes nothing.

// An interface element (the mean of its four world corners) or a map object (its position).
class TutorAddHoleOnTransform final : public ATutorAddEllipseHole {
public:
    std::weak_ptr<Engine::GameObject> target;
    const char* HandlerName() const override { return "TutorAddHoleOnTransform"; }
    Engine::Vector3 GetWorldCenterPos() override;
};

// A map object: the first isometric world projects the middle of its box onto the screen.
class TutorAddHoleOnIsoObject final : public ATutorAddEllipseHole {
public:
    std::weak_ptr<Engine::Iso::IsoObject> isoObject;
    const char* HandlerName() const override { return "TutorAddHoleOnIsoObject"; }
    Engine::Vector3 GetWorldCenterPos() override;
};

// The icon of an order place, by its id.
class TutorAddHoleOnOrderPlace final : public ATutorAddEllipseHole {
public:
    std::string placeId;
    const char* HandlerName() const override { return "TutorAddHoleOnOrderPlace"; }
    Engine::Vector3 GetWorldCenterPos() override;
};

// The goal row of an objective on the start-level window.
class TutorAddHoleOnStartLevelGoal final : public ATutorAddEllipseHole {
public:
    Core::Defs::ObjectiveType objectiveType = Core::Defs::ObjectiveType::SCORE;
    const char* HandlerName() const override { return "TutorAddHoleOnStartLevelGoal"; }
    Engine::Vector3 GetWorldCenterPos() override;
};

// An element of the current window, by its path under the window's root.
class TutorAddHoleOnWindow final : public ATutorAddEllipseHole {
public:
    UI::WindowType windowType = UI::WindowType::None;
    std::string hierarchyPath;
    const char* HandlerName() const override { return "TutorAddHoleOnWindow"; }
    Engine::Vector3 GetWorldCenterPos() override;
};

// A reward slot of the chest window.
class TutorAddHoleOnChestReward final : public ATutorAddEllipseHole {
public:
    int index = 0;
    const char* HandlerName() const override { return "TutorAddHoleOnChestReward"; }
    Engine::Vector3 GetWorldCenterPos() override;
};

// The journal card's upgrade button.
class TutorAddHoleOnJournalUpgrade final : public ATutorAddHoleOnButton {
public:
    const char* HandlerName() const override { return "TutorAddHoleOnJournalUpgrade"; }
    std::shared_ptr<Engine::UI::Button> FindTargetButton() override;
};

// The current window's hide button.
class TutorAddHoleOnWindowHide final : public ATutorAddHoleOnButton {
public:
    const char* HandlerName() const override { return "TutorAddHoleOnWindowHide"; }
    std::shared_ptr<Engine::UI::Button> FindTargetButton() override;
};

} // namespace Quarvel::Tutorials
