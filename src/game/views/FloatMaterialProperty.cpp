/*
 * Keeps one float in the component's own material block under the property name and copies each
 * written value to the image's fill. DOValue animates through the same GetValue and SetValue, so
 * the block and the fill stay together.
 */
#include "game/views/FloatMaterialProperty.h"

#include "engine/GameObject.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Image.h"

namespace Quarvel::Game {

void FloatMaterialProperty::Awake() { rend = GetComponent<Engine::UI::Image>(); }

float FloatMaterialProperty::GetValue() const { return block.GetFloat(propertyName); }

void FloatMaterialProperty::SetValue(float value) {
    block.SetFloat(propertyName, value);
    if (rend) rend->SetFillAmount(value);
}

std::shared_ptr<Engine::Motion::Tween> FloatMaterialProperty::DOValue(float end, float duration) {
    std::weak_ptr<FloatMaterialProperty> weak = SharedFromThis<FloatMaterialProperty>();
    auto tween = Engine::Motion::Tweens::To<float>(
        [weak] {
            // Once the component is gone, reads give 0 and writes do nothing.
            auto self = weak.lock();
            return self ? self->GetValue() : 0.0F;
        },
        [weak](float value) {
            if (auto self = weak.lock()) self->SetValue(value);
        },
        end, duration);
    tween->SetLink(GetGameObject());
    return tween;
}

} // namespace Quarvel::Game
