#pragma once

#include "core/utils/EnumTraits.h"
#include "engine/Math.h"
#include "tutorials/overlay/AOverlayStepHandler.h"

#include <memory>
#include <string>

namespace Engine::UI {
class Button;
}

namespace Quarvel::Tutorials {

class TutorFingerView;

// A step handler that cuts a hole around its target before the step (a visible one and, when
// interactable, one that lets taps through) and points the hand at it; after the step it clears
// the holes and hides the hand. Subclasses find the target's centre.
class ATutorAddEllipseHole : public AOverlayStepHandler {
public:
    enum class SpaceMode { WorldUnits = 0, LocalPixels = 1 };
    QUARVEL_NESTED_ENUM_NAMES(SpaceMode, "Quarvel.Tutorials.ATutorAddEllipseHole.SpaceMode", WorldUnits, LocalPixels)

    std::shared_ptr<TutorialScreen> tutorialScreen;
    bool interactable = true;
    Engine::Vector2 interactableHoleScale{1.0f, 1.0f};
    Engine::Vector2 interactableHoleOffs{0.0f, 0.0f};
    SpaceMode spaceMode = SpaceMode::WorldUnits;
    Engine::Vector2 holeSize{1.0f, 1.0f};
    Engine::Vector3 holeOffset{0.0f, 0.0f, 0.0f};
    Engine::Vector3 fingerOffs{0.0f, 0.0f, 0.0f};
    std::shared_ptr<TutorFingerView> finger;
    // The hand's scene path when it did not exist yet as the tutorial file was built (the file
    // may be built before the overlay); looked up when the step starts.
    std::string fingerPath;

    bool UseSpaceWorld() const { return spaceMode == SpaceMode::WorldUnits; }
    bool UseSpaceLocal() const { return spaceMode == SpaceMode::LocalPixels; }

    // The world position of the target's centre (screen pixels); throws when the target
    // cannot be found.
    virtual Engine::Vector3 GetWorldCenterPos() = 0;
    void BeforeStepStart() override;
    void AfterStepComplete() override;
    virtual Engine::Vector2 CalcHoleLocalPos();
    virtual Engine::Vector2 CalcHoleLocalSize();
    virtual Engine::Vector3 CalcFingerWorldPos(Engine::Vector2 localPos);
    virtual void StartFingerAnimation(Engine::Vector2 localPos);

protected:
    std::shared_ptr<TutorialScreen> Screen() const { return RequireScreen(tutorialScreen); }
};

// A hole handler whose target is a button; the centre is the button's world position.
class ATutorAddHoleOnButton : public ATutorAddEllipseHole {
public:
    Engine::Vector3 GetWorldCenterPos() override;
    virtual std::shared_ptr<Engine::UI::Button> FindTargetButton() = 0;
};

} // namespace Quarvel::Tutorials
