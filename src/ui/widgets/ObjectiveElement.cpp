/*
 * Shows or hides one goal row and fills in its localized text.
 */
#include "ui/widgets/ObjectiveElement.h"

#include "core/components/LocaleUtils.h"
#include "engine/ui/Text.h"
#include "ui/widgets/GoalParams.h"

#include <string>

namespace Quarvel::UI {

void ObjectiveElement::Init(bool isActive, std::int32_t value) {
    GetGameObject()->SetActive(isActive);
    if (!isActive) return;
    // Set before SetLocale, so the term is filled with the new value.
    GoalParams::Of(*GetGameObject()).SetParameterValue("GOAL", std::to_string(value), false);
    Utils::LocaleUtils::SetLocale(text, locKey, GetGameObject());
}

} // namespace Quarvel::UI
