/*
 * Formats a span as two neighbouring units with translated letters and writes it to one label. The
 * letters are read once by Initialize and again on a language change, which is listened to while
 * the component is enabled. Set and SetColor call Initialize themselves, so neither depends on
 * Awake having run.
 */
#include "ui/widgets/PrettyTimerWithLetters.h"

#include "engine/localization/LocalizationManager.h"
#include "engine/ui/Text.h"
#include "events/EventManager.h"
#include "events/SettingsEvents.h"

#include <fmt/format.h>

namespace Quarvel::UI {

using Ostrel::Events::EventManager;

namespace {

std::string Letter(const char* term) {
    auto& localization = Engine::LocalizationManager::Instance();
    localization.LoadAll();
    // A term without a translation shows as its own key, for example "Timer/D", so the unit is
    // never simply missing.
    return localization.GetTranslation(term).value_or(term);
}

std::string Two(std::int64_t value) { return fmt::format("{:02}", value); }

} // namespace

void PrettyTimerWithLetters::Awake() { Initialize(); }

void PrettyTimerWithLetters::OnEnable() { EventManager::Subscribe(this, &PrettyTimerWithLetters::OnLanguageChange); }

void PrettyTimerWithLetters::OnDisable() { EventManager::Unsubscribe(this, &PrettyTimerWithLetters::OnLanguageChange); }

void PrettyTimerWithLetters::Initialize() {
    if (initialized) return;
    // Set once, so later calls skip the component lookup and the translation loading.
    initialized = true;
    label = GetComponent<Engine::UI::Text>();
    ReadLetters();
}

void PrettyTimerWithLetters::ReadLetters() {
    d = Letter("Timer/D");
    h = Letter("Timer/H");
    m = Letter("Timer/M");
    s = Letter("Timer/S");
}

void PrettyTimerWithLetters::OnLanguageChange(const Events::Settings_LanguageChange& /*event*/) { ReadLetters(); }

void PrettyTimerWithLetters::Set(TimeDelta span) {
    const std::int64_t whole = span.Span / TimeDelta::TicksPerSecond;
    if (whole == totalSeconds) return;
    Initialize();
    totalSeconds = whole;
    // The largest nonzero unit leads and the one below it follows; smaller ones are dropped. So 2
    // h 5 min 30 s shows 02 hours and 05 minutes.
    if (span.Days() > 0) {
        senior = Two(span.Days());
        letter1 = d;
        junior = Two(span.Hours());
        letter2 = h;
    } else if (span.Hours() > 0) {
        senior = Two(span.Hours());
        letter1 = h;
        junior = Two(span.Minutes());
        letter2 = m;
    } else {
        // Also the fallback for spans under a minute, where 45 s shows 00 minutes and 45 seconds.
        senior = Two(span.Minutes());
        letter1 = m;
        junior = Two(span.Seconds());
        letter2 = s;
    }
    if (label) label->SetText(senior + letter1 + " " + junior + letter2);
}

void PrettyTimerWithLetters::SetColor(Engine::Color color) {
    Initialize();
    if (label) label->SetColor(color);
}

} // namespace Quarvel::UI
