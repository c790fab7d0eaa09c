/*
 * Shows a reward as a caption that fades in and out, an effect, and a score icon sent to the goals
 * holder. PlayWithDelay only postpones Play, which reads the booster when it runs, so the caption
 * reflects the state after the delay. The text, the effect and the goals holder are optional, and
 * a missing one does not stop the others.
 */
#include "game/views/MoneyReward.h"

#include "engine/GameObject.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/motion/Tween.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/level/LevelServices.h"
#include "game/views/LevelGoalsHolder.h"

#include <fmt/format.h>

namespace Quarvel::Game {

std::string MoneyReward::Caption(std::int32_t amount, bool doubled) { return doubled ? fmt::format("+{0} x2", amount) : fmt::format("+{0}", amount); }

void MoneyReward::OnDestroy() {
    if (auto running = std::exchange(fade, nullptr)) running->Kill();
}

void MoneyReward::PlayWithDelay(std::int32_t amount, float delay) {
    std::weak_ptr<MoneyReward> weak = SharedFromThis<MoneyReward>();
    Engine::Motion::Tweens::DelayedCall(delay, [weak, amount] {
        if (auto self = weak.lock()) self->Play(amount);
    })->SetLink(GetGameObject());
}

void MoneyReward::Play(std::int32_t amount) {
    const auto& boosters = LevelServices::Current().Boosters;
    const bool doubled = boosters && boosters->IsBoosterActive(Core::State::BoosterName::DoubleIncome);
    if (valueText) {
        valueText->SetText(Caption(amount, doubled));
        valueText->SetAlpha(0.0F);
        // A reward still on show is cut short, so that two sequences do not write the same alpha.
        if (auto running = std::exchange(fade, nullptr)) running->Kill();
        auto text = valueText;
        auto getter = [text] { return text->GetColor().a; };
        auto setter = [text](float a) { text->SetAlpha(a); };
        fade = Engine::Motion::Tweens::CreateSequence();
        // Times count from the sequence's start: the caption fades in from 0.5 to 0.65 seconds,
        // stays, and fades out from 2.0 to 2.15.
        fade->Insert(0.5F, Engine::Motion::Tweens::To<float>(getter, setter, 1.0F, 0.15F));
        fade->Insert(2.0F, Engine::Motion::Tweens::To<float>(getter, setter, 0.0F, 0.15F));
        fade->SetLink(GetGameObject());
    }
    if (effect) effect->Play();
    if (auto goals = LevelGoalsHolder::Instance()) {
        const auto position = Engine::UI::RectTransform::Of(*GetGameObject())->Position();
        goals->StartFlyIcon(Core::Defs::ObjectiveType::SCORE, {position.x, position.y}, amount);
    }
}

} // namespace Quarvel::Game
