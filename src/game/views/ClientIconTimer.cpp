#include "game/views/ClientIconTimer.h"

#include "core/utils/EnumTraits.h"
#include "engine/GameObject.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"
#include "game/views/FloatMaterialProperty.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Quarvel::Game {

void ClientIconTimer::OnDestroy() {
    if (auto running = std::exchange(fillTween, nullptr)) running->Kill();
}

float ClientIconTimer::Fill() const { return floatMaterialProperty ? floatMaterialProperty->GetValue() : 0.0F; }

void ClientIconTimer::UpdateTimerView(TimerType band, float remaining) {
    const auto colors = timerColorSettings.find(band);
    if (colors == timerColorSettings.end()) {
        throw std::runtime_error(fmt::format("cant find key {0} in timerColorSettings", Core::Utils::EnumTraits<TimerType>::ToString(band)));
    }
    if (auto running = std::exchange(fillTween, nullptr)) running->Kill();
    if (timerOverImage) {
        if (colors->second.replaceSprite) timerOverImage->SetSprite(colors->second.timerSprite);
        timerOverImage->SetColor(colors->second.timerMainColor);
    }
    const float target = std::clamp(1.0F - remaining, 0.0F, 1.0F);
    if (floatMaterialProperty) {
        // At or above the target: a new band, which starts empty at once.
        if (floatMaterialProperty->GetValue() >= target) floatMaterialProperty->SetValue(target);
        else fillTween = floatMaterialProperty->DOValue(target, CatchUpSeconds)->SetEase(Engine::Motion::Ease::Linear);
    }
    if (lowTimeWarning) lowTimeWarning->SetActive(remaining < lowTimeThreshold);
}

void ClientIconTimer::OnTimerStop() {
    if (lowTimeWarning) lowTimeWarning->SetActive(false);
}

} // namespace Quarvel::Game
