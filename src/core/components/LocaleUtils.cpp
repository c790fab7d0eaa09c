/*
 * Gives a label a localized term through a Localize component, which is added to the label's
 * object when it has none. Parameters are copied before the term is set, so they are in place when
 * it is applied.
 */
#include "core/components/LocaleUtils.h"

#include "core/utils/SceneObjectExtensions.h"
#include "engine/GameObject.h"
#include "engine/localization/LocalizationParamsManager.h"
#include "engine/localization/Localize.h"
#include "engine/ui/Text.h"

namespace Quarvel::Utils {

std::string LocaleUtils::SetLocale(Engine::UI::Text* label, const std::string& term, Engine::GameObject* parameters) {
    if (term.empty() || !label || label->IsDestroyed() || !label->GetGameObject()) return "-";
    auto& object = *label->GetGameObject();
    auto localize = SceneObjectExtensions::GetOrAddComponent<Engine::Localize>(object);
    // Parameters on the label's own object are already where they are needed. Copying adds or
    // overwrites by name; other values on the label stay.
    if (parameters && parameters != &object) {
        auto target = SceneObjectExtensions::GetOrAddComponent<Engine::LocalizationParamsManager>(object);
        if (auto source = parameters->GetComponent<Engine::LocalizationParamsManager>()) {
            // A copy: setting a value on the label may not disturb the source's order.
            const auto pairs = source->Parameters();
            for (const auto& [name, value] : pairs) target->SetParameterValue(name, value);
        }
    }
    localize->SetTerm(term);
    return label->GetText();
}

} // namespace Quarvel::Utils
