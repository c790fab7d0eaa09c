/*
 * Draws a time span on up to three labels, or a localized term on the central one. Both Set
 * overloads share totalSeconds as the record of what is drawn: the span version skips a repeated
 * second, and the term version resets it. Minutes and seconds have caches of their own, so a tick
 * rewrites just the label whose number changed.
 */
#include "ui/widgets/PrettyTimer.h"

#include "core/components/LocaleUtils.h"
#include "engine/GameObject.h"
#include "engine/localization/Localize.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace Quarvel::UI {

using TimeDelta = Ostrel::State::Common::TimeDelta;

void PrettyTimer::Awake() { centralLabel = GetComponent<Engine::UI::Text>(); }

const std::shared_ptr<Engine::UI::Text>& PrettyTimer::CentralLabel() {
    // Looked up on demand as well, so Set works before Awake has run.
    if (!centralLabel) centralLabel = GetComponent<Engine::UI::Text>();
    return centralLabel;
}

void PrettyTimer::ShowSmallLabels(bool shown) {
    for (const auto& label : {minutesLabel, secondsLabel}) {
        if (label && label->GetGameObject()) label->GetGameObject()->SetActive(shown);
    }
}

void PrettyTimer::ShowCentral(const std::string& text) {
    const auto& label = CentralLabel();
    if (!label) return;
    // A term set before would write itself back at the next language change.
    if (auto localize = label->GetComponent<Engine::Localize>(); localize && !localize->Term().empty()) localize->SetTerm("");
    label->SetText(text);
}

void PrettyTimer::Set(TimeDelta span) {
    // Integer division drops the fraction: 1.9 s and 1.2 s both give 1, so the second call draws
    // nothing.
    const std::int64_t whole = span.Span / TimeDelta::TicksPerSecond;
    if (whole == totalSeconds) return;
    totalSeconds = whole;
    if (span.Span > TimeDelta::TicksPerHour) {
        // The hidden labels keep their text and the minute and second caches still match it, so
        // both stay valid when the small labels return.
        ShowSmallLabels(false);
        ShowCentral(span.Days() > 0 ? span.PrettyWithDays() : span.Pretty());
        return;
    }
    ShowSmallLabels(true);
    ShowCentral(Splitter);
    SetMinutes(static_cast<int>(span.Minutes()));
    SetSeconds(static_cast<int>(span.Seconds()));
}

void PrettyTimer::Set(const std::string& term) {
    // Makes the next span redraw even if it falls in the second shown before the term.
    totalSeconds = -1;
    ShowSmallLabels(false);
    Utils::LocaleUtils::SetLocale(CentralLabel(), term);
}

void PrettyTimer::SetMinutes(int value) {
    if (value == minutes) return;
    minutes = value;
    if (minutesLabel) minutesLabel->SetText(fmt::format("{:02}", value));
}

void PrettyTimer::SetSeconds(int value) {
    if (value == seconds) return;
    seconds = value;
    if (secondsLabel) secondsLabel->SetText(fmt::format("{:02}", value));
}

} // namespace Quarvel::UI
