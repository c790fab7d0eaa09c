/*
 * Writes a booster's count and shows the mark that fits its state, hiding the others.
 */
#include "ui/widgets/BoosterCounter.h"

#include "engine/GameObject.h"
#include "engine/ui/Text.h"

#include <string>

namespace Quarvel::UI {

namespace {
void Show(const std::shared_ptr<Engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
} // namespace

std::string BoosterCounter::CountText(std::int32_t value) { return value >= 100 ? std::string("99+") : std::to_string(value); }

void BoosterCounter::Set(std::int32_t value, CounterState state) {
    if (counterText) {
        // The number is written in every state, so it is current when the text is shown again.
        if (auto label = counterText->GetComponentInChildren<Engine::UI::Text>(true)) label->SetText(CountText(value));
    }
    Show(counterText, value > 0 && state == CounterState::Idle);
    // A count below zero shows neither the number nor the plus.
    Show(plus, state == CounterState::Idle && value == 0);
    Show(check, state == CounterState::Active);
    Show(infinitive, state == CounterState::Infinitive);
}

} // namespace Quarvel::UI
