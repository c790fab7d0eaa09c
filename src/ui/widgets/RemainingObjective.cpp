/*
 * Fills one result row from an achieved and a goal number, switching icon, colour and tooltip
 * together on whether the goal was missed.
 */
#include "ui/widgets/RemainingObjective.h"

#include "core/utils/Format.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/tooltips/TooltipSummoner.h"

namespace Quarvel::UI {

void RemainingObjective::Init(bool shown, std::int32_t achieved, std::int32_t goal) {
    GetGameObject()->SetActive(shown);
    // Reaching the goal exactly counts as complete: 5 of 5 shows completeIcon, while 4 of 5 shows
    // loseIcon and the tooltip.
    const bool missed = achieved < goal;
    if (mainImage) mainImage->SetSprite(missed ? loseIcon : completeIcon);
    if (earnedScoreText) {
        earnedScoreText->SetText(std::to_string(achieved));
        earnedScoreText->SetColor(missed ? failedScoreColor : completeScoreColor);
    }
    if (goalScoreText) goalScoreText->SetText(Core::Utils::Format("/{0}", goal));
    if (tooltip) {
        tooltip->SetEnabled(missed);
        // Its mark shows only where a tap tells something.
        tooltip->GetGameObject()->SetActive(missed);
    }
}

} // namespace Quarvel::UI
