/*
 * Turns a remaining time into minute and second texts, a delimiter and a fill fraction, and pushes
 * them to whichever widgets are attached. Init stores the length that each later RefreshView
 * divides by, so it has to come first. After ClearTimer that length is zero, and a refresh would
 * bring the texts back with an empty fill.
 */
#include "game/flow/LevelTimer.h"

#include "engine/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cstdio>

namespace Quarvel::Game {

LevelTimer::View LevelTimer::Compose(TimeDelta timeLeft, double lengthSec) {
    char seconds[8];
    char minutes[8];
    // Both parts stop at zero, so an overrun countdown shows no minus sign.
    std::snprintf(seconds, sizeof seconds, "%02d", static_cast<int>(std::max<std::int64_t>(0, timeLeft.Seconds())));
    std::snprintf(minutes, sizeof minutes, "%d", static_cast<int>(std::max<std::int64_t>(0, timeLeft.Minutes())));
    // A zero length (a cleared timer) shows no fill rather than dividing by it.
    const double left = static_cast<double>(timeLeft.Span) / static_cast<double>(TimeDelta::TicksPerSecond);
    // With 45 s left of 60 the fill is 0.75; 70 s left is clamped to 1.
    const float fill = lengthSec > 0.0 ? static_cast<float>(std::clamp(left / lengthSec, 0.0, 1.0)) : 0.0f;
    return View{std::string(minutes), std::string(DELIMITER), std::string(seconds), fill};
}

void LevelTimer::Init(TimeDelta length) {
    secOnStart = static_cast<double>(length.Span) / static_cast<double>(TimeDelta::TicksPerSecond);
    RefreshView(length);
}

void LevelTimer::RefreshView(TimeDelta timeLeft) {
    const auto view = Compose(timeLeft, secOnStart);
    if (timerSec) timerSec->SetText(view.Seconds);
    if (timerMin) timerMin->SetText(view.Minutes);
    if (timerDelim) timerDelim->SetText(view.Delimiter);
    if (fillImage) fillImage->SetFillAmount(view.Fill);
}

void LevelTimer::ClearTimer() {
    secOnStart = 0.0;
    if (timerSec) timerSec->SetText("");
    if (timerMin) timerMin->SetText("");
    if (timerDelim) timerDelim->SetText("");
    if (fillImage) fillImage->SetFillAmount(0.0f);
}

} // namespace Quarvel::Game
