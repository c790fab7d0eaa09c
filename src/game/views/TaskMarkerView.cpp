/*
 * Shows the trip numbers of one target and plays its show, update and hide triggers.
 * UpdateSequence cancels a timed hide that is still pending; Hide ends in OnHideComplete, which
 * tells the listeners that the marker is free.
 */
#include "game/views/TaskMarkerView.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Quarvel::Game {

void TaskMarkerView::Awake() {
    animator = GetComponent<Engine::Motion::Animator>();
    if (!label) label = GetGameObject()->GetComponentInChildren<Engine::UI::Text>(true);
}

std::string TaskMarkerView::Joined(const std::vector<int>& numbers) {
    std::string text;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) text += " + ";
        text += std::to_string(numbers[i]);
    }
    return text;
}

void TaskMarkerView::UpdateSequence(std::vector<int> numbers) {
    std::sort(numbers.begin(), numbers.end());
    // Compared before the move overwrites the old list. From empty to 2 triggers "show" and from 2
    // to 2, 5 "update"; a list of equal or smaller size changes only the text.
    const bool grew = numbers.size() > sequence.size();
    sequence = std::move(numbers);
    hidingFor.reset();
    if (label) label->SetText(Joined(sequence));
    if (grew) SetTrigger(sequence.size() > 1 ? "update" : "show");
}

void TaskMarkerView::Hide() {
    // Emptied so that the next UpdateSequence counts as growth and triggers again.
    sequence.clear();
    SetTrigger("hide");
    if (!animator) hidingFor = HideSeconds;
}

void TaskMarkerView::OnHideComplete() {
    // Cleared before the signal, so the countdown cannot fire twice for one hide.
    hidingFor.reset();
    if (label) label->SetText("");
    HideComplete.Invoke(*this);
}

void TaskMarkerView::Update() {
    if (!hidingFor) return;
    *hidingFor -= Engine::Time::DeltaTime();
    if (*hidingFor <= 0.0F) OnHideComplete();
}

void TaskMarkerView::SetTrigger(const std::string& name) {
    // Recorded even without an animator, so LastTrigger tells what was asked for, not what was
    // played.
    lastTrigger = name;
    if (animator && animator->HasParameter(name)) animator->SetTrigger(name);
}

} // namespace Quarvel::Game
