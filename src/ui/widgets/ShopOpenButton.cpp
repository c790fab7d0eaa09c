/*
 * Ties the Button on the same object to the shop window for as long as this component is enabled.
 */
#include "ui/widgets/ShopOpenButton.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "ui/WindowManager.h"
#include "ui/windows/ShopWindow.h"

namespace Quarvel::UI {

void ShopOpenButton::OnEnable() {
    auto button = GetComponent<Engine::UI::Button>();
    if (!button) return;
    std::weak_ptr<ShopOpenButton> weak = SharedFromThis<ShopOpenButton>();
    // The weak pointer keeps the button's listener from holding this component alive.
    button->OnClick.AddListener([weak] {
        if (auto self = weak.lock()) self->Open();
    });
}

void ShopOpenButton::OnDisable() {
    // Without this, each re-enable would add one more listener and a click would open the shop
    // repeatedly. It also drops listeners that other code added to this button.
    if (auto button = GetComponent<Engine::UI::Button>()) button->OnClick.RemoveAllListeners();
}

void ShopOpenButton::Open() {
    WindowManager::ShowWindow<ShopWindow>([source = source](ShopWindow& shop) { shop.Show(source); });
}

} // namespace Quarvel::UI
