#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Quarvel::Tutorials {

// A step handler of the overlay or the talker, as authored: its class name (TutorShowScreen,
// TutorAddHoleOnWindow, TutorShowTalker ...), the step's object name and its fields as texts.
struct OverlayHandlerCall {
    std::string Handler;
    std::string Step;
    std::map<std::string, std::string> Fields;
};

// What the tutorial engine needs of the overlay (the dimming screen with its holes, finger and
// talker): the screen's click notification and the overlay's step handlers.
class ITutorialOverlay {
public:
    virtual ~ITutorialOverlay() = default;
    // Adds a listener to the screen's OnClick; calling the result removes it again.
    virtual std::function<void()> AddClickListener(std::function<void()> onClick) = 0;
    // An overlay handler before its step waits and after the wait ended (also on a forced
    // stop). A target that cannot be found throws; the tutorial is then stopped.
    virtual void BeforeStepStart(const OverlayHandlerCall& call) = 0;
    virtual void AfterStepComplete(const OverlayHandlerCall& call) = 0;
};

// The overlay of the running scene; none until one is set.
class TutorialOverlay {
public:
    static void Set(std::shared_ptr<ITutorialOverlay> overlay);
    static ITutorialOverlay* Get();
};

} // namespace Quarvel::Tutorials
