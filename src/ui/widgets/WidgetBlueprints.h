#pragma once

namespace Quarvel::UI {

// Makes the counters, the timer texts and the flying icons nameable in blueprints.
void RegisterWidgetBlueprintComponents();

} // namespace Quarvel::UI
