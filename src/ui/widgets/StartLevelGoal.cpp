/*
 * Writes a goal's value into its row and its tooltip, and switches the row on or off.
 */
#include "ui/widgets/StartLevelGoal.h"

#include "engine/GameObject.h"
#include "engine/localization/LocalizationParamsManager.h"
#include "engine/ui/Text.h"
#include "ui/tooltips/TooltipSummoner.h"
#include "ui/widgets/GoalParams.h"

#include <string>

namespace Quarvel::UI {

void StartLevelGoal::Init(bool isActive, std::int32_t value) {
    if (valueText) valueText->SetText(std::to_string(value));
    GetGameObject()->SetActive(isActive);
    if (!tooltip) return;
    // The params are looked up on the first Init and kept for later ones. An inactive row gets its
    // value too.
    if (!tooltip->localeParams) tooltip->localeParams = GoalParams::Of(*tooltip->GetGameObject()).SharedFromThis<Engine::LocalizationParamsManager>();
    tooltip->localeParams->SetParameterValue("GOAL", std::to_string(value));
}

} // namespace Quarvel::UI
