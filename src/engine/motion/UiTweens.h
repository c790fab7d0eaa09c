#pragma once

#include "engine/Math.h"
#include "engine/motion/AnimationClip.h"
#include "engine/motion/Tween.h"

#include <vector>

namespace Engine::UI {
class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
} // namespace Engine::UI

namespace Engine::Motion {
class SkeletonAnimation;
}

// Tweens of interface elements and skeletons. Each is linked to its component, so it is killed
// when the component's object is destroyed, and it never keeps the component alive.
namespace Engine::Motion::UiTweens {

TweenPtr Fade(const std::shared_ptr<UI::CanvasGroup>& group, float alpha, float duration);
TweenPtr Fade(const std::shared_ptr<UI::Graphic>& graphic, float alpha, float duration);
TweenPtr ColorTo(const std::shared_ptr<UI::Graphic>& graphic, Color color, float duration);
TweenPtr FillTo(const std::shared_ptr<UI::Image>& image, float amount, float duration);

TweenPtr AnchorPosTo(const std::shared_ptr<UI::RectTransform>& rect, Vector2 position, float duration);
TweenPtr AnchorPosYTo(const std::shared_ptr<UI::RectTransform>& rect, float y, float duration);
TweenPtr LocalMoveTo(const std::shared_ptr<UI::RectTransform>& rect, Vector3 position, float duration);
TweenPtr LocalMoveXTo(const std::shared_ptr<UI::RectTransform>& rect, float x, float duration);
TweenPtr MoveTo(const std::shared_ptr<UI::RectTransform>& rect, Vector3 position, float duration);
TweenPtr ScaleTo(const std::shared_ptr<UI::RectTransform>& rect, Vector3 scale, float duration);
TweenPtr ScaleTo(const std::shared_ptr<UI::RectTransform>& rect, float scale, float duration);
// Euler angles are tweened as numbers: a change of 360 is a full turn.
TweenPtr LocalRotateTo(const std::shared_ptr<UI::RectTransform>& rect, Vector3 eulerAngles, float duration);
TweenPtr RotateZTo(const std::shared_ptr<UI::RectTransform>& rect, float degrees, float duration);
// Along world points from the element's world position.
TweenPtr PathTo(const std::shared_ptr<UI::RectTransform>& rect, std::vector<Vector3> points, float duration, PathType type = PathType::Linear,
                int resolution = 10);

TweenPtr Fade(const std::shared_ptr<SkeletonAnimation>& skeleton, float alpha, float duration);
TweenPtr ColorTo(const std::shared_ptr<SkeletonAnimation>& skeleton, Color color, float duration);

// Adds the clip properties of interface elements: "scale" and "position" (local, x y z) of the
// rectangle transform, "alpha" of the canvas group, else of the graphic.
void AddInterfaceProperties();

} // namespace Engine::Motion::UiTweens
