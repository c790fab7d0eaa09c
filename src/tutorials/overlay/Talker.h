#pragma once

#include "core/utils/EnumTraits.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/motion/Tween.h"

#include <map>
#include <memory>
#include <string>

namespace Engine::UI {
class Image;
class RectTransform;
class Text;
} // namespace Engine::UI

namespace Quarvel::Tutorials {

// The tutorial's speech bubble: a character's portrait, a bubble with a localized text and an
// optional tap-to-continue mark, anchored to one of nine places of the screen and facing right
// or left. Its show and hide animations run on unscaled time.
class Talker : public Engine::Component {
public:
    enum class Portrait { None = 0, Vuzi = 1, Dezor = 2 };
    enum class Anchor { TopLeft = 0, Top = 1, TopRight = 2, Left = 3, Center = 4, Right = 5, BottomLeft = 6, Bottom = 7, BottomRight = 8 };
    enum class Direction { Right = 0, Left = 1 };
    QUARVEL_NESTED_ENUM_NAMES(Portrait, "Quarvel.Tutorials.Talker.Portrait", None, Vuzi, Dezor)
    QUARVEL_NESTED_ENUM_NAMES(Anchor, "Quarvel.Tutorials.Talker.Anchor", TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)
    QUARVEL_NESTED_ENUM_NAMES(Direction, "Quarvel.Tutorials.Talker.Direction", Right, Left)
    // The sprite of each character.
    using PortraitDict = std::map<Portrait, std::string>;

    static constexpr Engine::Vector3 leftScale{-1.0f, 1.0f, 1.0f};
    static constexpr Engine::Color transparent{1.0f, 1.0f, 1.0f, 0.0f};

    PortraitDict portraits;
    std::shared_ptr<Engine::UI::Image> portrait;
    std::shared_ptr<Engine::UI::Text> speech;
    std::shared_ptr<Engine::UI::RectTransform> barkBubble;
    std::shared_ptr<Engine::UI::RectTransform> tapToContinue;

    void Setup(const std::string& term, Portrait portrait, Anchor anchor, Engine::Vector2 anchoredPosition, Direction dir, bool showTapToContinue);
    void Show(float appearDelay, float appearDuration);
    void Show(const std::string& term, Portrait portrait, Anchor anchor, Engine::Vector2 anchoredPosition, Direction dir, bool showTapToContinue);
    void Hide(float dissapearDuration);

    // The anchor point and pivot of an anchor; false for a value outside the nine.
    static bool AnchorPoints(Anchor anchor, bool flipped, Engine::Vector2& anchorPoint, Engine::Vector2& pivot);

    const Engine::Motion::SequencePtr& Animation() const { return sequence; }

protected:
    void OnDestroy() override;

private:
    void KillSequence();

    Engine::Motion::SequencePtr sequence;
};

} // namespace Quarvel::Tutorials
