/*
 * Shows a number on digit reels by moving their strips vertically. InitFields does its work once,
 * at the first call of Init, SetCurrentValue or GetSpinSequence, and measures the cell. A spin is
 * a tween that feeds its position to a Spin, which raises currentValue and moves the reels step by
 * step. yPoss holds the heights the reels are heading for, while the transforms hold where they
 * are now.
 */
#include "ui/windows/levelflow/WinWindowGoldCounter.h"

#include "engine/GameObject.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/motion/Tween.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Quarvel::UI {

namespace {
// Place values of the reels: 1, 10, 100 ... within 32 bits.
std::int64_t PlaceValue(std::size_t reel) {
    // The loop stops once past INT32_MAX, so reel 10 and any higher one get 10000000000, which no
    // 32-bit sum reaches.
    std::int64_t value = 1;
    for (std::size_t i = 0; i < reel && value <= INT32_MAX; ++i) value *= 10;
    return value;
}
} // namespace

// The steps of one spin, driven by one tween over [0, amount]: step s starts at s and its reels
// move to their targets until s + 1.
struct WinWindowGoldCounter::Spin {
    struct Move {
        std::size_t Reel;
        float From;
        float To;
    };
    // Weak because the tween's setter owns the spin and may outlive the counter; To then does
    // nothing.
    std::weak_ptr<WinWindowGoldCounter> Counter;
    std::int32_t Amount = 0;
    std::int32_t Started = 0;
    std::vector<Move> Moves;
    bool Stopped = false;

    void To(float at) {
        auto counter = Counter.lock();
        if (!Engine::IsAlive(counter)) return;
        // A long frame can pass several steps. With an amount of 4 or more and Started at 1, a
        // position of 3.2 begins steps 1, 2 and 3 in turn, each finished before the next, so no
        // coin or carry is lost.
        while (Started < Amount && at >= static_cast<float>(Started)) {
            FinishMoves(*counter);
            Begin(*counter);
        }
        const float fraction = std::clamp(at - static_cast<float>(Started - 1), 0.0f, 1.0f);
        for (const auto& move : Moves) counter->PlaceReel(move.Reel, move.From + (move.To - move.From) * fraction);
        if (Started == Amount && at >= static_cast<float>(Amount) && !Stopped) {
            FinishMoves(*counter);
            Stopped = true;
            counter->PlayParticles(false);
        }
    }

    void FinishMoves(WinWindowGoldCounter& counter) {
        for (const auto& move : Moves) counter.PlaceReel(move.Reel, move.To);
        Moves.clear();
    }

    void Begin(WinWindowGoldCounter& counter) {
        if (Started == 0) {
            counter.PlayParticles(true);
        } else {
            for (std::size_t i = 0; i < counter.slots.size(); ++i) {
                // A reel left on the strip's second 0 jumps to the first, which shows the same
                // digit, so its next move starts from 0.
                if (std::abs(counter.ReelHeight(i) - 10.0f * counter.cell) < 0.001f) counter.PlaceReel(i, 0.0f);
            }
        }
        ++Started;
        const std::int32_t value = ++counter.currentValue;
        for (std::size_t i = 0; i < counter.slots.size() && i < counter.yPoss.size(); ++i) {
            // A reel moves when the ones below it wrap: at value 10 the units go from 9 to 10
            // cells and the tens up by one; at 11 only the units move.
            if (value % PlaceValue(i) != 0) continue;
            counter.yPoss[i] += counter.cell;
            Moves.push_back({i, counter.ReelHeight(i), counter.yPoss[i]});
            // The move already recorded keeps its target of 10 cells; only the stored height
            // restarts for the next step.
            if (i > 0) counter.yPoss[i - 1] = 0.0f;
        }
    }
};

void WinWindowGoldCounter::InitFields() {
    if (fieldsInitialized) return;
    fieldsInitialized = true;
    PlayParticles(false);
    cell = 0.0f;
    if (!slots.empty() && slots.front()) {
        // Negative, so higher digits lie at lower local heights; without a grid the cell stays 0.
        if (auto grid = slots.front()->GetComponent<Engine::UI::GridLayoutGroup>()) cell = -grid->CellSize().y;
    }
    currentValue = 0;
    yPoss.clear();
    for (const auto& slot : slots) yPoss.push_back(slot ? slot->LocalPosition().y : 0.0f);
    for (std::size_t i = 0; i < slots.size(); ++i) PlaceReel(i, 0.0f);
}

float WinWindowGoldCounter::ReelHeight(std::size_t reel) const { return reel < slots.size() && slots[reel] ? slots[reel]->LocalPosition().y : 0.0f; }

void WinWindowGoldCounter::PlaceReel(std::size_t reel, float height) {
    if (reel >= slots.size() || !slots[reel]) return;
    auto position = slots[reel]->LocalPosition();
    position.y = height;
    slots[reel]->SetLocalPosition(position);
}

void WinWindowGoldCounter::PlayParticles(bool play) {
    for (const auto& effect : particles) {
        if (!effect) continue;
        if (play) effect->Play();
        else effect->Stop();
    }
}

void WinWindowGoldCounter::Init(std::int32_t sum) {
    InitFields();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // A sum of 120 gives 120, 12, 1 and then 0, so three reels show.
        const bool active = sum / PlaceValue(i) > 0;
        if (slots[i]) slots[i]->GetGameObject()->SetActive(active);
        if (i < particles.size() && particles[i]) particles[i]->GetGameObject()->SetActive(active);
    }
}

void WinWindowGoldCounter::SetCurrentValue(std::int32_t value) {
    InitFields();
    currentValue = value;
    // A negative value shows as zeros; 345 puts the units at 5 cells, the tens at 4 and the
    // hundreds at 3.
    std::int64_t rest = std::max<std::int64_t>(value, 0);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (i < yPoss.size()) yPoss[i] = cell * static_cast<float>(rest % 10);
        PlaceReel(i, cell * static_cast<float>(rest % 10));
        rest /= 10;
    }
}

std::shared_ptr<Engine::Motion::Sequence> WinWindowGoldCounter::GetSpinSequence(std::int32_t amount, float time) {
    InitFields();
    auto sequence = Engine::Motion::Tweens::CreateSequence();
    if (amount <= 0) return sequence;
    auto spin = std::make_shared<Spin>();
    spin->Counter = SharedFromThis<WinWindowGoldCounter>();
    spin->Amount = amount;
    auto driver =
        Engine::Motion::Tweens::To<float>([] { return 0.0f; }, [spin](float at) { spin->To(at); }, static_cast<float>(amount), std::max(time, 0.0f));
    // Linear keeps the steps equally long: 50 coins in 2.5 seconds take 0.05 seconds each.
    driver->SetEase(Engine::Motion::Ease::Linear);
    sequence->Append(driver);
    return sequence;
}

} // namespace Quarvel::UI
