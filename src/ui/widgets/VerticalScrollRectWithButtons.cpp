/*
 * Shows up and down buttons beside a scroll list and moves the list when they are tapped. Enabling
 * hooks up the listeners and disabling removes them; Evaluate decides which buttons show, on
 * enable and whenever the scroll value changes. Position 1 is the top of the list and 0 the
 * bottom.
 */
#include "ui/widgets/VerticalScrollRectWithButtons.h"

#include "engine/GameObject.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

#include <algorithm>

namespace Quarvel::UI {

int VerticalScrollRectWithButtons::ActiveItemsCount() const {
    if (!content) return 0;
    int count = 0;
    for (std::size_t i = 0; i < content->ChildCount(); ++i) {
        if (content->Child(i)->ActiveSelf()) ++count;
    }
    return count;
}

void VerticalScrollRectWithButtons::ShowButton(const std::shared_ptr<Engine::UI::Button>& button, bool show) {
    if (button) button->GetGameObject()->SetActive(show);
}

void VerticalScrollRectWithButtons::OnEnable() {
    // Evaluate returns early without a scroll, so hiding first keeps both buttons off in that
    // case.
    ShowButton(upBtn, false);
    ShowButton(downBtn, false);
    std::weak_ptr<VerticalScrollRectWithButtons> weak = SharedFromThis<VerticalScrollRectWithButtons>();
    if (scroll)
        scroll->OnValueChanged.AddListener([weak](Engine::Vector2) {
            if (auto self = weak.lock()) self->Evaluate();
        });
    if (upBtn)
        upBtn->OnClick.AddListener([weak] {
            if (auto self = weak.lock()) self->Move(Step);
        });
    if (downBtn)
        downBtn->OnClick.AddListener([weak] {
            if (auto self = weak.lock()) self->Move(-Step);
        });
    Evaluate();
}

void VerticalScrollRectWithButtons::OnDisable() {
    // Pairs with OnEnable, so a re-enabled list doesn't move two steps per tap.
    if (scroll) scroll->OnValueChanged.RemoveAllListeners();
    if (upBtn) upBtn->OnClick.RemoveAllListeners();
    if (downBtn) downBtn->OnClick.RemoveAllListeners();
}

void VerticalScrollRectWithButtons::Evaluate() {
    if (!scroll) return;
    // Exactly as many items as fit still counts as not longer: 3 active items with the default of
    // 3 show no buttons.
    const bool longer = ActiveItemsCount() > desiredVisibleItemsCount;
    const float position = scroll->VerticalNormalizedPosition();
    // The margin makes nearly at the end count as the end. At 0.97 only the down button shows, at
    // 0.5 both, at 0.03 only the up button.
    ShowButton(downBtn, longer && position >= EndMargin);
    ShowButton(upBtn, longer && position <= 1.0f - EndMargin);
}

void VerticalScrollRectWithButtons::Move(float step) {
    if (!scroll) return;
    std::weak_ptr<Engine::UI::ScrollRect> weak = scroll;
    // The clamp stops a step at the end of the list: from 0.95 a step of 0.1 goes to 1, not 1.05.
    const float end = std::clamp(scroll->VerticalNormalizedPosition() + step, 0.0f, 1.0f);
    Engine::Motion::Tweens::To<float>(
        [weak] {
            // The tween holds the scroll only weakly, so both callbacks have to cope with its
            // being gone.
            auto view = weak.lock();
            return view ? view->VerticalNormalizedPosition() : 0.0f;
        },
        [weak](float value) {
            if (auto view = weak.lock()) view->SetVerticalNormalizedPosition(value);
        },
        end, MoveSeconds)
        ->SetLink(scroll->GetGameObject());
}

} // namespace Quarvel::UI
