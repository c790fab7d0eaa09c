/*
 * Flattens the worlds and the interface into one ordered list of draw commands.
 * CollectFrameDrawList walks the active worlds first, adding the ground polygons of each and then
 * its sprites, and afterwards hands the interface items to AddInterfaceItem. The position in the
 * list is the painting order, so commands must not be regrouped, and a clip holds for the commands
 * between its push and its pop.
 */
#include "engine/FrameDrawList.h"

#include "engine/Application.h"
#include "engine/iso/IsoGround.h"
#include "engine/iso/IsoWorld.h"
#include "engine/ui/CanvasGraphics.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HoleMask.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

// The 90 and 180 degree radial fills become a polygon, whose outline AddInterfaceItem copies from
// the item. An image not of the Filled type gets None even when its Fill field is set.
ShapeFill ToShapeFill(const UI::DrawItem& item) {
    if (item.Type != UI::ImageType::Filled) return ShapeFill::None;
    switch (item.Fill) {
    case UI::FillMethod::Horizontal:
        return ShapeFill::Horizontal;
    case UI::FillMethod::Vertical:
        return ShapeFill::Vertical;
    case UI::FillMethod::Radial360:
        return ShapeFill::Radial360;
    case UI::FillMethod::Radial90:
    case UI::FillMethod::Radial180:
        return ShapeFill::Polygon;
    }
    return ShapeFill::None;
}

void AddInterfaceItem(DrawList& list, const UI::DrawItem& item) {
    if (!UI::IsVisible(item)) return;
    // The pop at the end has to stay under this same condition, or pushes and pops no longer pair
    // up.
    if (item.Clip) {
        DrawCommand clip;
        clip.Type = DrawCommand::Kind::PushClip;
        clip.Clip = *item.Clip;
        list.Commands.push_back(clip);
    }
    DrawCommand command;
    command.Corners = item.Corners;
    command.Tint = item.Color;
    if (item.Kind == UI::DrawKind::Text) {
        command.Type = DrawCommand::Kind::Text;
        command.Text = item.Text;
        // Font sizes are in the canvas's units; on screen they scale as the label's rectangle does.
        float scale = 1.0f;
        // Example: a label 200 units wide whose corners 0 and 3 lie 300 apart on screen gets scale
        // 1.5, so font size 20 becomes 30. Without a source, a RectTransform or a positive width
        // the scale stays 1, which also avoids dividing by zero.
        if (item.Source) {
            if (auto rect = item.Source->GetComponent<UI::RectTransform>(); rect && rect->GetRect().width > 0) {
                scale = Vector2::Distance(item.Corners[0], item.Corners[3]) / rect->GetRect().width;
            }
        }
        command.FontSize = static_cast<float>(item.FontSize) * scale;
        command.Alignment = item.Alignment;
    } else {
        command.SpriteName = item.Sprite;
        command.Sliced = item.Type == UI::ImageType::Sliced;
        command.Fill = ToShapeFill(item);
        command.FillAmount = item.FillAmount;
        command.FillOrigin = item.FillOrigin;
        command.FillClockwise = item.FillClockwise;
        if (command.Fill == ShapeFill::Polygon) command.FillPolygon = item.FillPolygon;
        if (!item.Holes.empty()) {
            // Cut out: the parts around the holes, flat in the sprite's colour.
            command.Fill = ShapeFill::Polygon;
            for (auto& part : UI::CutOutPolygons(item.Bounds, item.Holes)) {
                DrawCommand cut = command;
                cut.FillPolygon = std::move(part);
                list.Commands.push_back(std::move(cut));
            }
        }
    }
    // For an image with holes the cut pieces stand in for the whole; adding the full command too
    // would paint over the holes.
    if (item.Holes.empty()) list.Commands.push_back(std::move(command));
    if (item.Clip) {
        DrawCommand pop;
        pop.Type = DrawCommand::Kind::PopClip;
        list.Commands.push_back(pop);
    }
}

} // namespace

DrawList CollectFrameDrawList() {
    DrawList list;
    for (const auto& world : Application::Instance().Scenes().FindObjectsOfType<Iso::IsoWorld>()) {
        if (!world->IsActiveAndEnabled()) continue;
        // The ground lies under everything of its world.
        for (const auto& ground : world->GetGameObject()->GetComponentsInChildren<Iso::IsoGround>()) {
            for (const auto& area : ground->Areas) {
                DrawCommand command;
                command.SpriteName = Iso::IsoGround::SpriteOf(area.Kind);
                command.Fill = ShapeFill::Polygon;
                // The area's points have no height of their own, so they are projected at height
                // 0.
                for (const auto& point : area.Polygon) command.FillPolygon.push_back(world->Projection.ToScreen({point.x, point.y, 0.0f}));
                list.Commands.push_back(std::move(command));
            }
        }
        for (const auto& item : world->DrawItems()) {
            DrawCommand command;
            command.SpriteName = item.Sprite;
            command.Corners = DrawList::CornersOf(item.ScreenRect);
            command.Tint = item.Tint;
            list.Commands.push_back(std::move(command));
        }
    }
    for (const auto& item : UI::CollectDrawItems()) AddInterfaceItem(list, item);
    return list;
}

} // namespace Engine
