/*
 * Takes an icon through one sequence: wait, fade in, pause, fly, report the arrival, fade out, and
 * destroy its own object. StartFly reads the timings, alphas and ease while it builds the
 * sequence, so Configure aside, all settings and RandomiseTimings have to come before it.
 */
#include "game/views/FlyingIcon.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/motion/Tween.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Quarvel::Game {

std::shared_ptr<FlyingIcon> FlyingIcon::Create(Engine::GameObject& parent) {
    auto object = Engine::GameObject::Create("FlyingIcon", &parent);
    Engine::UI::RectTransform::Of(*object)->SetSizeDelta({44.0F, 44.0F});
    object->AddComponent<Engine::UI::CanvasGroup>();
    auto image = object->AddComponent<Engine::UI::Image>();
    image->SetRaycastTarget(false);
    // Awake looks up the group and the image, so both are on the object before this component is
    // added.
    auto icon = object->AddComponent<FlyingIcon>();
    icon->_icon = image;
    return icon;
}

void FlyingIcon::Awake() {
    _canvasGroup = GetComponent<Engine::UI::CanvasGroup>();
    if (!_icon) _icon = GetComponent<Engine::UI::Image>();
}

void FlyingIcon::OnDestroy() {
    if (auto running = std::exchange(_seq, nullptr)) running->Kill();
}

void FlyingIcon::SetAlpha(float alpha) {
    if (_canvasGroup) _canvasGroup->SetAlpha(alpha);
}

float FlyingIcon::Alpha() const { return _canvasGroup ? _canvasGroup->Alpha() : 1.0F; }

void FlyingIcon::RandomiseTimings(float pauseBeforeAppear, float appearDuration, float pauseAfterAppear, float flyDuration, float pauseAfterFly,
                                  float disappearDuration) {
    // The stored value itself is multiplied, so a second call varies timings that were already
    // varied. A dispersion of 0.2 turns a flight of 1 second into one of 0.8 to 1.2 seconds.
    const auto vary = [](float& value, float dispersion) { value *= Engine::Random::LooksRange(1.0F - dispersion, 1.0F + dispersion); };
    vary(_pauseBeforeAppear, pauseBeforeAppear);
    vary(_appearDuration, appearDuration);
    vary(_pauseAfterAppear, pauseAfterAppear);
    vary(_flyDuration, flyDuration);
    vary(_pauseAfterFly, pauseAfterFly);
    vary(_disappearDuration, disappearDuration);
}

bool FlyingIcon::IsFlying() const { return _seq && _seq->IsActive(); }

void FlyingIcon::Configure(const std::string& sprite, const std::string& countText) {
    if (_icon) _icon->SetSprite(sprite);
    if (_count) {
        _count->GetGameObject()->SetActive(!countText.empty());
        _count->SetText(countText);
    }
}

void FlyingIcon::StartFly(std::vector<Engine::Vector3> path, std::function<void()> onFlyComplete) {
    // A new flight replaces a running one, whose completion callback is then dropped without being
    // called if it hasn't run yet.
    if (auto running = std::exchange(_seq, nullptr)) running->Kill();
    _flyCompleteCallback = std::move(onFlyComplete);
    auto rect = Engine::UI::RectTransform::Of(*GetGameObject());
    if (!path.empty()) rect->SetPosition(path.front());
    GetGameObject()->SetActive(true);
    SetAlpha(_appearStartAlpha);

    std::weak_ptr<FlyingIcon> weak = SharedFromThis<FlyingIcon>();
    auto alphaGet = [weak] {
        auto self = weak.lock();
        return self ? self->Alpha() : 0.0F;
    };
    auto alphaSet = [weak](float a) {
        if (auto self = weak.lock()) self->SetAlpha(a);
    };
    _seq = Engine::Motion::Tweens::CreateSequence();
    _seq->AppendInterval(_pauseBeforeAppear);
    if (_appearDuration > 0.0F) {
        // The fade takes only a part of the appearing time: by default 0.5 * 0.2 = 0.1 seconds of
        // fading, then 0.4 seconds fully shown, then the pause of 0.3.
        _seq->Append(Engine::Motion::Tweens::To<float>(alphaGet, alphaSet, _appearEndAlpha, _appearDuration * _appearFadeDurationFactor));
        _seq->AppendInterval(_appearDuration * (1.0F - _appearFadeDurationFactor));
        _seq->AppendInterval(_pauseAfterAppear);
    } else {
        // Without an appearing time the icon is visible at once, even during the first pause, and
        // the pause after appearing is left out.
        SetAlpha(_appearEndAlpha);
    }
    // The first point is already the icon's position, so only the rest goes to the tween. With one
    // point or none there is no flight, but the callback and the fading still follow.
    if (path.size() > 1) {
        std::weak_ptr<Engine::UI::RectTransform> weakRect = rect;
        _seq->Append(Engine::Motion::Tweens::Path(
                         [weakRect] {
                             auto r = weakRect.lock();
                             return r ? r->Position() : Engine::Vector3{};
                         },
                         [weakRect](Engine::Vector3 p) {
                             if (auto r = weakRect.lock()) r->SetPosition(p);
                         },
                         std::vector<Engine::Vector3>(path.begin() + 1, path.end()), _flyDuration, Engine::Motion::PathType::CatmullRom, 10)
                         ->SetEase(_flyMoveEase));
    }
    _seq->AppendInterval(_pauseAfterFly);
    _seq->AppendCallback([weak] {
        auto self = weak.lock();
        if (!self) return;
        // The callback leaves the member before it runs, so it is called once at most. It comes on
        // arrival, before the icon fades.
        if (auto done = std::exchange(self->_flyCompleteCallback, nullptr)) done();
    });
    if (_disappearDuration > 0.0F) {
        // The reverse of appearing, with the fade at the end: by default 0.5 * 0.75 = 0.375
        // seconds fully shown, then 0.125 seconds of fading.
        _seq->AppendInterval(_disappearDuration * (1.0F - _disappearFadeDurationFactor));
        _seq->Append(Engine::Motion::Tweens::To<float>(alphaGet, alphaSet, _disappearEndAlpha, _disappearDuration * _disappearFadeDurationFactor));
    }
    _seq->AppendInterval(_disappearWaitAfter);
    _seq->AppendCallback([weak] {
        if (auto self = weak.lock()) Engine::Object::Destroy(self->GetGameObject());
    });
    _seq->SetUnscaledTime()->SetLink(GetGameObject());
}

} // namespace Quarvel::Game
