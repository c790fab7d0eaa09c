/*
 * Builds the level's interface in code: a screen canvas with a CanvasGroup, and a countdown made
 * of a dark box, a fill bar and three labels wired into a LevelTimer. Box and Label do the placing
 * for the timer's parts. Widgets that exist as blueprints are loaded and put under a given canvas
 * by AddWidget, which logs its failures, so a broken widget does not stop the scene from being
 * built.
 */
#include "scenes/LevelCanvases.h"

#include "engine/Log.h"
#include "engine/blueprints/Blueprint.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenCanvas.h"
#include "engine/ui/Text.h"
#include "game/flow/LevelTimer.h"
#include "ui/WindowBlueprints.h"

#include <exception>

namespace Quarvel::Scenes {

namespace {

// Both anchors sit on one point, so the rect does not stretch with its parent and the size delta
// is its plain size; the middle pivot makes the position that of the rect's centre.
std::shared_ptr<Engine::UI::RectTransform> Box(Engine::GameObject& object, Engine::Vector2 anchor, Engine::Vector2 position, Engine::Vector2 size) {
    auto rect = Engine::UI::RectTransform::Of(object);
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

std::shared_ptr<Engine::UI::Text> Label(Engine::GameObject& parent, const char* name, Engine::Vector2 position, float width,
                                        Engine::UI::TextAnchor alignment) {
    auto object = Engine::GameObject::Create(name, &parent);
    Box(*object, {0.5f, 0.5f}, position, {width, 70.0f});
    auto text = object->AddComponent<Engine::UI::Text>();
    text->SetFontSize(52);
    text->SetAlignment(alignment);
    text->SetColor(Engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
    return text;
}

} // namespace

std::shared_ptr<Engine::GameObject> LevelCanvases::CreateLevelCanvas() {
    auto canvas = Engine::UI::CreateScreenCanvas(LevelCanvasName, SortingOrder);
    canvas->AddComponent<Engine::UI::CanvasGroup>();
    return canvas;
}

std::shared_ptr<Game::LevelTimer> LevelCanvases::CreateTimer(Engine::GameObject& levelCanvas) {
    auto root = Engine::GameObject::Create("Timer", &levelCanvas);
    // Hung from the middle of the top edge: with its centre 230 below and a height of 110, the box
    // covers 175 to 285 below that edge.
    Box(*root, {0.5f, 1.0f}, {0.0f, -230.0f}, {320.0f, 110.0f});
    auto back = root->AddComponent<Engine::UI::Image>();
    back->SetColor(Engine::Color{0.1f, 0.12f, 0.2f, 0.8f});
    back->SetRaycastTarget(false);

    auto fillObject = Engine::GameObject::Create("Fill", root.get());
    // Measured from the bottom edge of the timer box: centred 8 above it and 12 high, the bar
    // covers 2 to 14, with 10 free on either side (300 of 320).
    Box(*fillObject, {0.5f, 0.0f}, {0.0f, 8.0f}, {300.0f, 12.0f});
    auto fill = fillObject->AddComponent<Engine::UI::Image>();
    fill->SetType(Engine::UI::ImageType::Filled);
    fill->SetFillMethod(Engine::UI::FillMethod::Horizontal);
    fill->SetColor(Engine::Color{0.3f, 0.85f, 0.4f, 1.0f});
    fill->SetRaycastTarget(false);

    auto timer = root->AddComponent<Game::LevelTimer>();
    // The minutes align right and the seconds left, so both sets of digits stay against the
    // delimiter whatever their width.
    timer->timerMin = Label(*root, "Min", {-55.0f, 8.0f}, 100.0f, Engine::UI::TextAnchor::MiddleRight);
    timer->timerDelim = Label(*root, "Delim", {0.0f, 8.0f}, 20.0f, Engine::UI::TextAnchor::MiddleCenter);
    timer->timerSec = Label(*root, "Sec", {55.0f, 8.0f}, 100.0f, Engine::UI::TextAnchor::MiddleLeft);
    timer->fillImage = fill;
    for (const auto& text : {timer->timerMin, timer->timerDelim, timer->timerSec}) text->SetRaycastTarget(false);
    timer->ClearTimer();
    return timer;
}

void LevelCanvases::AddWidget(Engine::GameObject& canvas, const char* blueprintPath) {
    try {
        // Runs before the load so that the blueprint's component types are known; it is repeated
        // on each call, so the registration has to bear repeats.
        UI::RegisterWindowBlueprintComponents();
        auto blueprint = Engine::Blueprint::Load(blueprintPath);
        if (!blueprint) {
            Engine::Log::Error("LevelCanvases.AddWidget() blueprint not found: '{0}'", blueprintPath);
            return;
        }
        blueprint->Instantiate(&canvas);
    } catch (const std::exception& e) {
        Engine::Log::Error("LevelCanvases.AddWidget() '{0}': {1}", blueprintPath, e.what());
    }
}

} // namespace Quarvel::Scenes
