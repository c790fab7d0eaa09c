#include "engine/ui/Canvas.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace Engine::UI {

std::shared_ptr<Canvas> Canvas::Of(const GameObject* object) {
    for (const GameObject* o = object; o; o = o->Parent()) {
        for (auto& canvas : o->GetComponents<Canvas>()) {
            if (canvas->IsActiveAndEnabled()) return canvas;
        }
    }
    return nullptr;
}

std::shared_ptr<Canvas> Canvas::ParentCanvas() const {
    const GameObject* object = GetGameObject();
    return object ? Of(object->Parent()) : nullptr;
}

std::shared_ptr<Canvas> Canvas::RootCanvas() const {
    auto self = std::static_pointer_cast<Canvas>(std::const_pointer_cast<Object>(shared_from_this()));
    for (auto parent = ParentCanvas(); parent; parent = parent->ParentCanvas()) self = parent;
    return self;
}

float Canvas::ScaleFactor() const {
    if (!IsRootCanvas()) return RootCanvas()->ScaleFactor();
    if (auto scaler = GetComponent<CanvasScaler>(); scaler && scaler->Enabled()) return scaler->ComputeScaleFactor(Screen::Size());
    return _scaleFactor;
}

void Canvas::Awake() {
    if (auto* object = GetGameObject()) RectTransform::Of(*object);
    EventSystem::Current();
}

std::vector<std::shared_ptr<Canvas>> Canvas::RootCanvases() {
    std::vector<std::shared_ptr<Canvas>> roots;
    if (!Application::Exists()) return roots;
    for (auto& canvas : Application::Instance().Scenes().FindObjectsOfType<Canvas>()) {
        if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) roots.push_back(canvas);
    }
    return roots;
}

void Canvas::UpdateRootRect() {
    auto* object = GetGameObject();
    if (!object) return;
    auto rect = RectTransform::Of(*object);
    const float scale = ScaleFactor() > 0 ? ScaleFactor() : 1.0f;
    const Vector2 screen = Screen::Size();
    // A root canvas covers the screen: its pivot at the centre, its units scaled.
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(screen / scale);
    rect->SetLocalScale({scale, scale, 1.0f});
    rect->SetLocalEulerAngles({});
    if (rect->ParentRectTransform()) {
        rect->SetPosition({screen.x / 2, screen.y / 2, 0});
    } else {
        rect->SetAnchoredPosition(screen / 2);
    }
}

void Canvas::ForceUpdateCanvases() {
    const auto roots = RootCanvases();
    for (auto& canvas : roots) canvas->UpdateRootRect();
    for (auto& canvas : roots) LayoutRebuilder::Rebuild(*canvas->GetGameObject());
}

} // namespace Engine::UI
