#pragma once

#include "engine/ui/UIBehaviour.h"

#include <memory>
#include <vector>

namespace Engine::UI {

class RectTransform;

// A surface the interface is drawn on, over the whole screen. A root canvas sizes its
// rectangle to the screen (divided by its scale factor); a nested canvas draws with its parent
// unless it overrides sorting, in which case it sorts among the root canvases. Canvases draw by
// sorting layer, then sorting order, then hierarchy order; later ones draw over earlier ones.
class Canvas final : public UIBehaviour {
public:
    QUARVEL_UI_CLONEABLE(Canvas)

    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) {
        if (value != _overrideSorting) MarkLayout();
        _overrideSorting = value;
    }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int value) { _sortingOrder = value; }
    int SortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(int value) { _sortingLayer = value; }
    // The scale factor of a root canvas without a canvas scaler.
    void SetScaleFactor(float value) {
        if (value != _scaleFactor) MarkLayout();
        _scaleFactor = value;
    }
    // The scale factor in use: the scaler's, else the set one; nested canvases use their root's.
    float ScaleFactor() const;

    bool IsRootCanvas() const { return ParentCanvas() == nullptr; }
    // Whether this canvas starts a sorting group of its own.
    bool SortsOnItsOwn() const { return IsRootCanvas() || _overrideSorting; }
    std::shared_ptr<Canvas> ParentCanvas() const;
    std::shared_ptr<Canvas> RootCanvas() const;

    // The nearest active, enabled canvas on the object or above it.
    static std::shared_ptr<Canvas> Of(const GameObject* object);
    // The active root canvases of the loaded scenes, in hierarchy order.
    static std::vector<std::shared_ptr<Canvas>> RootCanvases();
    // The same list, kept until the scene trees change (no search, no copy).
    static const std::vector<std::shared_ptr<Canvas>>& ActiveRootCanvases();
    // Sizes the root canvases to the screen and runs the layouts.
    static void ForceUpdateCanvases();
    // ForceUpdateCanvases when a layout may have changed since the last run (the trees, the
    // screen, or a rebuild asked for); the frame calls this after the late updates.
    static void UpdateCanvases();

protected:
    void Awake() override;

private:
    static void MarkLayout();
    void UpdateRootRect();

    bool _overrideSorting = false;
    int _sortingOrder = 0;
    int _sortingLayer = 0;
    float _scaleFactor = 1.0f;
};

} // namespace Engine::UI
