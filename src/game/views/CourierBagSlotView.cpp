#include "game/views/CourierBagSlotView.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "game/views/ViewSprites.h"

namespace Quarvel::Game {

namespace {

constexpr float FailSeconds = 0.4F;

} // namespace

void CourierBagSlotView::SetActive(bool active) { GetGameObject()->SetActive(active); }

void CourierBagSlotView::Show(FoodType food) {
    shown = food;
    if (!icon) return;
    icon->SetSprite(ViewSprites::FoodIcon(food));
    icon->SetEnabled(food != FoodType::NONE);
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
    if (failLeft <= 0.0F) return;
    failLeft -= Engine::Time::UnscaledDeltaTime();
    if (failLeft <= 0.0F && frame) frame->SetColor(Engine::Color::White());
}

void CourierBagSlotView::OnPointerClick(Engine::UI::PointerEventData& /*data*/) {
    if (auto owner = bag.lock()) owner->OnClickSlot(index);
}

} // namespace Quarvel::Game
