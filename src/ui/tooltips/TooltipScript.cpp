/*
 * Places a tooltip beside its target, fills and sizes its text, and fades it in until a touch
 * sends it away. Show makes the group transparent, sets the text, works out the position in canvas
 * units and ends in AnimateShow. Update then watches for the closing touch, and AnimateHide fades
 * out and destroys the object. Both fades share one sequence, so a new fade first kills the one
 * still running.
 */
#include "ui/tooltips/TooltipScript.h"

#include "core/components/LocaleUtils.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "engine/localization/LocalizationParamsManager.h"
#include "engine/motion/UiTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Quarvel::UI {

using Engine::Vector2;
using Engine::Vector3;

float TooltipScript::ScaleFactorOf(const Engine::GameObject* object) {
    auto canvas = object ? Engine::UI::Canvas::Of(object) : nullptr;
    auto root = canvas ? canvas->RootCanvas() : nullptr;
    const float factor = root ? root->ScaleFactor() : 1.0f;
    return factor > 0.0f ? factor : 1.0f;
}

TooltipTextController::TooltipTextController(std::shared_ptr<Engine::UI::Text> label_, std::shared_ptr<Engine::UI::RectTransform> labelBg_)
    : label(std::move(label_)), labelBg(std::move(labelBg_)) {
    // On a screen 1080 pixels wide with a scale factor of 2 this gives 1080 / 2 * 0.25 = 135
    // canvas units.
    maxTextWidth = Engine::UI::Screen::Width() / TooltipScript::ScaleFactorOf(label ? label->GetGameObject() : nullptr) * 0.25f;
}

void TooltipTextController::SetText(const std::string& term, Engine::LocalizationParamsManager* parameters) {
    if (!label) return;
    Quarvel::Utils::LocaleUtils::SetLocale(label, term, parameters ? parameters->GetGameObject() : nullptr);
}

void TooltipTextController::FitBox() {
    if (!label || !labelBg) return;
    const Vector2 preferred = label->GetPreferredSize(maxTextWidth);
    const auto labelRect = Engine::UI::RectTransform::Of(*label->GetGameObject());
    const Vector2 box = labelBg->Size();
    const Vector2 text = labelRect->Size();
    // Box minus text is the current margin, so it survives the resize: a 200 wide box around a 180
    // wide label keeps 20, and a preferred width of 300 capped at 270 makes the box 290.
    labelBg->SetSizeDelta({std::min(preferred.x, maxTextWidth) + box.x - text.x, preferred.y + box.y - text.y});
}

TooltipTextController& TooltipScript::TextController() {
    // Made on first use, so label and body must be assigned by then; the controller keeps the ones
    // it was given.
    if (!textController) textController = std::make_unique<TooltipTextController>(label, body);
    return *textController;
}

void TooltipScript::SetText(const std::string& term, Engine::LocalizationParamsManager* parameters) {
    TextController().SetText(term, parameters);
    if (usePrefferedSize) TextController().FitBox();
}

void TooltipScript::Show(const Engine::UI::RectTransform& target, const std::string& term, Engine::LocalizationParamsManager* parameters) {
    // Canvas units: screen pixels over the scale factor of the canvas the target is drawn on.
    const float s = ScaleFactorOf(target.GetGameObject());
    const Vector3 point = target.Position();
    const Vector2 size = target.Size();
    Show(Engine::Rect(point.x / s, point.y / s, size.x, size.y), term, parameters);
}

void TooltipScript::Show(Engine::Rect target, const std::string& term, Engine::LocalizationParamsManager* parameters) {
    targetCoordsScreenSpace = target;
    if (!canvasGroup) canvasGroup = GetComponent<Engine::UI::CanvasGroup>();
    if (!canvasGroup) canvasGroup = GetGameObject()->AddComponent<Engine::UI::CanvasGroup>();
    canvasGroup->SetAlpha(0.0f);
    // The text goes in before the placement below, which reads the box's width after FitBox may
    // have changed it.
    SetText(term, parameters);
    // Taps arrive before the frame's time moves on: the touch that opened it belongs to the
    // coming update, which must not close it again.
    shownFrame = Engine::Time::FrameCount();
    openedByTouch = Engine::UI::EventSystem::Current().AnyTouchThisFrame();
    hiding = false;

    const float s = ScaleFactorOf(GetGameObject());
    const float W = Engine::UI::Screen::Width() / s;
    const float H = Engine::UI::Screen::Height() / s;
    float x = target.x;
    float y = target.y;
    // A target in the upper half gets its tooltip under it: with H 800, y 600 and height 100 the
    // tip lands at 550, the target's lower edge; at y 200 it lands at 250, the upper edge.
    below = y > H * 0.5f;
    y = below ? y - target.height / 2 : y + target.height / 2;

    auto self = Engine::UI::RectTransform::Of(*GetGameObject());
    self->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    if (auto parent = self->ParentRectTransform()) {
        // Anchored to the parent's lower left corner, the position must be counted from there;
        // that corner is the parent's position, taken as its centre, less half its size.
        const Vector3 q = parent->Position();
        const Vector2 ps = parent->Size();
        x -= q.x / s - ps.x / 2;
        y -= q.y / s - ps.y / 2;
    }
    self->SetAnchoredPosition({x, y});

    float arrowHeight = 0.0f;
    if (arrow) {
        arrow->SetLocalScale({1.0f, below ? -1.0f : 1.0f, 1.0f});
        arrow->SetLocalPosition({0.0f, 0.0f, 0.0f});
        arrowHeight = arrow->Size().y;
    }
    if (body) {
        const float d = below ? -1.0f : 1.0f;
        body->SetPivot({0.5f, below ? 1.0f : 0.0f});
        body->SetLocalPosition({0.0f, d * (arrowHeight - arrowOffset), 0.0f});
        // Near a side of the screen the box moves over so that the arrow sits near its edge.
        if (target.x < W / 4 || target.x > 3 * W / 4) {
            const float delta = target.x - W / 2;
            const float f = delta > 0 ? 1.0f : (delta < 0 ? -1.0f : 0.0f);
            const Engine::Rect box = body->GetRect();
            const Vector3 at = body->LocalPosition();
            // With W 400, target.x 40, box width 200 and XMin -100, the share is 0.1 + 0.1 = 0.2
            // and x becomes -(-100 + 40) = 60, which leaves the arrow a fifth of the way into the
            // box.
            body->SetLocalPosition({-(box.XMin() + (target.x / W - 0.1f * f) * box.width), at.y, at.z});
        }
    }
    AnimateShow();
}

void TooltipScript::Fade(float alpha, bool destroyAfter) {
    if (sequence) sequence->Kill();
    if (!canvasGroup) canvasGroup = GetComponent<Engine::UI::CanvasGroup>();
    if (!canvasGroup) return;
    sequence = Engine::Motion::UiTweens::Fade(canvasGroup, alpha, FadeSeconds)->SetUnscaledTime();
    if (destroyAfter) {
        // A weak pointer keeps the tween from holding the object alive, and the callback does
        // nothing if it is gone already.
        std::weak_ptr<Engine::GameObject> weak = GetGameObject()->SharedFromThis();
        sequence->OnComplete([weak] {
            if (auto object = weak.lock()) Engine::Object::Destroy(object);
        });
    }
}

void TooltipScript::AnimateShow() { Fade(1.0f, false); }

void TooltipScript::AnimateHide() {
    hiding = true;
    Fade(0.0f, true);
}

void TooltipScript::Update() {
    if (hiding) return;
    const std::int64_t frame = Engine::Time::FrameCount();
    // Shown by a touch in frame 100, the tooltip ignores frames 100 and 101 and can close from
    // 102; shown otherwise, from 101.
    if (frame == shownFrame || (openedByTouch && frame == shownFrame + 1)) return;
    // The tap that opened it is over; the next touch anywhere closes it.
    if (Engine::UI::EventSystem::Current().AnyTouchThisFrame()) AnimateHide();
}

void TooltipScript::OnDisable() {
    if (!sequence) return;
    // The member is emptied before Kill, so whatever Kill sets off no longer finds a sequence
    // here.
    auto running = std::exchange(sequence, nullptr);
    running->Kill(true);
}

} // namespace Quarvel::UI
