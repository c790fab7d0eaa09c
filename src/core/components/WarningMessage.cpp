#include "core/components/WarningMessage.h"

#include "engine/GameObject.h"

#include <stdexcept>

namespace Ostrel::Helpers {

void WarningMessage::Start() { TakeRectTransform(); }

// Also run by a Show that comes before the first frame, so the banner's start is known then.
void WarningMessage::TakeRectTransform() {
    if (_started) return;
    rectTransform = GetComponent<Engine::UI::RectTransform>();
    if (!rectTransform) throw std::runtime_error("cant find rect transform on GO:" + GetGameObject()->Name());
    _started = true;
    startPosition = rectTransform->AnchoredPosition();
}

void WarningMessage::Show(const std::string& text, Engine::Vector2 yPos, float animationSpeed) {
    TakeRectTransform();
    if (animatorController) animatorController->Speed = animationSpeed;
    if (yPos.SqrMagnitude() < 1e-10f) {
        rectTransform->SetAnchoredPosition(startPosition);
    } else {
        showPosition = Engine::Vector2{0.0f, yPos.y};
        rectTransform->SetPosition(Engine::Vector3{0.0f, yPos.y, 0.0f});
    }
    if (!text.empty() && warningText) warningText->SetText(text);
    if (animatorController) animatorController->SetTrigger("show");
}

} // namespace Ostrel::Helpers
