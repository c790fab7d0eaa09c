/*
 * Makes a click open the journal through the window manager and show it once provided; without a
 * Button component no listener is added.
 */
#include "ui/journal/UpgradesButtonWidget.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/WindowManager.h"
#include "ui/windows/JournalWindow.h"

namespace Quarvel::UI {

void UpgradesButtonWidget::Start() {
    if (auto button = GetComponent<Engine::UI::Button>())
        button->OnClick.AddListener([] { WindowManager::ShowWindow<JournalWindow>([](JournalWindow& window) { window.Show(); }); });
}

} // namespace Quarvel::UI
