/*
 * Draws a bag slot by changing its icon's sprite and running two countdowns, one for the frame's
 * red flash and one for the icon's pop. Show and ShowFailFx start a countdown, and Update runs it
 * down frame by frame until colour and scale are back to normal. A tap is only passed on to the
 * bag with the slot's index.
 */
#include "game/views/CourierBagSlotView.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "game/views/ViewSprites.h"
#include <algorithm>

namespace Quarvel::Game {

namespace {

constexpr float FailSeconds = 0.4F;
constexpr float PopSeconds = 0.2F;
constexpr float PopGrowth = 0.3F;

} // namespace

void CourierBagSlotView::SetActive(bool active) { GetGameObject()->SetActive(active); }

void CourierBagSlotView::Show(FoodType food) {
    shown = food;
    if (!icon) return;
    icon->SetSprite(ViewSprites::FoodIcon(food));
    icon->SetEnabled(food != FoodType::NONE);
    // A food put in pops.
    if (food != FoodType::NONE) popLeft = PopSeconds;
}

void CourierBagSlotView::Hide(FoodType /*food*/) {
    shown = FoodType::NONE;
    if (icon) icon->SetEnabled(false);
}

void CourierBagSlotView::ShowFailFx() {
    failLeft = FailSeconds;
    if (frame) frame->SetColor({0.9F, 0.2F, 0.2F, 1.0F});
}

// The bag's effects run on real time.
void CourierBagSlotView::Update() {
    const float dt = Engine::Time::UnscaledDeltaTime();
    if (failLeft > 0.0F) {
        failLeft -= dt;
        if (failLeft <= 0.0F && frame) frame->SetColor(Engine::Color::White());
    }
    if (popLeft > 0.0F && icon) {
        popLeft = std::max(0.0F, popLeft - dt);
        // The pop starts near 1.3 times the size and shrinks: with 0.1 of the 0.2 seconds left the
        // scale is 1 + 0.3 * 0.1 / 0.2 = 1.15. The clamp above makes it end on exactly 1.
        const float scale = 1.0F + PopGrowth * popLeft / PopSeconds;
        Engine::UI::RectTransform::Of(*icon->GetGameObject())->SetLocalScale({scale, scale, 1.0F});
    }
}

void CourierBagSlotView::OnPointerClick(Engine::UI::PointerEventData& /*data*/) {
    if (auto owner = bag.lock()) owner->OnClickSlot(index);
}

} // namespace Quarvel::Game
