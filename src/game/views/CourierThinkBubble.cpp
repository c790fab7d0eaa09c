/*
 * Grows the bubble from nothing to its initial scale and, given a positive duration, shrinks it
 * again and hides it. ShowFood and ShowCargo pick the icon, clear each other's choice and then
 * share Show, which builds the sequence. Scale and SetScale work on the RectTransform if there is
 * one, and otherwise on the sizes of the iso sprites.
 */
#include "game/views/CourierThinkBubble.h"

#include "engine/GameObject.h"
#include "engine/iso/IsoSprite.h"
#include "engine/motion/Tween.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace Quarvel::Game {

void CourierThinkBubble::Awake() {
    // The full sizes are kept before anything is scaled. SetScale multiplies these and not the
    // current sizes, so a scale of 0 can be undone.
    for (const auto& sprite : GetGameObject()->GetComponentsInChildren<Engine::Iso::IsoSprite>(true)) spriteSizes.emplace_back(sprite, sprite->Size);
    initialScale = Scale();
    Hide();
}

void CourierThinkBubble::OnDestroy() { KillSequence(); }

Engine::Vector3 CourierThinkBubble::Scale() const {
    if (auto rect = GetGameObject()->GetComponent<Engine::UI::RectTransform>()) return rect->LocalScale();
    return scale;
}

void CourierThinkBubble::SetScale(Engine::Vector3 value) {
    scale = value;
    if (auto rect = GetGameObject()->GetComponent<Engine::UI::RectTransform>()) {
        rect->SetLocalScale(value);
        return;
    }
    for (const auto& [ref, size] : spriteSizes) {
        if (auto sprite = std::static_pointer_cast<Engine::Iso::IsoSprite>(ref.lock())) sprite->Size = {size.x * value.x, size.y * value.y};
    }
}

void CourierThinkBubble::KillSequence() {
    if (auto running = std::exchange(seq, nullptr)) running->Kill();
}

void CourierThinkBubble::ShowFood(FoodType food, float duration) {
    ShownFood = food;
    ShownCargo.reset();
    if (foods) foods->SetActive(true);
    if (cargos) cargos->SetActive(false);
    for (const auto& [key, icon] : foodIcons)
        if (icon) icon->SetActive(key == food);
    Show(duration);
}

void CourierThinkBubble::ShowCargo(CargoType cargo, float duration) {
    ShownCargo = cargo;
    ShownFood.reset();
    if (cargos) cargos->SetActive(true);
    if (foods) foods->SetActive(false);
    for (const auto& [key, icon] : cargoIcons)
        if (icon) icon->SetActive(key == cargo);
    Show(duration);
}

void CourierThinkBubble::Show(float duration) {
    GetGameObject()->SetActive(true);
    KillSequence();
    SetScale({0.0F, 0.0F, 0.0F});
    // The component owns the sequence, so the tween's functions hold it weakly; a shared pointer
    // here would keep both alive in a circle.
    std::weak_ptr<CourierThinkBubble> weak = SharedFromThis<CourierThinkBubble>();
    auto getter = [weak] {
        auto self = weak.lock();
        return self ? self->Scale() : Engine::Vector3{};
    };
    auto setter = [weak](Engine::Vector3 value) {
        if (auto self = weak.lock()) self->SetScale(value);
    };
    seq = Engine::Motion::Tweens::CreateSequence();
    seq->Append(Engine::Motion::Tweens::To<Engine::Vector3>(getter, setter, initialScale, 0.1F));
    // With a duration of 0 or less the bubble stays until Hide or the next Show.
    if (duration > 0.0F) {
        // The duration counts from the start of the growth: with 2 seconds the shrinking begins at
        // 2.0 and the bubble hides at about 2.1.
        seq->Insert(duration, Engine::Motion::Tweens::To<Engine::Vector3>(getter, setter, {0.1F, 0.1F, 0.1F}, 0.1F));
        seq->AppendCallback([weak] {
            auto self = weak.lock();
            if (!self) return;
            // Emptied first, so that Hide doesn't kill the sequence whose callback is still
            // running.
            self->seq.reset(); // ending by itself
            self->Hide();
        });
    }
    seq->SetLink(GetGameObject());
}

void CourierThinkBubble::Hide() {
    KillSequence();
    ShownFood.reset();
    ShownCargo.reset();
    // The shrinking ends at 0.1, so the full scale is put back here.
    SetScale(initialScale);
    GetGameObject()->SetActive(false);
}

} // namespace Quarvel::Game
