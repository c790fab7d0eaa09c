#pragma once

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UIBehaviour.h"

#include <memory>
#include <vector>

namespace Engine::UI {

class RectTransform;

// Sizes an element reports to the layout; a negative value means "no opinion".
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    // Called children first, before the sizes of that axis are read.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const { return -1; }
    virtual float PreferredWidth() const { return -1; }
    virtual float FlexibleWidth() const { return -1; }
    virtual float MinHeight() const { return -1; }
    virtual float PreferredHeight() const { return -1; }
    virtual float FlexibleHeight() const { return -1; }
    // Of several elements on one object, the highest priority with an opinion wins.
    virtual int LayoutPriority() const { return 0; }
};

// Places elements: called parents first, the horizontal axis before the vertical one.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// A controller of its own rectangle (runs before the controllers of children on its object).
class ILayoutSelfController : public ILayoutController {};

// An element's layout sizes as the layout reads them from all its elements.
namespace LayoutUtility {
float GetMinSize(const RectTransform& rect, int axis);
float GetPreferredSize(const RectTransform& rect, int axis);
float GetFlexibleSize(const RectTransform& rect, int axis);
bool IgnoresLayout(const RectTransform& rect);
} // namespace LayoutUtility

// Authored layout sizes of one element.
class LayoutElement final : public UIBehaviour, public ILayoutElement {
public:
    QUARVEL_UI_CLONEABLE(LayoutElement)

    bool IgnoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool value) {
        _ignoreLayout = value;
        LayoutRebuilder::MarkLayoutDirty();
    }
    void SetMinWidth(float v) {
        _minWidth = v;
        LayoutRebuilder::MarkLayoutDirty();
    }
    void SetMinHeight(float v) {
        _minHeight = v;
        LayoutRebuilder::MarkLayoutDirty();
    }
    void SetPreferredWidth(float v) {
        _preferredWidth = v;
        LayoutRebuilder::MarkLayoutDirty();
    }
    void SetPreferredHeight(float v) {
        _preferredHeight = v;
        LayoutRebuilder::MarkLayoutDirty();
    }
    void SetFlexibleWidth(float v) {
        _flexibleWidth = v;
        LayoutRebuilder::MarkLayoutDirty();
    }
    void SetFlexibleHeight(float v) {
        _flexibleHeight = v;
        LayoutRebuilder::MarkLayoutDirty();
    }
    void SetLayoutPriority(int v) {
        _layoutPriority = v;
        LayoutRebuilder::MarkLayoutDirty();
    }

    float MinWidth() const override { return _minWidth; }
    float PreferredWidth() const override { return _preferredWidth; }
    float FlexibleWidth() const override { return _flexibleWidth; }
    float MinHeight() const override { return _minHeight; }
    float PreferredHeight() const override { return _preferredHeight; }
    float FlexibleHeight() const override { return _flexibleHeight; }
    int LayoutPriority() const override { return _layoutPriority; }

private:
    bool _ignoreLayout = false;
    float _minWidth = -1, _minHeight = -1, _preferredWidth = -1, _preferredHeight = -1, _flexibleWidth = -1, _flexibleHeight = -1;
    int _layoutPriority = 1;
};

// Which properties of a rectangle a layout sets.
enum class DrivenProperties : unsigned {
    None = 0,
    AnchoredPosition = 1u << 0,
    AnchorMin = 1u << 1,
    AnchorMax = 1u << 2,
    Pivot = 1u << 3,
    SizeDelta = 1u << 4,
    Anchors = AnchorMin | AnchorMax,
};
constexpr DrivenProperties operator|(DrivenProperties a, DrivenProperties b) {
    return static_cast<DrivenProperties>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

// The record of the rectangles a layout controls, so that tools can tell them apart.
class DrivenRectTransformTracker {
public:
    struct Entry {
        const Object* Driver;
        std::weak_ptr<RectTransform> Target;
        DrivenProperties Properties;
    };

    void Add(const Object* driver, const std::shared_ptr<RectTransform>& target, DrivenProperties properties) {
        _entries.push_back({driver, target, properties});
    }
    void Clear() { _entries.clear(); }
    const std::vector<Entry>& Entries() const { return _entries; }

private:
    std::vector<Entry> _entries;
};

} // namespace Engine::UI
