#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine::UI {
class Image;
class Text;
} // namespace Engine::UI

namespace Quarvel::UI {

class TooltipSummoner;

// One result row of the retry window: what was achieved against the goal.
class RemainingObjective final : public Engine::Component {
public:
    std::shared_ptr<Engine::UI::Text> earnedScoreText;
    Engine::Color completeScoreColor{0.30f, 0.75f, 0.25f, 1.0f};
    Engine::Color failedScoreColor{0.85f, 0.20f, 0.20f, 1.0f};
    std::shared_ptr<Engine::UI::Text> goalScoreText;
    std::string loseIcon;
    std::string completeIcon;
    std::shared_ptr<Engine::UI::Image> mainImage;
    // Tells about a missed goal when tapped; may be absent.
    std::shared_ptr<TooltipSummoner> tooltip;

    void Init(bool shown, std::int32_t achieved, std::int32_t goal);
};

} // namespace Quarvel::UI
