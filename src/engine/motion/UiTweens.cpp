/*
 * Builds tweens that change one property of an interface component or skeleton. Apart from PathTo,
 * which needs waypoints, they go through Property, which wraps a getter and setter around a weak
 * reference and links the tween to the component. The tween comes back already registered, ready
 * for chained settings. AddInterfaceProperties is separate: it registers setters by name, which
 * find their component on the target object at each call.
 */
#include "engine/motion/UiTweens.h"

#include "engine/GameObject.h"
#include "engine/motion/Skeleton.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Engine::Motion::UiTweens {

namespace {
// A tween of one property of a component, read and written through a weak reference.
template <typename T, typename C, typename Get, typename Set>
TweenPtr Property(const std::shared_ptr<C>& component, T end, float duration, Get get, Set set) {
    // The tween stores both functions below, so a strong reference in them would keep the
    // component alive for as long as the tween exists.
    std::weak_ptr<C> weak = component;
    auto tween = Tweens::To<T>(
        [weak, get]() -> T {
            const auto c = weak.lock();
            return c ? get(*c) : T{};
        },
        [weak, set](T value) {
            if (const auto c = weak.lock()) set(*c, value);
        },
        end, duration);
    // The link ends the tween when the component is destroyed. A null component gives no link: the
    // tween then runs its full length, changing nothing, and its callbacks still fire.
    return tween->SetLink(component.get());
}
} // namespace

TweenPtr Fade(const std::shared_ptr<UI::CanvasGroup>& group, float alpha, float duration) {
    return Property<float>(
        group, alpha, duration, [](UI::CanvasGroup& g) { return g.Alpha(); }, [](UI::CanvasGroup& g, float v) { g.SetAlpha(v); });
}

TweenPtr Fade(const std::shared_ptr<UI::Graphic>& graphic, float alpha, float duration) {
    return Property<float>(
        graphic, alpha, duration, [](UI::Graphic& g) { return g.Alpha(); }, [](UI::Graphic& g, float v) { g.SetAlpha(v); });
}

TweenPtr ColorTo(const std::shared_ptr<UI::Graphic>& graphic, Color color, float duration) {
    // All four channels are blended, alpha included.
    return Property<Color>(
        graphic, color, duration, [](UI::Graphic& g) { return g.GetColor(); }, [](UI::Graphic& g, Color v) { g.SetColor(v); });
}

TweenPtr FillTo(const std::shared_ptr<UI::Image>& image, float amount, float duration) {
    return Property<float>(
        image, amount, duration, [](UI::Image& i) { return i.FillAmount(); }, [](UI::Image& i, float v) { i.SetFillAmount(v); });
}

TweenPtr AnchorPosTo(const std::shared_ptr<UI::RectTransform>& rect, Vector2 position, float duration) {
    return Property<Vector2>(
        rect, position, duration, [](UI::RectTransform& r) { return r.AnchoredPosition(); },
        [](UI::RectTransform& r, Vector2 v) { r.SetAnchoredPosition(v); });
}

TweenPtr AnchorPosYTo(const std::shared_ptr<UI::RectTransform>& rect, float y, float duration) {
    return Property<float>(
        rect, y, duration, [](UI::RectTransform& r) { return r.AnchoredPosition().y; },
        [](UI::RectTransform& r, float v) {
            // x is read again at every step, so something else may move it while this tween runs.
            r.SetAnchoredPosition({r.AnchoredPosition().x, v});
        });
}

TweenPtr LocalMoveTo(const std::shared_ptr<UI::RectTransform>& rect, Vector3 position, float duration) {
    return Property<Vector3>(
        rect, position, duration, [](UI::RectTransform& r) { return r.LocalPosition(); },
        [](UI::RectTransform& r, Vector3 v) { r.SetLocalPosition(v); });
}

TweenPtr LocalMoveXTo(const std::shared_ptr<UI::RectTransform>& rect, float x, float duration) {
    return Property<float>(
        rect, x, duration, [](UI::RectTransform& r) { return r.LocalPosition().x; },
        [](UI::RectTransform& r, float v) {
            // Only x is replaced; y and z keep whatever they hold at this step, so tweens of other
            // axes can run alongside.
            Vector3 p = r.LocalPosition();
            p.x = v;
            r.SetLocalPosition(p);
        });
}

TweenPtr MoveTo(const std::shared_ptr<UI::RectTransform>& rect, Vector3 position, float duration) {
    return Property<Vector3>(
        rect, position, duration, [](UI::RectTransform& r) { return r.Position(); }, [](UI::RectTransform& r, Vector3 v) { r.SetPosition(v); });
}

TweenPtr ScaleTo(const std::shared_ptr<UI::RectTransform>& rect, Vector3 scale, float duration) {
    return Property<Vector3>(
        rect, scale, duration, [](UI::RectTransform& r) { return r.LocalScale(); }, [](UI::RectTransform& r, Vector3 v) { r.SetLocalScale(v); });
}

TweenPtr ScaleTo(const std::shared_ptr<UI::RectTransform>& rect, float scale, float duration) {
    // One factor for the three axes: 2 becomes (2, 2, 2).
    return ScaleTo(rect, Vector3{scale, scale, scale}, duration);
}

TweenPtr LocalRotateTo(const std::shared_ptr<UI::RectTransform>& rect, Vector3 eulerAngles, float duration) {
    // The angles are blended as plain numbers, with no search for the shorter way round: going
    // from 350 to 10 falls through 180 instead of rising by 20.
    return Property<Vector3>(
        rect, eulerAngles, duration, [](UI::RectTransform& r) { return r.LocalEulerAngles(); },
        [](UI::RectTransform& r, Vector3 v) { r.SetLocalEulerAngles(v); });
}

TweenPtr RotateZTo(const std::shared_ptr<UI::RectTransform>& rect, float degrees, float duration) {
    // Also a plain blend, so an end of 720 from a start of 0 passes 360 on the way and makes two
    // full turns.
    return Property<float>(
        rect, degrees, duration, [](UI::RectTransform& r) { return r.LocalRotationZ(); },
        [](UI::RectTransform& r, float v) { r.SetLocalRotationZ(v); });
}

TweenPtr PathTo(const std::shared_ptr<UI::RectTransform>& rect, std::vector<Vector3> points, float duration, PathType type, int resolution) {
    // The path starts at the Position() read when the delay has passed, so the points must be
    // given in that same space, not as local or anchored positions. The weak reference and the
    // link serve as in Property.
    std::weak_ptr<UI::RectTransform> weak = rect;
    auto tween = Tweens::Path(
        [weak] {
            const auto r = weak.lock();
            return r ? r->Position() : Vector3{};
        },
        [weak](Vector3 v) {
            if (const auto r = weak.lock()) r->SetPosition(v);
        },
        std::move(points), duration, type, resolution);
    return tween->SetLink(rect.get());
}

TweenPtr Fade(const std::shared_ptr<SkeletonAnimation>& skeleton, float alpha, float duration) {
    // The colour is read again at each step and only its alpha replaced, so other channels may
    // change during the fade. ColorTo below writes alpha as well, so the two overwrite each other
    // when run together on one skeleton.
    return Property<float>(
        skeleton, alpha, duration, [](SkeletonAnimation& s) { return s.GetColor().a; },
        [](SkeletonAnimation& s, float v) { s.SetColor(s.GetColor().WithAlpha(v)); });
}

TweenPtr ColorTo(const std::shared_ptr<SkeletonAnimation>& skeleton, Color color, float duration) {
    return Property<Color>(
        skeleton, color, duration, [](SkeletonAnimation& s) { return s.GetColor(); }, [](SkeletonAnimation& s, Color v) { s.SetColor(v); });
}

void AddInterfaceProperties() {
    // Missing values become 0: a lone 2 gives (2, 0, 0), so a scale needs all three values to keep
    // y and z from collapsing. The setters capture this by copy because the local is gone once the
    // function returns.
    const auto vector = [](std::span<const float> v) { return Vector3{v.size() > 0 ? v[0] : 0, v.size() > 1 ? v[1] : 0, v.size() > 2 ? v[2] : 0}; };
    AnimatedProperties::Register("scale", [vector](GameObject& target, std::span<const float> values) {
        auto rect = UI::RectTransform::Of(&target);
        // False tells the caller that nothing was applied, here because the target has no
        // RectTransform.
        if (!rect) return false;
        rect->SetLocalScale(vector(values));
        return true;
    });
    AnimatedProperties::Register("position", [vector](GameObject& target, std::span<const float> values) {
        auto rect = UI::RectTransform::Of(&target);
        if (!rect) return false;
        // Writes the local position, not the one that MoveTo and PathTo change.
        rect->SetLocalPosition(vector(values));
        return true;
    });
    AnimatedProperties::Register("alpha", [](GameObject& target, std::span<const float> values) {
        // Alpha has no default for a missing value, unlike the vectors above, so an empty span
        // changes nothing.
        if (values.empty()) return false;
        // A CanvasGroup takes precedence: on an object with both, the Graphic keeps its own alpha.
        if (auto group = target.GetComponent<UI::CanvasGroup>()) {
            group->SetAlpha(values[0]);
            return true;
        }
        if (auto graphic = target.GetComponent<UI::Graphic>()) {
            graphic->SetAlpha(values[0]);
            return true;
        }
        return false;
    });
}

} // namespace Engine::Motion::UiTweens
