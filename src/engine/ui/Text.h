#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/UITypes.h"

#include <string>

namespace Engine::UI {

// A UTF-8 label. Its preferred width is the unwrapped text's; its preferred height is the text's
// wrapped to its current width.
class Text : public Graphic, public ILayoutElement {
public:
    enum class HorizontalWrapMode { Wrap, Overflow };

    QUARVEL_UI_CLONEABLE(Text)

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) {
        if (_text == text) return;
        _text = std::move(text);
        LayoutRebuilder::MarkLayoutDirty();
    }
    int FontSize() const { return _fontSize; }
    void SetFontSize(int size) {
        _fontSize = size;
        LayoutRebuilder::MarkLayoutDirty();
    }
    const std::string& Font() const { return _font; }
    void SetFont(std::string font) {
        _font = std::move(font);
        LayoutRebuilder::MarkLayoutDirty();
    }
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) {
        _alignment = alignment;
        LayoutRebuilder::MarkLayoutDirty();
    }
    HorizontalWrapMode HorizontalOverflow() const { return _horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) {
        _horizontalOverflow = mode;
        LayoutRebuilder::MarkLayoutDirty();
    }
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float value) {
        _lineSpacing = value;
        LayoutRebuilder::MarkLayoutDirty();
    }

    // The text's size when wrapped within the width (zero or less: unwrapped).
    Vector2 GetPreferredSize(float width) const;
    // The lines as drawn in the current rectangle.
    std::vector<std::string> Lines() const;

    float PreferredWidth() const override;
    float PreferredHeight() const override;
    float MinWidth() const override { return 0; }
    float MinHeight() const override { return 0; }

    void FillDrawItem(DrawItem& item) const override;

private:
    TextSettings Settings(float width) const;
    float WrapWidth() const;

    std::string _text;
    int _fontSize = 14;
    std::string _font;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode _horizontalOverflow = HorizontalWrapMode::Wrap;
    float _lineSpacing = 1.0f;
};

} // namespace Engine::UI
