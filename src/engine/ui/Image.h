#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UITypes.h"

#include <string>
#include <vector>

namespace Engine::UI {

// A sprite (by name) tinted by the colour; sliced images stretch their centre, filled images
// show a part of their rectangle by the fill amount.
class Image : public Graphic {
public:
    QUARVEL_UI_CLONEABLE(Image)

    const std::string& Sprite() const { return _sprite; }
    void SetSprite(std::string sprite) {
        if (_sprite == sprite) return;
        _sprite = std::move(sprite);
        LayoutRebuilder::MarkLayoutDirty();
    }
    ImageType Type() const { return _type; }
    void SetType(ImageType type) {
        _type = type;
        LayoutRebuilder::MarkLayoutDirty();
    }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    // Held within 0..1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Mathf::Clamp01(amount); }
    // The integer value of the method's origin enumeration (OriginHorizontal, Origin360 …).
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { _fillOrigin = origin; }
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool value) { _fillClockwise = value; }
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool value) {
        _preserveAspect = value;
        LayoutRebuilder::MarkLayoutDirty();
    }

    // Whether the enabled hole masks of its root canvas cut their ellipses out of it.
    bool CutByHoles() const { return _cutByHoles; }
    void SetCutByHoles(bool value) { _cutByHoles = value; }

    // The filled part of a rectangle, as a polygon whose first point is the fan's centre for
    // radial fills; empty when nothing is filled.
    static std::vector<Vector2> FillPolygon(const Rect& rect, FillMethod method, int origin, bool clockwise, float amount);

    void FillDrawItem(DrawItem& item) const override;

private:
    std::string _sprite;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Radial360;
    float _fillAmount = 1.0f;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
    bool _cutByHoles = false;
};

} // namespace Engine::UI
