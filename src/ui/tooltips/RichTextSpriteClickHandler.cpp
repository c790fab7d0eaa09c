/*
 * Tells whether a click on a label hits its target sprite and hands the sprite's rectangle to the
 * listeners. The text is parsed and laid out anew for each query, so the result follows the
 * current text and width, and only the sprite's index is kept between queries.
 */
#include "ui/tooltips/RichTextSpriteClickHandler.h"

#include "engine/GameObject.h"
#include "engine/text/RichText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/tooltips/TooltipScript.h"

namespace Quarvel::UI {

using Engine::Vector2;

void RichTextSpriteClickHandler::Awake() { label = GetComponent<Engine::UI::Text>(); }

void RichTextSpriteClickHandler::OnPointerClick(Engine::UI::PointerEventData& data) {
    if (auto rect = SpriteRectAt(data.Position); rect && OnClick.ListenerCount() > 0) OnClick.Invoke(*rect);
}

std::optional<Engine::Rect> RichTextSpriteClickHandler::SpriteRectAt(Vector2 screenPoint) {
    // Covers a query made before Awake has found the label.
    if (!label) label = GetComponent<Engine::UI::Text>();
    if (!label) return std::nullopt;
    const auto rect = Engine::UI::RectTransform::Of(*GetGameObject());
    const float width = rect->Size().x;
    const auto layout = Engine::RichText::Layout(Engine::RichText::Parse(label->GetText()), static_cast<float>(label->FontSize()), width);
    const auto& characters = layout.Characters;
    auto isTarget = [&](int index) {
        return index >= 0 && index < static_cast<int>(characters.size()) &&
               characters[static_cast<std::size_t>(index)].Type == Engine::RichRun::Kind::Sprite &&
               characters[static_cast<std::size_t>(index)].SpriteSet == target;
    };
    // The kept index is checked against the new layout, as changed text can shift it. If it no
    // longer fits, the first matching sprite is taken.
    if (!isTarget(elementIndex)) {
        elementIndex = -1;
        for (int i = 0; i < static_cast<int>(characters.size()); ++i) {
            if (isTarget(i)) {
                elementIndex = i;
                break;
            }
        }
        if (elementIndex < 0) return std::nullopt;
    }
    const auto& character = characters[static_cast<std::size_t>(elementIndex)];
    // The layout runs from the text block's top left downwards; the corners become points of
    // the label's rectangle and then of the screen.
    const Engine::Rect local = rect->GetRect();
    auto toScreen = [&](Vector2 corner) { return rect->TransformPoint({local.XMin() + corner.x, local.YMax() - corner.y}); };
    const Vector2 a = toScreen(character.BottomLeft);
    const Vector2 b = toScreen(character.TopRight);
    // A transform can flip or turn the corners, so they are sorted before the range test.
    const Vector2 bl{std::min(a.x, b.x), std::min(a.y, b.y)};
    const Vector2 tr{std::max(a.x, b.x), std::max(a.y, b.y)};
    const float s = TooltipScript::ScaleFactorOf(GetGameObject());
    // The click margin is scaled to screen pixels: an offset of 8 at scale 2 widens each side by
    // 16.
    const Vector2 pad{clickZoneOffsetPx.x * s, clickZoneOffsetPx.y * s};
    if (screenPoint.x < bl.x - pad.x || screenPoint.x > tr.x + pad.x || screenPoint.y < bl.y - pad.y || screenPoint.y > tr.y + pad.y)
        return std::nullopt;
    // Listeners get the centre as x and y, not a corner, in unscaled units and without the margin.
    // Screen edges at 100 and 140 with scale 2 give a centre of 60 and a width of 20.
    const Vector2 centre{(bl.x + tr.x) / 2 / s, (bl.y + tr.y) / 2 / s};
    const Vector2 size{(tr.x - bl.x) / s, (tr.y - bl.y) / s};
    return Engine::Rect(centre.x, centre.y, size.x, size.y);
}

} // namespace Quarvel::UI
