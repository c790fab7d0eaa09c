/*
 * Shows the latest CallsLeft value from the bus as plain digits; the text is blanked on waking and
 * stays so until the first change event.
 */
#include "game/views/LevelCallsCount.h"

#include "engine/ui/Text.h"
#include "events/LevelEvents.h"

#include <string>

namespace Quarvel::Game {

void LevelCallsCount::Awake() {
    if (countText) countText->SetText("");
    subscriptions.Add(this, &LevelCallsCount::OnCallsLeftCountChange);
}

void LevelCallsCount::OnDestroy() { subscriptions.Clear(); }

void LevelCallsCount::OnCallsLeftCountChange(const Events::CallsLeftCountChange& event) {
    if (countText) countText->SetText(std::to_string(event.CallsLeft));
}

} // namespace Quarvel::Game
