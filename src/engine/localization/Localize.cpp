/*
 * Connects a term to the text component on the same object. Setting the term, enabling the
 * component and a language change all lead to OnLocalize, which looks up the translation, fills in
 * the parameters and writes the label.
 */
#include "engine/localization/Localize.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/localization/LocalizationParamsManager.h"
#include "engine/ui/Text.h"

namespace Engine {

void Localize::SetTerm(std::string term) {
    _term = std::move(term);
    OnLocalize();
}

std::vector<std::pair<std::string, std::string>> Localize::Parameters() const {
    auto parameters = GetComponent<LocalizationParamsManager>();
    return parameters ? parameters->Parameters() : std::vector<std::pair<std::string, std::string>>{};
}

bool Localize::OnLocalize() {
    auto label = GetComponent<UI::Text>();
    if (!label || _term.empty()) return false;
    auto& localization = LocalizationManager::Instance();
    // Loading happens here on demand; later calls return at once.
    localization.LoadAll();
    auto text = localization.GetTranslation(_term);
    if (!text) {
        Log::Warning("Localize.OnLocalize() Warning: no text for the term '{}' on '{}'", _term, GetGameObject()->Path());
        text = _term;
    }
    label->SetText(LocalizationManager::ApplyParameters(std::move(*text), Parameters()));
    return true;
}

void Localize::OnEnable() {
    LocalizationManager::Instance().OnLocalizeEvent.Add({this, &Localize::LanguageChanged});
    _subscribed = true;
    // The language may have changed while the label was hidden.
    OnLocalize();
}

// The flag pairs each removal with an earlier OnEnable, so a component that was never enabled does
// not create the manager just to unsubscribe.
void Localize::OnDisable() {
    if (!_subscribed) return;
    _subscribed = false;
    LocalizationManager::Instance().OnLocalizeEvent.Remove({this, &Localize::LanguageChanged});
}

} // namespace Engine
