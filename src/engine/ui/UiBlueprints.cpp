/*
 * Teaches the blueprint registry the interface components: which name creates which type, and
 * which text field feeds which setter. Writers turn a field's text into a value, an enum or a
 * reference and pass it to the component's own setter, so side effects such as marking the layout
 * dirty still happen. Helper templates add the fields that several types inherit from a common
 * base. RegisterBlueprintComponents is the single entry point, and its strings are the vocabulary
 * of blueprints: renaming one breaks the blueprints that use it.
 */
#include "engine/ui/UiBlueprints.h"

#include "engine/blueprints/BlueprintFields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HoleMask.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Engine::UI {

namespace {

using namespace Engine::BlueprintFields;

// Shared by text alignment and the child alignment of layout groups. It is built during static
// initialization, so registration must not be started from another file's static initializer,
// where this table may not exist yet.
const EnumNames<TextAnchor> TextAnchors("TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                                       {"UpperCenter", TextAnchor::UpperCenter},
                                                       {"UpperRight", TextAnchor::UpperRight},
                                                       {"MiddleLeft", TextAnchor::MiddleLeft},
                                                       {"MiddleCenter", TextAnchor::MiddleCenter},
                                                       {"MiddleRight", TextAnchor::MiddleRight},
                                                       {"LowerLeft", TextAnchor::LowerLeft},
                                                       {"LowerCenter", TextAnchor::LowerCenter},
                                                       {"LowerRight", TextAnchor::LowerRight}});

// The four numbers reach RectOffset in the order they are written, so that order is part of the
// blueprint format. Reading v[3] relies on ParseFloats delivering four values.
RectOffset ParseRectOffset(const std::string& text) {
    const auto v = ParseFloats(text, 4);
    return RectOffset{v[0], v[1], v[2], v[3]};
}

// Every interface object has a rectangle, even before its components wake and add one, so a
// rectangle reference ("path" or "path:RectTransform") takes it or adds it.
template <typename T>
Writer<T> SetRect(void (T::*setter)(const std::shared_ptr<RectTransform>&)) {
    // The setter is captured by value, so the writer stays usable after SetRect has returned.
    return [setter](T& component, const std::string& text, Resolver& resolver) {
        // A shared pointer keeps the component alive until the deferred step has run.
        auto self = std::static_pointer_cast<T>(component.shared_from_this());
        // The lookup is handed to the resolver for later instead of being done while this field is
        // read. The text is copied because the reference to it may not outlast this call; the
        // resolver is held by reference and must still exist when the step runs.
        resolver.Later([self, setter, text, &resolver] {
            std::string path = text;
            // The last colon splits path from type: "Panel/List:RectTransform" becomes
            // "Panel/List". A name that contains a colon needs the suffix too, since "A:B" alone
            // reads as type "B" and throws, while "A:B:RectTransform" finds "A:B".
            const auto colon = path.rfind(':');
            if (colon != std::string::npos) {
                if (path.substr(colon + 1) != "RectTransform")
                    throw std::runtime_error("a rectangle reference names the type '" + path.substr(colon + 1) + "'");
                path.resize(colon);
            }
            // The component's own object is passed along as the starting point for the path. A
            // path that finds nothing throws, so a mistyped reference stops here and does not
            // leave the setter uncalled unnoticed.
            auto object = resolver.FindObject(*self->GetGameObject(), path);
            if (!object) throw std::runtime_error("no object at '" + path + "'");
            ((*self).*setter)(RectTransform::Of(*object));
        });
    };
}

// The setters belong to Graphic, and Set is given T so that they fit the field list of the
// concrete type. The list is returned so that callers can chain their own fields.
template <typename T>
ComponentFields<T>& GraphicFields(ComponentFields<T>& fields) {
    return fields.Custom("color", Set<T>(&Graphic::SetColor)).Custom("raycastTarget", Set<T>(&Graphic::SetRaycastTarget));
}

// The interactable field is a plain value, while targetGraphic names another component and so goes
// through the reference writer.
template <typename T>
ComponentFields<T>& SelectableFields(ComponentFields<T>& fields) {
    return fields.Custom("interactable", Set<T>(&Selectable::SetInteractable)).Custom("targetGraphic", SetRef<T>(&Selectable::SetTargetGraphic));
}

template <typename T>
ComponentFields<T>& LayoutGroupFields(ComponentFields<T>& fields) {
    // Padding has its own writer because its text holds four numbers for one setter. It refers to
    // no other object, so the resolver is ignored.
    return fields.Custom("padding", [](T& group, const std::string& text, Resolver&) { group.SetPadding(ParseRectOffset(text)); })
        .Custom("childAlignment", SetEnum<T>(&LayoutGroup::SetChildAlignment, TextAnchors));
}

// Serves the horizontal and the vertical group, which take these setters from the same base; only
// the type and the registered name differ. A field added here appears on both.
template <typename T>
void RegisterLinearLayout(BlueprintRegistry& registry, const char* name) {
    auto fields = registry.Register<T>(name);
    LayoutGroupFields(fields)
        .Custom("spacing", Set<T>(&HorizontalOrVerticalLayoutGroup::SetSpacing))
        .Custom("childForceExpandWidth", Set<T>(&HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth))
        .Custom("childForceExpandHeight", Set<T>(&HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight))
        .Custom("childControlWidth", Set<T>(&HorizontalOrVerticalLayoutGroup::SetChildControlWidth))
        .Custom("childControlHeight", Set<T>(&HorizontalOrVerticalLayoutGroup::SetChildControlHeight));
}

} // namespace

// Fields left out of a blueprint never reach a setter, so the component keeps the default from its
// class. A new setter stays out of reach of blueprints until it gets a field here.
void RegisterBlueprintComponents() {
    auto& registry = BlueprintRegistry::Instance();
    using RT = RectTransform;
    registry.Register<RT>("RectTransform")
        .Custom("anchorMin", Set<RT>(&RT::SetAnchorMin))
        .Custom("anchorMax", Set<RT>(&RT::SetAnchorMax))
        .Custom("pivot", Set<RT>(&RT::SetPivot))
        .Custom("anchoredPosition", Set<RT>(&RT::SetAnchoredPosition))
        .Custom("sizeDelta", Set<RT>(&RT::SetSizeDelta))
        .Custom("localScale", Set<RT>(&RT::SetLocalScale))
        .Custom("localEulerAngles", Set<RT>(&RT::SetLocalEulerAngles));

    registry.Register<Canvas>("Canvas")
        .Custom("overrideSorting", Set<Canvas>(&Canvas::SetOverrideSorting))
        .Custom("sortingOrder", Set<Canvas>(&Canvas::SetSortingOrder))
        .Custom("sortingLayer", Set<Canvas>(&Canvas::SetSortingLayer))
        .Custom("scaleFactor", Set<Canvas>(&Canvas::SetScaleFactor));

    const EnumNames<CanvasScaler::ScaleMode> scaleModes("ScaleMode", {{"ConstantPixelSize", CanvasScaler::ScaleMode::ConstantPixelSize},
                                                                      {"ScaleWithScreenSize", CanvasScaler::ScaleMode::ScaleWithScreenSize}});
    // The scaleFactor field calls SetConstantScaleFactor here, while the field of the same name on
    // Canvas calls SetScaleFactor. The two are separate settings on separate components.
    registry.Register<CanvasScaler>("CanvasScaler")
        .Custom("uiScaleMode", SetEnum<CanvasScaler>(&CanvasScaler::SetUiScaleMode, scaleModes))
        .Custom("referenceResolution", Set<CanvasScaler>(&CanvasScaler::SetReferenceResolution))
        .Custom("matchWidthOrHeight", Set<CanvasScaler>(&CanvasScaler::SetMatchWidthOrHeight))
        .Custom("scaleFactor", Set<CanvasScaler>(&CanvasScaler::SetConstantScaleFactor));

    // This interactable field works together with the one on buttons and toggles:
    // Selectable::IsInteractable needs its own flag and the consent of CanvasGroup, so a widget
    // set to true can still be blocked.
    registry.Register<CanvasGroup>("CanvasGroup")
        .Custom("alpha", Set<CanvasGroup>(&CanvasGroup::SetAlpha))
        .Custom("interactable", Set<CanvasGroup>(&CanvasGroup::SetInteractable))
        .Custom("blocksRaycasts", Set<CanvasGroup>(&CanvasGroup::SetBlocksRaycasts))
        .Custom("ignoreParentGroups", Set<CanvasGroup>(&CanvasGroup::SetIgnoreParentGroups));

    // The two masks have no fields: a blueprint can add them but has nothing to set on them.
    registry.Register<RectMask2D>("RectMask2D");
    registry.Register<HoleMask>("HoleMask");

    const EnumNames<ImageType> imageTypes(
        "ImageType", {{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Tiled", ImageType::Tiled}, {"Filled", ImageType::Filled}});
    const EnumNames<FillMethod> fillMethods("FillMethod", {{"Horizontal", FillMethod::Horizontal},
                                                           {"Vertical", FillMethod::Vertical},
                                                           {"Radial90", FillMethod::Radial90},
                                                           {"Radial180", FillMethod::Radial180},
                                                           {"Radial360", FillMethod::Radial360}});
    // The fillOrigin number takes its meaning from fillMethod. A value of 1 is right for
    // Horizontal, top for Vertical, top left for Radial90, left for Radial180 and right for
    // Radial360, so changing the method means checking the origin as well.
    auto image = registry.Register<Image>("Image");
    // The helper takes a non-const reference, so the field list is kept in a named variable, and
    // the image's own fields are chained onto what the helper returns.
    GraphicFields(image)
        .Custom("sprite", Set<Image>(&Image::SetSprite))
        .Custom("type", SetEnum<Image>(&Image::SetType, imageTypes))
        .Custom("fillMethod", SetEnum<Image>(&Image::SetFillMethod, fillMethods))
        .Custom("fillAmount", Set<Image>(&Image::SetFillAmount))
        .Custom("fillOrigin", Set<Image>(&Image::SetFillOrigin))
        .Custom("fillClockwise", Set<Image>(&Image::SetFillClockwise))
        .Custom("preserveAspect", Set<Image>(&Image::SetPreserveAspect))
        .Custom("cutByHoles", Set<Image>(&Image::SetCutByHoles));

    const EnumNames<Text::HorizontalWrapMode> wrapModes("HorizontalWrapMode",
                                                        {{"Wrap", Text::HorizontalWrapMode::Wrap}, {"Overflow", Text::HorizontalWrapMode::Overflow}});
    // Without any fields a label is empty, of size 14, aligned upper left, wrapped and with line
    // spacing 1.
    auto text = registry.Register<Text>("Text");
    GraphicFields(text)
        .Custom("text", Set<Text>(&Text::SetText))
        .Custom("fontSize", Set<Text>(&Text::SetFontSize))
        .Custom("font", Set<Text>(&Text::SetFont))
        .Custom("alignment", SetEnum<Text>(&Text::SetAlignment, TextAnchors))
        .Custom("horizontalOverflow", SetEnum<Text>(&Text::SetHorizontalOverflow, wrapModes))
        .Custom("lineSpacing", Set<Text>(&Text::SetLineSpacing));

    // Only the inherited fields are offered. OnClick has none, so its listeners are added in code.
    auto button = registry.Register<Button>("Button");
    SelectableFields(button);

    auto toggle = registry.Register<Toggle>("Toggle");
    // The isOn field uses the setter without notification, so loading a blueprint does not raise
    // this toggle's OnValueChanged. A toggle is on by default, so only a false value changes
    // anything. The graphic may be set before or after isOn, because both setters bring its
    // visibility in line with the state.
    SelectableFields(toggle)
        .Custom("isOn", Set<Toggle>(&Toggle::SetIsOnWithoutNotify))
        .Custom("graphic", SetRef<Toggle>(&Toggle::SetGraphic))
        .Custom("group", SetRef<Toggle>(&Toggle::SetGroup));

    // The group lists no members here: each toggle names its group in its own field and registers
    // itself. Without allowSwitchOff the flag is false, and a click on the only toggle that is on
    // leaves it on.
    registry.Register<ToggleGroup>("ToggleGroup").Custom("allowSwitchOff", Set<ToggleGroup>(&ToggleGroup::SetAllowSwitchOff));

    const EnumNames<ScrollRect::MovementType> movementTypes("MovementType", {{"Unrestricted", ScrollRect::MovementType::Unrestricted},
                                                                             {"Elastic", ScrollRect::MovementType::Elastic},
                                                                             {"Clamped", ScrollRect::MovementType::Clamped}});
    // The content and viewport fields use SetRect because their targets may not have a rectangle
    // yet. Without a viewport the scroll view's own rectangle is used. The other defaults are both
    // axes on, elastic movement with elasticity 0.1, and inertia with a deceleration rate of
    // 0.135.
    registry.Register<ScrollRect>("ScrollRect")
        .Custom("content", SetRect(&ScrollRect::SetContent))
        .Custom("viewport", SetRect(&ScrollRect::SetViewport))
        .Custom("horizontal", Set<ScrollRect>(&ScrollRect::SetHorizontal))
        .Custom("vertical", Set<ScrollRect>(&ScrollRect::SetVertical))
        .Custom("movementType", SetEnum<ScrollRect>(&ScrollRect::SetMovementType, movementTypes))
        .Custom("elasticity", Set<ScrollRect>(&ScrollRect::SetElasticity))
        .Custom("inertia", Set<ScrollRect>(&ScrollRect::SetInertia))
        .Custom("decelerationRate", Set<ScrollRect>(&ScrollRect::SetDecelerationRate));

    using LE = LayoutElement;
    registry.Register<LE>("LayoutElement")
        .Custom("ignoreLayout", Set<LE>(&LE::SetIgnoreLayout))
        .Custom("minWidth", Set<LE>(&LE::SetMinWidth))
        .Custom("minHeight", Set<LE>(&LE::SetMinHeight))
        .Custom("preferredWidth", Set<LE>(&LE::SetPreferredWidth))
        .Custom("preferredHeight", Set<LE>(&LE::SetPreferredHeight))
        .Custom("flexibleWidth", Set<LE>(&LE::SetFlexibleWidth))
        .Custom("flexibleHeight", Set<LE>(&LE::SetFlexibleHeight))
        .Custom("layoutPriority", Set<LE>(&LE::SetLayoutPriority));

    // Both names accept the same fields, so a blueprint can switch direction by changing the
    // component name alone.
    RegisterLinearLayout<HorizontalLayoutGroup>(registry, "HorizontalLayoutGroup");
    RegisterLinearLayout<VerticalLayoutGroup>(registry, "VerticalLayoutGroup");

    using Grid = GridLayoutGroup;
    // Corner names look like those of TextAnchor but belong to another enum. On a grid,
    // startCorner accepts just these four, while childAlignment accepts all nine anchors.
    const EnumNames<Grid::Corner> corners("Corner", {{"UpperLeft", Grid::Corner::UpperLeft},
                                                     {"UpperRight", Grid::Corner::UpperRight},
                                                     {"LowerLeft", Grid::Corner::LowerLeft},
                                                     {"LowerRight", Grid::Corner::LowerRight}});
    const EnumNames<Grid::GridAxis> axes("Axis", {{"Horizontal", Grid::GridAxis::Horizontal}, {"Vertical", Grid::GridAxis::Vertical}});
    const EnumNames<Grid::Constraint> constraints("Constraint", {{"Flexible", Grid::Constraint::Flexible},
                                                                 {"FixedColumnCount", Grid::Constraint::FixedColumnCount},
                                                                 {"FixedRowCount", Grid::Constraint::FixedRowCount}});
    auto grid = registry.Register<Grid>("GridLayoutGroup");
    // Padding and child alignment come from the shared helper. Spacing is bound here to the grid's
    // own setter, not to the one of the linear groups, so the two spacing fields need not accept
    // the same text.
    LayoutGroupFields(grid)
        .Custom("cellSize", Set<Grid>(&Grid::SetCellSize))
        .Custom("spacing", Set<Grid>(&Grid::SetSpacing))
        .Custom("startCorner", SetEnum<Grid>(&Grid::SetStartCorner, corners))
        .Custom("startAxis", SetEnum<Grid>(&Grid::SetStartAxis, axes))
        .Custom("constraint", SetEnum<Grid>(&Grid::SetConstraint, constraints))
        .Custom("constraintCount", Set<Grid>(&Grid::SetConstraintCount));

    using Fitter = ContentSizeFitter;
    // One table serves both axes, which are set independently: a blueprint can fit the height to
    // the preferred size and leave the width unconstrained.
    const EnumNames<Fitter::FitMode> fitModes("FitMode", {{"Unconstrained", Fitter::FitMode::Unconstrained},
                                                          {"MinSize", Fitter::FitMode::MinSize},
                                                          {"PreferredSize", Fitter::FitMode::PreferredSize}});
    registry.Register<Fitter>("ContentSizeFitter")
        .Custom("horizontalFit", SetEnum<Fitter>(&Fitter::SetHorizontalFit, fitModes))
        .Custom("verticalFit", SetEnum<Fitter>(&Fitter::SetVerticalFit, fitModes));
}

} // namespace Engine::UI
