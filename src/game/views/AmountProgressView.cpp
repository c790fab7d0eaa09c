#include "game/views/AmountProgressView.h"

#include "engine/GameObject.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/motion/Tween.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Quarvel::Game {

namespace {

float Clamp01(float value) { return std::clamp(value, 0.0F, 1.0F); }

} // namespace

void AmountProgressView::OnDestroy() { Kill(); }

void AmountProgressView::Kill() {
    if (auto running = std::exchange(seq, nullptr)) running->Kill();
}

bool AmountProgressView::IsAnimating() const { return seq && seq->IsActive(); }

float AmountProgressView::BarWidth() const { return bar ? Engine::UI::RectTransform::Of(*bar->GetGameObject())->GetRect().width : 0.0F; }

void AmountProgressView::SetFill(float amount) {
    if (bar) bar->SetFillAmount(amount);
    if (bar_over) bar_over->SetFillAmount(amount);
}

void AmountProgressView::SetValue(float amount) {
    Kill();
    amount = Clamp01(amount);
    SetFill(amount);
    if (sparks) {
        sparks->Stop(true, true);
        Engine::UI::RectTransform::Of(*sparks->GetGameObject())->SetAnchoredPosition({(amount - 0.5F) * BarWidth(), 0.0F});
    }
    if (bar_over) bar_over->SetAlpha(0.0F);
    lastValue = amount;
}

void AmountProgressView::AnimateValue(float amount) {
    SetValue(lastValue);
    amount = Clamp01(amount);
    std::weak_ptr<AmountProgressView> weak = SharedFromThis<AmountProgressView>();
    seq = Engine::Motion::Tweens::CreateSequence();
    if (bar_over) {
        auto over = bar_over;
        seq->Append(
            Engine::Motion::Tweens::To<float>([over] { return over->GetColor().a; }, [over](float a) { over->SetAlpha(a); }, 1.0F, overFadeInSec));
    }
    if (amount != lastValue) {
        const float from = lastValue;
        auto sparksNow = sparks;
        seq->AppendCallback([sparksNow] {
            if (sparksNow) sparksNow->Play();
        });
        auto share = std::make_shared<float>(from);
        seq->Append(Engine::Motion::Tweens::To<float>(
            [share] { return *share; },
            [share, weak](float value) {
                *share = value;
                auto self = weak.lock();
                if (!self) return;
                self->SetFill(value);
                if (self->sparks) {
                    Engine::UI::RectTransform::Of(*self->sparks->GetGameObject())->SetAnchoredPosition({(value - 0.5F) * self->BarWidth(), 0.0F});
                }
            },
            amount, fillAmountSec));
    }
    seq->AppendInterval(overHoldingSec);
    if (bar_over) {
        auto over = bar_over;
        seq->Append(
            Engine::Motion::Tweens::To<float>([over] { return over->GetColor().a; }, [over](float a) { over->SetAlpha(a); }, 0.0F, overFadeOutSec));
    }
    seq->SetUnscaledTime()->SetLink(GetGameObject());
    lastValue = amount;
}

} // namespace Quarvel::Game
