#pragma once

#include "engine/Math.h"
#include "engine/motion/Tween.h"
#include "engine/ui/UIBehaviour.h"

#include <memory>

namespace Engine::UI {
class HoleMask;
class RectTransform;
} // namespace Engine::UI

namespace Quarvel::Tutorials {

// One visible hole: a pulsing cut-out in the dimming. The mask cuts the hole; the scaler pulses
// (to 1.15 and back, 1 s each way, sine in-out, endless, on unscaled time).
class TutorHoleView : public Engine::UI::UIBehaviour {
public:
    QUARVEL_UI_CLONEABLE(TutorHoleView)
    TutorHoleView() = default;
    TutorHoleView(const TutorHoleView& other) : UIBehaviour(other), mask(other.mask), scaler(other.scaler) {}

    std::shared_ptr<Engine::UI::HoleMask> mask;
    std::shared_ptr<Engine::UI::RectTransform> scaler;

    // Shows the view centred at the overlay's local point with that local size. A hole without
    // width or height, or one the view's own size cannot be scaled to (a template of size 0,
    // numbers that are not finite), leaves it hidden; the result says whether it is shown.
    bool Show(Engine::Vector2 localPos, Engine::Vector2 localSize, bool withStencil);
    void Hide();

    void RemapReferences(const Engine::UI::CloneMap& map) override;

    bool IsShown() const;
    const Engine::Motion::SequencePtr& Pulse() const { return _sequence; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void BuildPulse();

    Engine::Motion::SequencePtr _sequence;
};

} // namespace Quarvel::Tutorials
