/*
 * Finds canvases in the object tree, fits root canvases to the screen and decides when layouts
 * have to run again. UpdateCanvases compares the hierarchy version and screen size with those of
 * the last run, and also runs when a rebuild was asked for. ForceUpdateCanvases records the new
 * state, sizes the roots and then rebuilds their layouts. The list of roots is cached by hierarchy
 * version in the same shared cache.
 */
#include "engine/ui/Canvas.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

#include <cstdint>

namespace Engine::UI {

// The search starts at the object itself and passes over inactive or disabled canvases. A canvas
// whose ancestors hold just disabled ones therefore counts as a root.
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
    // shared_from_this requires that a shared_ptr already owns this canvas. The const cast lets a
    // const method hand out a mutable canvas.
    auto self = std::static_pointer_cast<Canvas>(std::const_pointer_cast<Object>(shared_from_this()));
    for (auto parent = ParentCanvas(); parent; parent = parent->ParentCanvas()) self = parent;
    return self;
}

float Canvas::ScaleFactor() const {
    // This goes one call deep, because RootCanvas returns a canvas that has no parent canvas.
    if (!IsRootCanvas()) return RootCanvas()->ScaleFactor();
    if (auto scaler = GetComponent<CanvasScaler>(); scaler && scaler->Enabled()) return scaler->ComputeScaleFactor(Screen::Size());
    return _scaleFactor;
}

void Canvas::Awake() {
    if (auto* object = GetGameObject()) RectTransform::Of(*object);
    EventSystem::Current();
}

namespace {
// What the last layout run and the last search for root canvases saw.
struct CanvasCache {
    bool RootsValid = false;
    std::uint64_t RootsVersion = 0;
    std::vector<std::shared_ptr<Canvas>> Roots;
    bool LayoutValid = false;
    std::uint64_t LayoutVersion = 0;
    Vector2 LayoutScreen;
};

CanvasCache& Cache() {
    static CanvasCache cache;
    // The static initializer runs once, so the reset hook is registered a single time however
    // often the cache is used. Resetting also releases the canvases held in Roots.
    static const bool hooked = [] {
        // A new application starts with nothing cached.
        Application::AddResetHook([] { cache = CanvasCache{}; });
        return true;
    }();
    (void)hooked;
    return cache;
}
} // namespace

void Canvas::MarkLayout() { LayoutRebuilder::MarkLayoutDirty(); }

std::vector<std::shared_ptr<Canvas>> Canvas::RootCanvases() { return ActiveRootCanvases(); }

const std::vector<std::shared_ptr<Canvas>>& Canvas::ActiveRootCanvases() {
    auto& cache = Cache();
    if (!Application::Exists()) {
        // Without an application there are no scenes to search, so the list is emptied and stops
        // keeping old canvases alive.
        cache.Roots.clear();
        cache.RootsValid = false;
        return cache.Roots;
    }
    const std::uint64_t version = GameObject::HierarchyVersion();
    // Callers get a reference to the cached vector, and a later call may refill it after the trees
    // change. Code that can change the trees must not hold an iterator into it.
    if (cache.RootsValid && cache.RootsVersion == version) return cache.Roots;
    cache.Roots.clear();
    for (auto& canvas : Application::Instance().Scenes().FindObjectsOfType<Canvas>()) {
        if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) cache.Roots.push_back(canvas);
    }
    cache.RootsValid = true;
    cache.RootsVersion = version;
    return cache.Roots;
}

void Canvas::UpdateRootRect() {
    auto* object = GetGameObject();
    if (!object) return;
    auto rect = RectTransform::Of(*object);
    // A scale of zero or less falls back to 1, which keeps the division below valid.
    const float scale = ScaleFactor() > 0 ? ScaleFactor() : 1.0f;
    const Vector2 screen = Screen::Size();
    // A root canvas covers the screen: its pivot at the centre, its units scaled.
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    // Size and scale cancel out: a 1920 by 1080 screen at scale 2 gives a rectangle of 960 by 540
    // units, drawn twice as large.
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
    auto& cache = Cache();
    // Taken before the run: what the run itself changes asks for one more run next time, so
    // layouts that settle over several runs still do.
    LayoutRebuilder::TakeRebuildRequest();
    cache.LayoutValid = true;
    cache.LayoutVersion = GameObject::HierarchyVersion();
    cache.LayoutScreen = Screen::Size();
    // By index and fetched anew: a layout callback may change the trees and so the list.
    for (std::size_t i = 0; i < ActiveRootCanvases().size(); ++i) {
        // The copied pointer keeps the canvas alive if the list is rebuilt during the call.
        const std::shared_ptr<Canvas> canvas = ActiveRootCanvases()[i];
        canvas->UpdateRootRect();
    }
    // A second pass, so that layouts start after the first pass has sized the roots.
    for (std::size_t i = 0; i < ActiveRootCanvases().size(); ++i) {
        const std::shared_ptr<Canvas> canvas = ActiveRootCanvases()[i];
        if (auto* object = canvas->GetGameObject()) LayoutRebuilder::Rebuild(*object);
    }
}

void Canvas::UpdateCanvases() {
    const auto& cache = Cache();
    // Taken before the comparison, so a pending request is consumed even when the trees or the
    // screen changed as well.
    const bool asked = LayoutRebuilder::TakeRebuildRequest();
    const Vector2 screen = Screen::Size();
    if (!asked && cache.LayoutValid && cache.LayoutVersion == GameObject::HierarchyVersion() && cache.LayoutScreen.x == screen.x &&
        cache.LayoutScreen.y == screen.y)
        return;
    ForceUpdateCanvases();
}

} // namespace Engine::UI
