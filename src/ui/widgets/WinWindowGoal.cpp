/*
 * Fills one goal row from the level's result, tinting its image and printing its coins; the
 * counted row runs the same steps first, then adds its own value.
 */
#include "ui/widgets/WinWindowGoal.h"

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace Quarvel::UI {

void WinWindowGoal::Init(bool isActive, std::int32_t earnedScore, std::int32_t /*goalValue*/) {
    if (goalImage) goalImage->SetColor(isActive ? activeColor : innactiveColor);
    // A row that earned 0 hides its panel, though the text is still set.
    if (scorePanel) scorePanel->SetActive(earnedScore > 0);
    if (scoreText) scoreText->SetText(std::to_string(earnedScore));
}

void WinWindowMainGoal::Init(bool isActive, std::int32_t earnedScore, std::int32_t goalValue) {
    WinWindowGoal::Init(isActive, earnedScore, goalValue);
    if (goalPanel) goalPanel->SetActive(isActive);
    if (goalText) goalText->SetText(std::to_string(goalValue));
}

} // namespace Quarvel::UI
