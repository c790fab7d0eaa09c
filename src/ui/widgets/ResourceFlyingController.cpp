/*
 * Splits an amount over several icons and animates them from a point to a target. Launch takes
 * icons from the pool or a blueprint, gives each its share and builds one sequence per icon; the
 * sequence ends in Land, which puts the icon back into the pool. Icons in flight are tracked
 * weakly in flying, while the pool owns the landed ones. An icon is reused only after Land has
 * switched it off.
 */
#include "ui/widgets/ResourceFlyingController.h"

#include "core/utils/EnumTraits.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/blueprints/Blueprint.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tweens.h"
#include "engine/motion/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/IFlyingResourceTarget.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Quarvel::UI {

namespace {

const char* TypeName(FlyingResourceType type) {
    switch (type) {
    case FlyingResourceType::Crystals:
        return "Crystals";
    case FlyingResourceType::Gold:
        return "Gold";
    case FlyingResourceType::Live:
        return "Live";
    }
    return "?";
}

// Parameters the animator doesn't have are skipped, so icons with different animators can share
// the launch code.
void SetBool(const std::shared_ptr<Engine::Motion::Animator>& animator, const char* name, bool value) {
    if (animator && animator->HasParameter(name)) animator->SetBool(name, value);
}

} // namespace

std::vector<int> ResourceFlyingController::Shares(int amount) {
    if (amount <= 0) return {};
    // Up to ten, each icon carries 1. For 23 there are ten icons: nine carry 2 and the last 23 - 2
    // * 9 = 5, so the shares always add up to the amount.
    const int count = std::clamp(amount, 1, MaxIcons);
    std::vector<int> shares(static_cast<std::size_t>(count), amount / count);
    shares.back() = amount - (amount / count) * (count - 1);
    return shares;
}

float ResourceFlyingController::FlightAngle(Engine::Vector3 source, Engine::Vector3 target) {
    const float dx = target.x - source.x;
    const float dy = target.y - source.y;
    // The slope has no value for a vertical flight.
    if (dx == 0.0F) return dy < 0.0F ? -std::numbers::pi_v<float> / 2 : std::numbers::pi_v<float> / 2;
    return std::atan(dy / dx);
}

int ResourceFlyingController::FlyingCount() const {
    // Entries of destroyed icons stay in the list until the next landing, so living ones are
    // counted and not the list's size.
    return static_cast<int>(std::count_if(flying.begin(), flying.end(), [](const auto& icon) { return Engine::IsAlive(icon.lock()); }));
}

int ResourceFlyingController::PooledCount() const {
    int count = 0;
    for (const auto& [type, icons] : pool) count += static_cast<int>(icons.size());
    return count;
}

std::shared_ptr<FlyingResource> ResourceFlyingController::TakeIcon(FlyingResourceType type) {
    auto& free = pool[type];
    while (!free.empty()) {
        auto icon = free.back();
        free.pop_back();
        // A pooled icon may have been destroyed meanwhile; it is dropped here and the search goes
        // on.
        if (Engine::IsAlive(icon)) return icon;
    }
    const auto found = flyingResourceSettings.find(type);
    auto blueprint = found == flyingResourceSettings.end() ? nullptr : Engine::Blueprint::Load(found->second);
    if (!blueprint) throw std::runtime_error(fmt::format("cant find flying resource by Type:{0}", TypeName(type)));
    auto object = blueprint->Instantiate(GetGameObject());
    auto icon = object ? object->GetComponent<FlyingResource>() : nullptr;
    if (!icon) throw std::runtime_error(fmt::format("cant find flying resource by Type:{0}", TypeName(type)));
    return icon;
}

void ResourceFlyingController::Land(const std::shared_ptr<FlyingResource>& icon) {
    // The icon reports its arrival before it is switched off and pooled, so it can't be taken for
    // another flight with its share still pending.
    icon->OnTargetReached();
    icon->GetGameObject()->SetActive(false);
    pool[icon->type].push_back(icon);
    // Removes this icon and, in the same pass, entries whose icon no longer exists.
    std::erase_if(flying, [&](const auto& entry) {
        auto alive = entry.lock();
        return !alive || alive == icon;
    });
}

void ResourceFlyingController::Launch(Engine::Vector3 source, const std::shared_ptr<IFlyingResourceTarget>& target, FlyingResourceType type,
                                      int amount, bool retain) {
    using namespace Engine::Motion;
    if (!target) return;
    if (amount <= 0) {
        if (!retain) target->Release(amount);
        return;
    }
    // The whole amount is held before any icon flies, and each landing then gives back its own
    // share.
    if (retain) target->Retain(amount);
    const std::vector<int> shares = Shares(amount);
    std::vector<std::shared_ptr<FlyingResource>> icons;
    icons.reserve(shares.size());
    for (std::size_t i = 0; i < shares.size(); ++i) icons.push_back(TakeIcon(type));

    const float angle = FlightAngle(source, target->Position());
    // Read once for the whole batch, so icons don't follow a target that moves during the flight.
    const Engine::Vector3 end = target->Position();
    std::weak_ptr<ResourceFlyingController> weakSelf = SharedFromThis<ResourceFlyingController>();
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const auto& icon = icons[i];
        auto object = icon->GameObjectPtr();
        auto rect = icon->GetComponent<Engine::UI::RectTransform>();
        auto animator = icon->GetComponent<Engine::Motion::Animator>();
        icon->Play(target, type, shares[i]);
        if (rect) {
            rect->SetLocalScale({1, 1, 1});
            rect->SetPosition(source);
        }
        object->SetActive(true);
        flying.push_back(icon);
        if (amount == 1) {
            SetBool(animator, "TransDirect", true);
        } else {
            // Even icons get true and odd ones false, which splits a batch between the two
            // settings.
            SetBool(animator, "TransLeft", i % 2 == 0);
        }
        SetBool(animator, "Add", Engine::Random::LooksRange(0.0F, 1.0F) < 0.5F);
        // Keeps the icon invisible at the source during its start delay; the pulse below scales it
        // up.
        if (rect) rect->SetLocalScale({0, 0, 0});
        const float scale = Engine::Random::LooksRange(scaleMin, scaleMax);
        const int spin = Engine::Random::LooksRange(60, 360); // 60 … 359

        auto sequence = Tweens::CreateSequence();
        // Staggers the batch: the first icon leaves at once, the tenth after 9 * 0.06 = 0.54 s.
        sequence->AppendInterval(static_cast<float>(i) * IconDelaySeconds);
        sequence->AppendCallback([animator] { SetBool(animator, "Fly", true); });
        if (rect) {
            sequence->Append(UiTweens::MoveTo(rect, end, FlightSeconds));
            // The artwork's own heading is subtracted: a flight at 45 degrees turns the icon to 45
            // - 47.08 = -2.08 degrees.
            sequence->Join(UiTweens::RotateZTo(rect, angle * 180.0F / std::numbers::pi_v<float> - OriginalAngleDegree, 0.1F));
            auto spinner = object->Find(SpinnerPath);
            if (auto spinnerRect = spinner ? spinner->GetComponent<Engine::UI::RectTransform>() : nullptr) {
                sequence->Join(UiTweens::RotateZTo(spinnerRect, static_cast<float>(spin), FlightSeconds));
            }
            // Grow, hold and shrink take 0.4 + 0.2 + 0.4 = 1 s, equal to FlightSeconds, so the
            // icon vanishes as it arrives. Change these times together.
            auto pulse = Tweens::CreateSequence();
            pulse->Append(UiTweens::ScaleTo(rect, scale, 0.4F));
            pulse->AppendInterval(0.2F);
            pulse->Append(UiTweens::ScaleTo(rect, 0.0F, 0.4F));
            sequence->Join(pulse);
        } else {
            // Without a rect nothing moves, but the landing still comes after the usual flight
            // time.
            sequence->AppendInterval(FlightSeconds);
        }
        std::weak_ptr<FlyingResource> weakIcon = icon;
        // Controller and icon are held weakly, so a flight doesn't extend their lives, and Land is
        // skipped if either is gone.
        sequence->AppendCallback([weakSelf, weakIcon, animator] {
            SetBool(animator, "Fly", false);
            auto self = weakSelf.lock();
            auto landed = weakIcon.lock();
            if (self && Engine::IsAlive(landed)) self->Land(landed);
        });
        sequence->SetUnscaledTime();
        sequence->SetLink(object.get());
    }
}

} // namespace Quarvel::UI
