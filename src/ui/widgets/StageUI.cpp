/*
 * Moves the level's side panels inwards on very wide screens, once, when the component starts.
 */
#include "ui/widgets/StageUI.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace Quarvel::UI {

float StageUI::SideShift(float screenWidth, float screenHeight, float referenceHeight) {
    if (screenHeight <= 0.0f) return 0.0f;
    const float ratio = screenWidth / screenHeight;
    const float limit = MAX_REFERENCE_SCREEN_WIDTH / REFERENCE_SCREEN_HEIGHT;
    if (!(ratio > limit)) return 0.0f;
    return referenceHeight * (ratio - limit) * 0.5f;
}

void StageUI::Start() {
    float referenceHeight = REFERENCE_SCREEN_HEIGHT;
    // The nearest scaler upwards, this object included, sets the units; without one the constant
    // height is used.
    for (auto* node = GetGameObject(); node; node = node->Parent()) {
        if (auto scaler = node->GetComponent<Engine::UI::CanvasScaler>()) {
            referenceHeight = scaler->ReferenceResolution().y;
            break;
        }
    }
    const float shift = SideShift(Engine::UI::Screen::Width(), Engine::UI::Screen::Height(), referenceHeight);
    if (shift == 0.0f) return;
    // The shift replaces the authored x instead of adding to it; y is kept.
    if (leftPart) leftPart->SetAnchoredPosition({shift, leftPart->AnchoredPosition().y});
    if (rightPart) rightPart->SetAnchoredPosition({-shift, rightPart->AnchoredPosition().y});
}

} // namespace Quarvel::UI
