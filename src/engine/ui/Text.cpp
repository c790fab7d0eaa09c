/*
 * Turns a label's settings into requests to the current text measurer and into a draw item.
 * Nothing is cached: sizes and lines are measured again on each call, so they follow the current
 * measurer and rectangle.
 */
#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"

namespace Engine::UI {

TextSettings Text::Settings(float width) const {
    TextSettings settings;
    settings.FontSize = _fontSize;
    settings.Font = _font;
    settings.MaxWidth = width;
    settings.LineSpacing = _lineSpacing;
    return settings;
}

float Text::WrapWidth() const {
    // Zero means no wrapping to the measurer. A missing rectangle or one of zero width gives the
    // same result.
    if (_horizontalOverflow == HorizontalWrapMode::Overflow) return 0;
    auto rect = GetRectTransform();
    return rect ? rect->Size().x : 0;
}

Vector2 Text::GetPreferredSize(float width) const { return TextMeasurer::Current().Measure(_text, Settings(width)).Size; }

std::vector<std::string> Text::Lines() const { return TextMeasurer::Current().Measure(_text, Settings(WrapWidth())).Lines; }

float Text::PreferredWidth() const { return GetPreferredSize(0).x; }

// Depends on the current width, so the width must be settled before this height is read.
float Text::PreferredHeight() const { return GetPreferredSize(WrapWidth()).y; }

void Text::FillDrawItem(DrawItem& item) const {
    item.Kind = DrawKind::Text;
    item.Text = _text;
    item.FontSize = _fontSize;
    item.Font = _font;
    item.Alignment = _alignment;
    item.Wrap = _horizontalOverflow == HorizontalWrapMode::Wrap;
    item.LineSpacing = _lineSpacing;
}

} // namespace Engine::UI
