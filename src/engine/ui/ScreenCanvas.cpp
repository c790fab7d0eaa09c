/*
 * Assembles a new canvas object with a rectangle transform, the given sorting order and a scaler
 * that works from the reference resolution. The object is returned without a parent, and the
 * caller holds the pointer.
 */
#include "engine/ui/ScreenCanvas.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

std::shared_ptr<GameObject> CreateScreenCanvas(const std::string& name, int sortingOrder) {
    auto canvas = GameObject::Create(name);
    RectTransform::Of(*canvas);
    canvas->AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
    auto scaler = canvas->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080.0f, 1920.0f});
    scaler->SetMatchWidthOrHeight(0.5f);
    return canvas;
}

} // namespace Engine::UI
