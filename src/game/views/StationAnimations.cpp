/*
 * Runs the visual sequences of stations: a new station fading in over its placeholder, the texts
 * for an upgraded value, and the character animations of the cargo station. The first two are
 * coroutines that read their members again after each wait, so the component must outlive the
 * routine. The third is driven by bus events, two of which it handles only once before releasing
 * the subscription.
 */
#include "game/views/StationAnimations.h"

#include "core/components/LocaleUtils.h"
#include "core/utils/EnumTraits.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/iso/IsoSprite.h"
#include "engine/localization/LocalizationParamsManager.h"
#include "engine/motion/Animator.h"
#include "engine/motion/ParticleSystem.h"
#include "engine/motion/Skeleton.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Text.h"
#include "events/LevelEvents.h"

#include <fmt/format.h>

namespace Quarvel::Game {

// Pairs each sprite found under root with its alpha at the moment of the call, so it must run
// before a fade touches the tints. A null root gives an empty list, which lets the caller loop
// without a check.
std::vector<std::pair<std::shared_ptr<Engine::Iso::IsoSprite>, float>>
StationAppearAnimation::Sprites(const std::shared_ptr<Engine::GameObject>& root) const {
    std::vector<std::pair<std::shared_ptr<Engine::Iso::IsoSprite>, float>> sprites;
    if (!root) return sprites;
    for (const auto& sprite : root->GetComponentsInChildren<Engine::Iso::IsoSprite>(true)) sprites.emplace_back(sprite, sprite->Tint.a);
    return sprites;
}

// Must run before AnimateAppear, or the station's sprites could already be visible during the
// routine's first half second.
void StationAppearAnimation::PrepareToAppear() {
    if (spritesRoot) spritesRoot->SetActive(false);
    if (replacement) replacement->SetActive(true);
}

// Waits 0.5 seconds after starting the effect, then 0.5 more while both fades run side by side.
// The tweens are not awaited: the second wait merely has the same length, so the three durations
// must be changed together.
Engine::Routine StationAppearAnimation::AnimateAppear() {
    if (appearEffect) appearEffect->Play();
    Engine::WaitForSeconds beforeShowing{0.5F};
    co_await beforeShowing;
    if (spritesRoot) spritesRoot->SetActive(true);
    const auto own = Sprites(spritesRoot);
    const auto placeholder = Sprites(replacement);
    // Each sprite fades to the alpha it was authored with.
    for (const auto& [sprite, alpha] : own) {
        // The alpha was read before this reset, so a sprite authored at 0.6 climbs from 0 to 0.6,
        // not to 1. The lambdas hold their own shared_ptr copies, so the tween does not depend on
        // the loop variable.
        sprite->Tint.a = 0.0F;
        Engine::Motion::Tweens::To<float>([sprite = sprite] { return sprite->Tint.a; }, [sprite = sprite](float a) { sprite->Tint.a = a; }, alpha,
                                          0.5F)
            ->SetLink(sprite.get());
    }
    for (const auto& [sprite, alpha] : placeholder) {
        Engine::Motion::Tweens::To<float>([sprite = sprite] { return sprite->Tint.a; }, [sprite = sprite](float a) { sprite->Tint.a = a; }, 0.0F,
                                          0.5F)
            ->SetLink(sprite.get());
    }
    Engine::WaitForSeconds fading{0.5F};
    co_await fading;
    if (replacement) {
        // Switched off before the alphas come back, so the placeholder does not flash up again
        // after its fade.
        replacement->SetActive(false);
        for (const auto& [sprite, alpha] : placeholder) sprite->Tint.a = alpha; // ready to show again
    }
}

std::string ValesUpgradeAnimation::Number(float value) { return fmt::format("{}", value); }

// Going from 2 to 3.5 gives "+1.5"; going from 3.5 to 2 gives "-1.5", whose sign comes from the
// number itself. An unchanged value gets no plus.
std::string ValesUpgradeAnimation::ChangeText(float oldValue, float newValue) {
    const float change = newValue - oldValue;
    return change > 0.0F ? fmt::format("+{}", change) : Number(change);
}

// Takes 3.5 seconds: 1 before the texts are filled and 2.5 while they show.
Engine::Routine ValesUpgradeAnimation::AnimateUpgrade(UpgradeAttribute attribute, float oldValue, float newValue) {
    Engine::WaitForSeconds before{1.0F};
    co_await before;
    const auto name = Core::Utils::EnumTraits<UpgradeAttribute>::ToString(attribute);
    // Stores a value for a localized label, adding the parameter component if the label has none.
    // It is called before SetLocale so that the value is in place when the key is set.
    const auto setParameter = [](const std::shared_ptr<Engine::UI::Text>& label, const char* parameter, const std::string& value) {
        if (!label) return;
        auto* object = label->GetGameObject();
        auto params = object->GetComponent<Engine::LocalizationParamsManager>();
        if (!params) params = object->AddComponent<Engine::LocalizationParamsManager>();
        params->SetParameterValue(parameter, value, false);
    };
    setParameter(oldText, "LEFT VALUE", Number(oldValue));
    Utils::LocaleUtils::SetLocale(oldText, fmt::format("Windows/Journal/Specs/{0}/Val/Left", name));
    if (cangeText) cangeText->SetText(ChangeText(oldValue, newValue));
    setParameter(resultText, "RIGHT VALUE", Number(newValue));
    Utils::LocaleUtils::SetLocale(resultText, fmt::format("Windows/Journal/Specs/{0}/Val/Right", name));
    // Triggered after the texts are filled, so the animation does not start on the values of an
    // earlier upgrade.
    if (textsAnimator) {
        textsAnimator->GetGameObject()->SetActive(true);
        textsAnimator->SetTrigger("play");
    }
    Engine::WaitForSeconds showing{2.5F};
    co_await showing;
    // Without a state machine to hide them, the texts go with the end of the routine.
    if (!textsAnimator) {
        for (const auto& label : {oldText, cangeText, resultText})
            if (label) label->SetText("");
    }
}

void CargoStationAnimation::Awake() {
    skeleton = GetComponent<Engine::Motion::SkeletonAnimation>();
    answer = BusSubscription::Of(this, &CargoStationAnimation::OnAnswerOnCall);
    levelStart = BusSubscription::Of(this, &CargoStationAnimation::OnLevelWillStart);
    ordersAppeared = BusSubscription::Of(this, &CargoStationAnimation::OnOrdersAppearanceFinished);
}

// The handlers may already have released levelStart and ordersAppeared, so Release has to accept a
// second call.
void CargoStationAnimation::OnDestroy() {
    answer.Release();
    levelStart.Release();
    ordersAppeared.Release();
}

namespace {

const char* TypeName(CargoStationAnimation::AnimationType type) {
    switch (type) {
    case CargoStationAnimation::AnimationType::IDLE_PHONE:
        return "IDLE_PHONE";
    case CargoStationAnimation::AnimationType::IDLE_INNACTIVE:
        return "IDLE_INNACTIVE";
    case CargoStationAnimation::AnimationType::IDLE_INNACTIVE2:
        return "IDLE_INNACTIVE2";
    }
    // Reached only by a value outside the enum, such as a cast integer; it keeps the log message
    // printable.
    return "?";
}

} // namespace

// Missing art never stops the level: the error is logged and the character keeps its pose.
const std::string* CargoStationAnimation::Find(AnimationType type) const {
    const auto found = animations.find(type);
    if (found == animations.end()) {
        Engine::Log::Error("cant find animation by type: {0}", TypeName(type));
        return nullptr;
    }
    // Points into the map, so it is valid only while that entry exists.
    return &found->second;
}

void CargoStationAnimation::OnLevelWillStart(const Events::Level_WillStart& /*event*/) {
    // Handled once: a later event of this kind cannot replace a phone animation with the idle.
    levelStart.Release();
    const auto* idle = Find(AnimationType::IDLE_INNACTIVE2);
    if (skeleton && idle) skeleton->State().SetAnimation(0, *idle, true);
}

void CargoStationAnimation::OnOrdersAppearanceFinished(const Events::OrdersAppearanceFinished& /*event*/) {
    ordersAppeared.Release();
    const auto* idle = Find(AnimationType::IDLE_INNACTIVE2);
    if (skeleton && idle) skeleton->State().SetAnimation(0, *idle, true);
}

// Both lookups come before the check, so each missing entry is logged. If either is absent, the
// current animation stays, rather than a phone animation with no idle to follow it.
void CargoStationAnimation::OnAnswerOnCall(const Events::AnswerOnCall& /*event*/) {
    const auto* phoneName = Find(AnimationType::IDLE_PHONE);
    const auto* idle = Find(AnimationType::IDLE_INNACTIVE);
    if (!skeleton || !phoneName || !idle) return;
    auto phone = skeleton->State().SetAnimation(0, *phoneName, false);
    // The idle is queued on the same track with the phone animation's length as its delay: 2
    // seconds of phone give a delay of 2. If no entry came back, the delay is 0.
    skeleton->State().AddAnimation(0, *idle, true, phone ? phone->Duration() : 0.0F);
}

} // namespace Quarvel::Game
