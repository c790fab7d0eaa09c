/*
 * Draws delivery progress from the time left and the total, and keeps both so that a later marker
 * position can be predicted.
 */
#include "ui/journal/JournalTimerBar.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Quarvel::UI {

void JournalTimerBar::RemapReferences(const Engine::UI::CloneMap& map) {
    bar = map.Map(bar);
    text = map.Map(text);
    car = map.Map(car);
}

float JournalTimerBar::XPosition(float secondsLeft) const {
    if (ttis == 0) return 0.0f;
    const float fill = (static_cast<float>(ttis) - secondsLeft) / static_cast<float>(ttis);
    const float barWidth = bar ? Engine::UI::RectTransform::Of(*bar->GetGameObject())->Size().x : 0.0f;
    const float carWidth = car ? car->Size().x : 0.0f;
    // With 100 seconds in total, 25 left, a bar of 200 and a marker of 20, this gives 150 - 18 =
    // 132. Early on the difference is negative and is held at 0.
    return std::max(0.0f, fill * barWidth - 0.9f * carWidth);
}

void JournalTimerBar::Set(TimeDelta currentTime, std::int32_t totalTimeInSec) {
    const auto seconds = static_cast<std::int32_t>(currentTime.Seconds());
    // The text is rebuilt only when the seconds value changes; the bar and marker move on every
    // call.
    if (seconds != lastTimer) {
        lastTimer = seconds;
        if (text) text->SetText(currentTime.Pretty());
    }
    ct = currentTime;
    ttis = totalTimeInSec;
    if (ttis == 0) return;
    const float secondsLeft = currentTime.Sec();
    if (bar) bar->SetFillAmount((static_cast<float>(ttis) - secondsLeft) / static_cast<float>(ttis));
    if (car) {
        auto position = car->AnchoredPosition();
        position.x = XPosition(secondsLeft);
        car->SetAnchoredPosition(position);
    }
}

// Counts from the last Set: with three hours left, 1 gives the position at two hours left.
float JournalTimerBar::PredictXPosition(std::int32_t hours) const { return XPosition(ct.Sec() - static_cast<float>(hours) * 3600.0f); }

} // namespace Quarvel::UI
