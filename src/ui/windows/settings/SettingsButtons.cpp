/*
 * Gives the settings buttons their click actions: stepping through the languages, starting the
 * rating activity and opening the settings window. Each finds its button through OwnButton and
 * replaces the listeners already on it. The language button also listens for language changes
 * while enabled, so its label follows changes made elsewhere.
 */
#include "ui/windows/settings/SettingsButtons.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "events/EventManager.h"
#include "events/SettingsEvents.h"
#include "meta/rewards/RateUsController.h"
#include "ui/WindowManager.h"
#include "ui/windows/settings/SettingsWindow.h"

#include <algorithm>

namespace Quarvel::UI {

using Ostrel::Events::EventManager;

namespace {
// The authored reference wins; the Button on the same object is the fallback, and the result may
// still be null.
template <typename T>
std::shared_ptr<Engine::UI::Button> OwnButton(T& self, const std::shared_ptr<Engine::UI::Button>& authored) {
    return authored ? authored : self.GetGameObject()->template GetComponent<Engine::UI::Button>();
}
} // namespace

void SwitchLangButton::Awake() {
    btn = OwnButton(*this, btn);
    if (!btn) return;
    btn->OnClick.RemoveAllListeners();
    std::weak_ptr<SwitchLangButton> weak = SharedFromThis<SwitchLangButton>();
    btn->OnClick.AddListener([weak] {
        if (auto self = weak.lock()) self->OnClick();
    });
}

void SwitchLangButton::OnEnable() {
    EventManager::Subscribe(this, &SwitchLangButton::HandleLanguageChange);
    // Changes made while the button was disabled were not heard, so the label is redrawn on
    // enabling.
    Redraw();
}

void SwitchLangButton::OnDisable() { EventManager::Unsubscribe(this, &SwitchLangButton::HandleLanguageChange); }

void SwitchLangButton::HandleLanguageChange(const Events::Settings_LanguageChange&) { Redraw(); }

void SwitchLangButton::Redraw() {
    if (!label) return;
    const std::string code = Engine::LocalizationManager::Instance().CurrentLanguageCode();
    // Shows at most two characters: "en-US" becomes "en", and an empty code gives an empty label.
    label->SetText(code.substr(0, std::min<std::size_t>(2, code.size())));
}

void SwitchLangButton::OnClick() {
    auto& localization = Engine::LocalizationManager::Instance();
    const auto languages = localization.Languages();
    if (languages.empty()) return;
    const auto current = std::find(languages.begin(), languages.end(), localization.CurrentLanguage());
    // An unknown current language gives -1, so the next index is 0. With three languages, index 2
    // leads to 3 % 3 = 0 and wraps to the first.
    const auto index = current == languages.end() ? -1 : static_cast<long>(current - languages.begin());
    const std::string& next = languages[static_cast<std::size_t>(index + 1) % languages.size()];
    if (!localization.SetCurrentLanguage(next)) Engine::Log::Error("Failed to ApplyLanguage `" + next + "`");
    Redraw();
}

void ReviewButton::Awake() {
    button = OwnButton(*this, button);
    if (!button) return;
    button->OnClick.RemoveAllListeners();
    button->OnClick.AddListener([] {
        if (auto* rateUs = Core::State::RateUsController::Instance()) rateUs->ShowRateUsActivity();
    });
}

void SettingsButton::OnEnable() {
    btn = OwnButton(*this, btn);
    if (notif) notif->SetActive(false);
    if (!btn) return;
    // OnEnable can run many times; without this, each run would add another listener and one click
    // would open the window repeatedly.
    btn->OnClick.RemoveAllListeners();
    btn->OnClick.AddListener([] { WindowManager::ShowWindow<SettingsWindow>(); });
}

} // namespace Quarvel::UI
